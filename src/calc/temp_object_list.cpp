#include "calc/temp_object_list.h"

void TempObjectList::keepObject(CDDRoot* object) {
    if (keptObject_ != nullptr) {
        // The node is complete before it joins the chain, so a failed
        // allocation leaves the list as it was; the object handed in was
        // already ours and is deleted before the failure goes on.
        TempObjectList* node = nullptr;
        try {
            node = new TempObjectList;
        } catch (...) {
            delete object;
            throw;
        }
        node->next_ = next_;
        node->keptObject_ = keptObject_;
        next_ = node;
    }
    keptObject_ = object;
}

TempObjectList::~TempObjectList() {
    delete keptObject_;
    // Each node deletes its own object and then its own older chain.
    delete next_;
}

#include "calc/temp_object_list.h"

void TempObjectList::keepObject(CDDRoot* object) {
    if (object == nullptr) return;
    if (count_ == kInPlace) {
        // The full places move into a node of their own, which is complete
        // before it joins the chain: a failed allocation leaves the list as
        // it was, and the object handed in, already ours, is deleted before
        // the failure goes on.
        TempObjectList* node = nullptr;
        try {
            node = new TempObjectList;
        } catch (...) {
            delete object;
            throw;
        }
        for (int i = 0; i < kInPlace; ++i) node->objects_[i] = objects_[i];
        node->count_ = kInPlace;
        node->older_ = older_;
        older_ = node;
        count_ = 0;
    }
    objects_[count_++] = object;
}

TempObjectList::~TempObjectList() {
    while (count_ > 0) delete objects_[--count_];
    // Then the older chain, each node newest first.
    delete older_;
}

// TempObjectList: the objects one run (a builder, a condition or a method
// body) obtained and must delete. Every object handed to `keep` is deleted
// when the list ends, newest first, also while an exception passes.
#pragma once

#include "ddmodel/base.h"

class TempObjectList {
public:
    TempObjectList() = default;
    TempObjectList(const TempObjectList&) = delete;
    TempObjectList& operator=(const TempObjectList&) = delete;
    ~TempObjectList();

    // Takes ownership of `object` (null is allowed and holds nothing) and
    // returns it, so a value can be obtained and kept in one expression.
    template <class T>
    T* keep(T* object) {
        keepObject(object);
        return object;
    }

private:
    void keepObject(CDDRoot* object);

    // The older objects: a chain of nodes, each holding one object.
    TempObjectList* next_ = nullptr;
    // The newest object; null while the list is empty.
    CDDRoot* keptObject_ = nullptr;
};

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

    // The newest objects, oldest first, in the list itself: most runs keep
    // no more than these and allocate nothing for them.
    static constexpr int kInPlace = 4;
    CDDRoot* objects_[kInPlace] = {};
    int count_ = 0;
    // The older objects, when there are more: a chain of full lists.
    TempObjectList* older_ = nullptr;
};

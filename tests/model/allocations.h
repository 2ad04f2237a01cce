// This program's operator new: it counts the bytes alive and can be told to
// make a chosen allocation fail.
#pragma once

namespace model_test {

// The bytes asked for with operator new and not yet deleted.
long liveBytes();

// Makes the next allocation throw std::bad_alloc while alive.
class NextAllocationFails {
public:
    NextAllocationFails();
    NextAllocationFails(const NextAllocationFails&) = delete;
    NextAllocationFails& operator=(const NextAllocationFails&) = delete;
    ~NextAllocationFails();
};

}  // namespace model_test

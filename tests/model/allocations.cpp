/*
 * Replaces the program's global operator new and delete so that every allocation goes through
 * allocate and release. allocate puts the requested size in a header in front of each block and
 * adds it to a running total, and release subtracts it again. A countdown armed by
 * NextAllocationFails can make one chosen allocation throw std::bad_alloc, and its destructor
 * disarms the countdown.
 */
#include "allocations.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Bytes handed out and not yet released, as read by liveBytes.
std::atomic<long> live{0};
// The allocation that throws, counted from when it was armed (0: none).
std::atomic<int> untilFailure{0};

// Each block carries the size asked for in front of it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) {
    // fetch_sub returns the previous value, so only the call that sees 1 throws. When armed with
    // 1, the first allocation drops the count to 0 and throws, and later ones see 0 and pass.
    if (untilFailure.load(std::memory_order_relaxed) > 0 && untilFailure.fetch_sub(1) == 1) throw std::bad_alloc();
    // A header of max_align_t's alignment keeps the returned pointer as aligned as malloc's.
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (block == nullptr) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    live.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    return block + kHeader;
}

void release(void* p) noexcept {
    if (p == nullptr) return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    live.fetch_sub(static_cast<long>(*reinterpret_cast<std::size_t*>(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The nothrow forms turn any throw from allocate, including the armed failure, into a null return.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

namespace model_test {

long liveBytes() { return live.load(); }

NextAllocationFails::NextAllocationFails() { untilFailure = 1; }
NextAllocationFails::~NextAllocationFails() { untilFailure = 0; }

}  // namespace model_test

#pragma once

// Memory for large arrays, taken from the system: zeroed, mapped straight
// from the kernel when it is large, with huge pages where they come without
// a stall, which makes the first touch of a big table or a file read into it
// much cheaper.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace tholex {

// Zeroed memory of the given size. Throws std::bad_alloc.
void* AllocateZeroed(std::size_t bytes);
void FreeZeroed(void* p, std::size_t bytes) noexcept;

// Faults in at once memory from AllocateZeroed that is about to be written
// whole (a file read into it); a hint, ignored where it does not help.
void PrefaultForWriting(void* p, std::size_t bytes) noexcept;

// Test seam: when set, AllocateZeroed asks it before every allocation, and an
// allocation it answers false for fails with std::bad_alloc as on a system
// out of memory. An empty hook restores normal allocation. Process-wide.
using AllocationHook = std::function<bool(std::size_t bytes)>;
void SetAllocationHook(AllocationHook hook);

// An allocator of such memory whose value-less construction leaves a trivial
// object as it lies: a vector of n of them starts all zero without a pass
// over its memory. Elements that come back within the capacity after a
// shrink keep their old bytes; a caller that relies on zeros sizes its
// vector once.
template <class T>
struct BulkAllocator {
    static_assert(std::is_trivial_v<T>);
    using value_type = T;
    BulkAllocator() noexcept = default;
    template <class U>
    BulkAllocator(const BulkAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(AllocateZeroed(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeZeroed(p, n * sizeof(T)); }

    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const BulkAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace tholex

#include "platform/Memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace tholex {

namespace {

// From this size on, memory comes straight from the system.
constexpr std::size_t kLargeBytes = std::size_t{1} << 20;

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Whether a fault in memory advised for huge pages may stall on a synchronous
// compaction of the system's memory: with the kernel's "defer" and "never"
// defrag settings it never does, with the others it may.
enum class HugePages : std::uint8_t { Off, WithoutStall, MayStall };

HugePages HugePageSetting() {
    static const HugePages setting = [] {
        const std::string enabled = FirstLine("/sys/kernel/mm/transparent_hugepage/enabled");
        if (enabled.empty() || enabled.find("[never]") != std::string::npos) return HugePages::Off;
        const std::string defrag = FirstLine("/sys/kernel/mm/transparent_hugepage/defrag");
        if (defrag.find("[defer]") != std::string::npos ||
            defrag.find("[never]") != std::string::npos) {
            return HugePages::WithoutStall;
        }
        return HugePages::MayStall;
    }();
    return setting;
}

// The bytes of free memory in blocks of at least a huge page (2 MiB), which
// a fault takes without compacting anything.
std::uint64_t FreeHugeBlockBytes() {
    constexpr int kHugeOrder = 9;  // 2 MiB in 4 KiB pages
    std::ifstream in("/proc/buddyinfo");
    std::string node, zone, name;
    std::uint64_t total = 0;
    // "Node 0, zone   Normal  c0 c1 ... c10": free blocks of 2^order pages.
    while (in >> node >> zone >> zone >> name) {
        std::string line;
        std::getline(in, line);
        std::istringstream counts(line);
        std::uint64_t count = 0;
        for (int order = 0; counts >> count; ++order) {
            if (order >= kHugeOrder) total += count << (order - kHugeOrder);
        }
    }
    return total * (std::uint64_t{2} << 20);
}

// Huge pages cut the cost of first touching a big array several times over
// (one fault and one zeroing pass per 2 MiB instead of 512 faults), but where
// a fault may compact memory synchronously they are asked for only while the
// free huge blocks cover the array twice over: a fragmented system then gets
// small pages at a steady cost instead of an unbounded stall.
bool WantHugePages(std::size_t bytes) {
    switch (HugePageSetting()) {
        case HugePages::Off:
            return false;
        case HugePages::WithoutStall:
            return true;
        case HugePages::MayStall:
            return FreeHugeBlockBytes() / 2 >= bytes;
    }
    return false;
}

std::mutex hookMutex;
AllocationHook allocationHook;

bool HookRefuses(std::size_t bytes) {
    std::lock_guard lock(hookMutex);
    return allocationHook && !allocationHook(bytes);
}

}  // namespace

void SetAllocationHook(AllocationHook hook) {
    std::lock_guard lock(hookMutex);
    allocationHook = std::move(hook);
}

void* AllocateZeroed(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (HookRefuses(bytes)) throw std::bad_alloc();
    if (bytes < kLargeBytes) {
        void* p = std::calloc(1, bytes);
        if (p == nullptr) throw std::bad_alloc();
        return p;
    }
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    if (WantHugePages(bytes)) ::madvise(p, bytes, MADV_HUGEPAGE);
    return p;
}

void PrefaultForWriting(void* p, std::size_t bytes) noexcept {
    // One call faults the whole range in (where the kernel knows the advice),
    // instead of one fault per page as the data arrives.
#if defined(MADV_POPULATE_WRITE)
    if (p != nullptr && bytes >= kLargeBytes) ::madvise(p, bytes, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

void FreeZeroed(void* p, std::size_t bytes) noexcept {
    if (p == nullptr) return;
    if (bytes == 0) bytes = 1;
    if (bytes < kLargeBytes) {
        std::free(p);
    } else {
        ::munmap(p, bytes);
    }
}

}  // namespace tholex

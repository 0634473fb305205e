#include "search/SolverTable.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace tholex::search {

void SolverTable::FreeWords::operator()(std::uint64_t* words) const {
    std::free(words);
}

SolverTable::SolverTable(std::size_t entries) : size_(std::max<std::size_t>(entries, 1)) {
    // The probes land anywhere in the table: in pages of 2 MiB rather than
    // 4 KiB the processor finds them without a walk of the page tables.
    constexpr std::size_t kPage = std::size_t{1} << 21;
    const std::size_t bytes = (size_ * sizeof(std::uint64_t) + kPage - 1) / kPage * kPage;
    auto* words = static_cast<std::uint64_t*>(std::aligned_alloc(kPage, bytes));
    if (words == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(words, bytes, MADV_HUGEPAGE);
#endif
    words_.reset(words);
    if (std::has_single_bit(size_) && size_ > 1) slotShift_ = 64 - std::countr_zero(size_);
    Clear();
}

void SolverTable::Clear() {
    std::fill(words_.get(), words_.get() + size_, 0);
}

}  // namespace tholex::search

#pragma once

// The solver's table: one word an entry, both limits of an exact score that
// hold whatever the window was. It is not the engine's table
// (TranspositionTable.h): the engine keeps a heuristic score of one depth with
// the kind of bound it is, which would not fit in a word, and either search
// would visit other positions with the other's entries and their replacement.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "search/Multiversion.h"

namespace tholex::search {

class SolverTable {
  public:
    // Limits when nothing is known; they and every score fit in 6 bits once
    // offset by kLimitOffset.
    static constexpr int kNoLower = -31;
    static constexpr int kNoUpper = 31;
    static constexpr int kKeyBits = 49;

    explicit SolverTable(std::size_t entries);

    // Forgets every entry.
    void Clear();
    // Asks the processor to fetch the key's slot, which is wanted soon.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&words_[Slot(key)]); }
    // The limits known for the key and the column that was best (-1: none).
    THOLEX_ALWAYS_INLINE void Lookup(std::uint64_t key, int& lower, int& upper, int& column) const {
        const std::uint64_t entry = words_[Slot(key)];
        if ((entry & kKeyMask) != key) {
            lower = kNoLower;
            upper = kNoUpper;
            column = -1;
            return;
        }
        lower = static_cast<int>((entry >> kKeyBits) & 0x3F) - kLimitOffset;
        upper = static_cast<int>((entry >> (kKeyBits + 6)) & 0x3F) - kLimitOffset;
        column = static_cast<int>(entry >> (kKeyBits + 12)) - 1;
    }
    THOLEX_ALWAYS_INLINE void Store(std::uint64_t key, int lower, int upper, int column) {
        words_[Slot(key)] = key | (static_cast<std::uint64_t>(lower + kLimitOffset) << kKeyBits) |
                            (static_cast<std::uint64_t>(upper + kLimitOffset) << (kKeyBits + 6)) |
                            (static_cast<std::uint64_t>(column + 1) << (kKeyBits + 12));
    }

  private:
    static constexpr int kLimitOffset = 32;
    static constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << kKeyBits) - 1;

    // Frees the table's memory (taken with std::aligned_alloc).
    struct FreeWords {
        void operator()(std::uint64_t* words) const;
    };

    THOLEX_ALWAYS_INLINE std::size_t Slot(std::uint64_t key) const {
        // The key's low bits are the first columns only: spread every bit over
        // the slot number, or positions that differ on the right share a slot.
        const std::uint64_t mixed = key * 0x9E3779B97F4A7C15ull;
        // The high bits of the mix, as many as the size takes: for a power of
        // two a shift gives the same as the product.
        if (slotShift_ != 0) return static_cast<std::size_t>(mixed >> slotShift_);
        __extension__ using Wide = unsigned __int128;
        return static_cast<std::size_t>((static_cast<Wide>(mixed) * size_) >> 64);
    }

    // One word an entry: the key (49 bits), then the lower and the upper limit
    // of the score, 6 bits each, then the best column plus 1 (0: none) in 3;
    // 0 is an empty slot (no key is 0).
    std::unique_ptr<std::uint64_t[], FreeWords> words_;
    std::size_t size_ = 0;
    int slotShift_ = 0;  // 64 less the bits of the size, for a power of two above 1
};

}  // namespace tholex::search

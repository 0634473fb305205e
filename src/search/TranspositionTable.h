#pragma once

// The engine's table. The solver keeps a table of its own (SolverTable.h):
// the engine remembers a heuristic score of a given depth with its kind of
// bound, the solver both limits of an exact score in one word with mirror
// images sharing an entry. One type for both would change what each keeps,
// and with it the positions each search visits.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tholex::search {

// Remembered values of positions for one search engine. Fixed size; an entry
// always replaces the one in its slot, so what it holds depends only on the
// searches made, in their order.
class TranspositionTable {
  public:
    explicit TranspositionTable(std::size_t entries);

    enum class Kind : std::uint8_t { Empty, Exact, Lower, Upper };
    struct Entry {
        std::uint64_t key = 0;
        std::int32_t score = 0;  // relative to the position: a win in 1 is kWin - 1
        std::int8_t depth = 0;
        Kind kind = Kind::Empty;
        std::int8_t move = -1;  // the best column found, -1 when none
    };

    const Entry* Find(std::uint64_t key) const;
    void Store(const Entry& entry);
    // Asks the processor to fetch the key's slot, which is wanted soon.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&entries_[Slot(key)]); }
    void Clear();
    std::size_t Size() const { return entries_.size(); }

  private:
    // The key modulo the size; for a power of two, as every caller's size is,
    // the same by a mask instead of a division.
    std::size_t Slot(std::uint64_t key) const {
        return sizeMask_ != 0 ? key & sizeMask_ : key % entries_.size();
    }
    std::vector<Entry> entries_;
    std::uint64_t sizeMask_ = 0;  // the size less one for a power of two above 1, else 0
};

}  // namespace tholex::search

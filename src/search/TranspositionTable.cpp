#include "search/TranspositionTable.h"

#include <algorithm>
#include <bit>

#include "platform/Assert.h"

namespace tholex::search {

TranspositionTable::TranspositionTable(std::size_t entries) : entries_(entries) {
    THOLEX_ASSERT(entries > 0);
    if (std::has_single_bit(entries)) sizeMask_ = entries - 1;
}

const TranspositionTable::Entry* TranspositionTable::Find(std::uint64_t key) const {
    const Entry& entry = entries_[Slot(key)];
    return entry.kind != Kind::Empty && entry.key == key ? &entry : nullptr;
}

void TranspositionTable::Store(const Entry& entry) {
    entries_[Slot(entry.key)] = entry;
}

void TranspositionTable::Clear() {
    std::fill(entries_.begin(), entries_.end(), Entry{});
}

}  // namespace tholex::search

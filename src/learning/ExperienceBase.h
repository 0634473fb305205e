#pragma once

#include <cstdint>
#include <vector>

#include "learning/PositionRecord.h"

namespace tholex {

// The experience of one side: its entries in the order they were added. A
// removal closes the gap and keeps the order of the others. Lookups follow
// first-match semantics in that order, also when a foreign file brought
// duplicate entries.
class ExperienceBase {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }

    // The first entry, in base order, whose column and 42 cells equal the
    // key's (counters and padding are not compared); nullptr when none. The
    // pointer is valid until the base next changes.
    PositionRecord* FindEntry(const PositionRecord& key);

    // Appends a copy of all 56 bytes of the record after the last entry.
    void Append(const PositionRecord& record);

    // Removes an entry returned by FindEntry; the others keep their order.
    void Remove(PositionRecord* entry);

    // Calls visit(const PositionRecord&) on each entry whose 42 cells equal the
    // position's, in base order, while visit returns true.
    template <class Visit>
    void ForEachAtPosition(const PositionRecord& position, Visit&& visit) const {
        for (const PositionRecord& e : entries_) {
            if (e.cells == position.cells && !visit(e)) return;
        }
    }

    // Calls visit(const PositionRecord&) on every entry in base order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const PositionRecord& e : entries_) visit(e);
    }

    // Keeps only the first entry; an empty base gets one all-zero record.
    void KeepFirst();

    void Clear() { entries_.clear(); }

    // Replaces the whole base, in the given order.
    void Assign(std::vector<PositionRecord> entries) { entries_ = std::move(entries); }

    // A copy of the entries in base order.
    std::vector<PositionRecord> Entries() const { return entries_; }

private:
    std::vector<PositionRecord> entries_;
};

}  // namespace tholex

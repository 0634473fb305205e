#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Assert.h"
#include "platform/Memory.h"
#include "search/PositionRecord.h"

namespace tholex {

// Told how far a load or a save has come, on the thread that does it: done
// out of total, in one unit per operation (bytes read and bytes indexed for a
// load, bytes written for a save), so that only done / total is meant for
// display. Called with 0 first, then at most once per kProgressStep units,
// and with done == total once the work is complete. Must not throw; it may
// take its time (a test slows the load through it).
class ProgressObserver {
  public:
    static constexpr std::uint64_t kProgressStep = std::uint64_t{8} << 20;
    virtual ~ProgressObserver() = default;
    virtual void Progress(std::uint64_t done, std::uint64_t total) = 0;
};

// Passes the progress of one operation to an observer (or to none) at the
// observer's rate: work done is added as it happens; done never passes the
// total before Finish.
class ProgressMeter {
  public:
    ProgressMeter(ProgressObserver* observer, std::uint64_t total) noexcept
        : observer_(observer), total_(total) {
        if (observer_ != nullptr) observer_->Progress(0, total_);
    }
    void Advance(std::uint64_t units) noexcept {
        done_ += units;
        if (observer_ == nullptr || done_ - reported_ < ProgressObserver::kProgressStep) return;
        reported_ = done_;
        observer_->Progress(std::min(done_, total_), total_);
    }
    void Finish() noexcept {
        if (observer_ != nullptr) observer_->Progress(total_, total_);
        observer_ = nullptr;
    }

  private:
    ProgressObserver* observer_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
    std::uint64_t reported_ = 0;
};

// The experience of one side: its entries in the order they were added. A
// removal closes the gap and keeps the order of the others. Lookups follow
// first-match semantics in that order, also when a foreign file brought
// duplicate entries.
//
// Layout: the entries live in slots in base order. A removed entry leaves a
// dead slot behind (no other entry moves); the dead slots are squeezed out
// in one ordered pass once they exceed a quarter of the live ones, which
// keeps a removal amortised constant. An open-addressing table maps the 42
// cells of each position to the chain of its live entries, in base order
// (a circular list threaded through the slots, the table holding its last
// slot), so that finding, adding and removing an entry and visiting the
// entries of a position cost a hash of the cells plus the length of that
// position's chain (at most seven in a base built by learning), whatever the
// size of the base.
//
// Memory: 56 bytes of record and 4 of chain link per slot, plus 8 bytes per
// table bucket; the table doubles when three quarters of its buckets hold a
// position, so it spends 10.7 to 21.3 bytes per position, whether it grew to
// its size or a load sized it for the positions of a file. With one position
// per entry that is at most 60 + 21.3 bytes an entry (about 65 with four
// entries a position), before the dead slots (at most a quarter more slots)
// and the spare capacity of the slot arrays.
class ExperienceBase {
  public:
    // Storage for records that a bulk load writes into directly.
    using RecordStore = std::vector<PositionRecord, BulkAllocator<PositionRecord>>;
    // The PositionHash of each record of a store.
    using HashList = std::vector<std::uint32_t, BulkAllocator<std::uint32_t>>;

    std::int32_t Count() const { return live_; }
    bool Empty() const { return live_ == 0; }

    // The first entry, in base order, whose column and 42 cells equal the
    // key's (counters and padding are not compared); nullptr when none. The
    // pointer is valid until the base next changes; through it the caller
    // may change the counters and the padding, never the cells or the column.
    PositionRecord* FindEntry(const PositionRecord& key);

    // Appends a copy of all 56 bytes of the record after the last entry. A
    // base that already holds 2^31 - 1 entries takes no more.
    void Append(const PositionRecord& record);

    // Removes an entry returned by FindEntry; the others keep their order.
    // Constant time right after the FindEntry that returned it.
    void Remove(PositionRecord* entry);

    // Calls visit(const PositionRecord&) on each entry whose 42 cells equal the
    // position's, in base order, while visit returns true. visit must not
    // change the base.
    template <class Visit>
    void ForEachAtPosition(const PositionRecord& position, Visit&& visit) const {
        const std::uint32_t bucket = FindBucket(position.cells, PositionHash(position.cells));
        if (bucket == kNone) return;
        const std::uint32_t tail = table_[bucket].Tail();
        [[maybe_unused]] const std::int32_t live = live_;
        std::uint32_t slot = tail;
        do {
            slot = next_[slot];
            const bool more = visit(static_cast<const PositionRecord&>(slots_[slot]));
            THOLEX_ASSERT(live_ == live);  // visit changed the base
            if (!more) return;
        } while (slot != tail);
    }

    // Calls visit(const PositionRecord&) on every entry in base order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        const std::size_t n = slots_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (next_[i] != kDead) visit(static_cast<const PositionRecord&>(slots_[i]));
        }
    }

    // Calls visit(const PositionRecord* first, std::size_t count) on runs of
    // consecutive entries that together make the base in base order (one run
    // when nothing was removed since the last squeeze).
    template <class Visit>
    void ForEachRun(Visit&& visit) const {
        const std::size_t n = slots_.size();
        if (dead_ == 0) {
            if (n != 0) visit(static_cast<const PositionRecord*>(slots_.data()), n);
            return;
        }
        std::size_t i = 0;
        while (i < n) {
            while (i < n && next_[i] == kDead) ++i;
            const std::size_t first = i;
            while (i < n && next_[i] != kDead) ++i;
            if (i > first)
                visit(static_cast<const PositionRecord*>(slots_.data() + first), i - first);
        }
    }

    // Makes room for `more` entries beyond those held, so that as many
    // Appends allocate nothing and cannot fail. Throws std::bad_alloc, the
    // base then being unchanged.
    void ReserveFor(std::size_t more);

    // Keeps only the first entry; an empty base gets one all-zero record.
    void KeepFirst();

    void Clear();

    // Replaces the whole base, in the given order.
    void Assign(std::vector<PositionRecord> entries);

    // Replaces the whole base by the first count records of the store, in
    // their order, indexing them in one pass. hashes is empty or holds
    // PositionHash of each of those records' cells (a loader computes them
    // while the records are still in the cache). Throws std::bad_alloc, the
    // base then being unchanged; count must be below 2^31. The indexing
    // advances the meter by kRecordSize per record.
    void Assign(RecordStore records, std::size_t count, const HashList& hashes,
                ProgressMeter* meter = nullptr);

    // A copy of the entries in base order.
    std::vector<PositionRecord> Entries() const;

    // The bytes held by the entries and their index, spare capacity included.
    std::size_t MemoryBytes() const;

    // The 32-bit hash of a position's 42 cells used by the index.
    static std::uint32_t PositionHash(const std::array<char, kCells>& cells);

  private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;  // no slot, no bucket
    static constexpr std::uint32_t kDead = 0xFFFFFFFEu;  // link of a dead slot

    // One position: the last slot of its chain and the hash of its cells.
    // The slot is stored complemented so that all-zero memory is a table of
    // free buckets: a new table then costs no pass of its own, its pages
    // arriving zeroed as they are first touched.
    struct Bucket {
        std::uint32_t flipped;  // ~tail; 0 for a free bucket
        std::uint32_t hash;
        bool Free() const { return flipped == 0; }
        std::uint32_t Tail() const { return ~flipped; }
        void SetTail(std::uint32_t slot) { flipped = ~slot; }
    };
    using Table = std::vector<Bucket, BulkAllocator<Bucket>>;

    std::uint32_t Home(std::uint32_t hash) const { return hash >> shift_; }
    std::uint32_t FindBucket(const std::array<char, kCells>& cells, std::uint32_t hash) const;
    void Link(std::uint32_t slot, std::uint32_t hash);
    void Unlink(std::uint32_t slot, std::uint32_t prev, std::uint32_t bucket);
    void FreeBucket(std::uint32_t bucket);
    void Rehash(std::size_t buckets);
    void GrowTableFor(std::size_t positions);
    void Squeeze();
    void Forget() { foundSlot_ = kNone; }
    // The counts of the layout agree with each other (a contract checked
    // after every change).
    bool Consistent() const;

    // The steps of a bulk Assign (see ExperienceBase.cpp).
    struct Item;
    struct Parts;
    class PartScratch;
    // The given hashes when they cover the records, else (empty given) the
    // hashes computed here.
    static HashList HashesOf(const RecordStore& records, const HashList& given);
    static Parts SortIntoParts(const RecordStore& records, const HashList& hash);
    // Links each position's entries into its chain; the number of positions.
    static std::size_t ChainParts(Parts& parts, const RecordStore& records, HashList& next,
                                  ProgressMeter* meter);
    void IndexPositions(const Parts& parts, std::size_t positions);

    RecordStore slots_;  // live and dead slots, in base order
    std::vector<std::uint32_t, BulkAllocator<std::uint32_t>> next_;  // chain successor, or kDead
    Table table_;                                                    // power-of-two size, or empty
    int shift_ = 32;             // Home = hash >> shift_ (32 - log2 size)
    std::size_t positions_ = 0;  // buckets in use
    std::int32_t live_ = 0;
    std::size_t dead_ = 0;

    // The last hit of FindEntry, so that removing it needs no walk.
    std::uint32_t foundSlot_ = kNone;
    std::uint32_t foundPrev_ = kNone;
    std::uint32_t foundBucket_ = kNone;
};

// The most records an experience file may hold for LoadExperience to read it
// on this machine: a base of them and its index take at most half of the
// physical memory, and its count fits in 31 bits.
std::uint64_t MaxLoadableRecords();

// The most entries learning gives a base, so that its file (the entries and
// the trailing record) is one the next start can load: MaxLoadableRecords()
// minus one. Learning adds no entry past it.
std::uint64_t MaxLearntEntries();

// Test seam: replaces the machine's own MaxLoadableRecords (and so the bound
// of learning) by limit; none restores it. Process-wide.
void SetLoadableRecordsLimit(std::optional<std::uint64_t> limit);

}  // namespace tholex

#include "learning/ExperienceBase.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace tholex {

namespace {

constexpr std::size_t kMinBuckets = 16;

// Dead slots are squeezed out once they exceed a quarter of the live entries
// (and this many, so that a small base is not squeezed after every removal).
constexpr std::size_t kMinDeadToSqueeze = 64;

// A bulk build chains the records in parts of about 2^kItemsPerPartLog
// records (their scratch table then stays in the cache), in at most
// 2^kMaxPartLog parts.
constexpr int kItemsPerPartLog = 11;
constexpr int kMaxPartLog = 12;

__extension__ typedef unsigned __int128 Uint128;

// The folded 128-bit product: a fast mix of two words into one.
inline std::uint64_t Mum(std::uint64_t a, std::uint64_t b) {
    const Uint128 r = static_cast<Uint128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}

inline std::uint64_t Load64(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The table holds at most three quarters as many positions as it has buckets.
constexpr bool Fits(std::size_t positions, std::size_t buckets) {
    return positions <= buckets / 4 * 3;
}

std::size_t BucketsFor(std::size_t positions) {
    std::size_t buckets = kMinBuckets;
    while (!Fits(positions, buckets)) buckets *= 2;
    return buckets;
}

int FloorLog2(std::size_t n) {
    int log = 0;
    while (n > 1) {
        n >>= 1;
        ++log;
    }
    return log;
}

int Log2(std::size_t powerOfTwo) {
    int log = 0;
    while ((std::size_t{1} << log) < powerOfTwo) ++log;
    return log;
}

// The cells of a position as two masks, of the cells holding "O" and of those
// holding "#", 84 bits in all: when every cell is one of the three codes of
// a board the masks name the position exactly, and two such positions are
// equal when their masks are. A position with any other byte is not exact.
struct CellsKey {
    std::uint32_t lo0, lo1;  // the "O" mask (42 bits), then the first 22 bits of the "#" mask
    std::uint32_t hi;        // the last 20 bits of the "#" mask; kInexact when not exact
};

constexpr std::uint32_t kInexact = 0x80000000u;

CellsKey KeyOf(const std::array<char, kCells>& cells) {
    std::uint64_t o = 0, x = 0, e = 0;
#if defined(__SSE2__)
    // Three overlapping 16-byte loads cover bytes 0-15, 16-31 and 26-41.
    const char* p = cells.data();
    auto masks = [](const char* at, std::uint64_t& mo, std::uint64_t& mx, std::uint64_t& me) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        mo = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('O'))));
        mx = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('#'))));
        me = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
    };
    std::uint64_t o0, x0, e0, o1, x1, e1, o2, x2, e2;
    masks(p, o0, x0, e0);
    masks(p + 16, o1, x1, e1);
    masks(p + 26, o2, x2, e2);
    o = o0 | o1 << 16 | (o2 >> 6) << 32;
    x = x0 | x1 << 16 | (x2 >> 6) << 32;
    e = e0 | e1 << 16 | (e2 >> 6) << 32;
#else
    for (int i = 0; i < kCells; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (cells[i] == 'O') o |= bit;
        if (cells[i] == '#') x |= bit;
        if (cells[i] == ' ') e |= bit;
    }
#endif
    if ((o | x | e) != (std::uint64_t{1} << kCells) - 1) return CellsKey{0, 0, kInexact};
    const std::uint64_t lo = o | x << kCells;
    return CellsKey{static_cast<std::uint32_t>(lo), static_cast<std::uint32_t>(lo >> 32),
                    static_cast<std::uint32_t>(x >> (64 - kCells))};
}

}  // namespace

std::uint32_t ExperienceBase::PositionHash(const std::array<char, kCells>& cells) {
    // Five words and the last two bytes, each pair mixed by one wide product;
    // the final fold spreads every input bit over the high bits that pick
    // the home bucket.
    const char* p = cells.data();
    std::uint16_t last;
    std::memcpy(&last, p + 40, sizeof last);
    const std::uint64_t a =
        Mum(Load64(p) ^ 0xa0761d6478bd642fULL, Load64(p + 8) ^ 0xe7037ed1a0b428dbULL);
    const std::uint64_t b =
        Mum(Load64(p + 16) ^ 0x8ebc6af09c88c6e3ULL, Load64(p + 24) ^ 0x589965cc75374cc3ULL);
    const std::uint64_t c =
        Mum(Load64(p + 32) ^ 0x1d8e4e27c47d124fULL, last ^ 0xeb44accab455d165ULL);
    const std::uint64_t h = Mum(a ^ (b << 1 | b >> 63), c ^ 0x9e3779b97f4a7c15ULL);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::uint32_t ExperienceBase::FindBucket(const std::array<char, kCells>& cells,
                                         std::uint32_t hash) const {
    if (table_.empty()) return kNone;
    const std::uint32_t mask = static_cast<std::uint32_t>(table_.size() - 1);
    for (std::uint32_t i = Home(hash);; i = (i + 1) & mask) {
        const Bucket& b = table_[i];
        if (b.Free()) return kNone;
        if (b.hash == hash && slots_[b.Tail()].cells == cells) return i;
    }
}

void ExperienceBase::Link(std::uint32_t slot, std::uint32_t hash) {
    // The table has room: callers grow it first.
    const std::uint32_t mask = static_cast<std::uint32_t>(table_.size() - 1);
    const auto& cells = slots_[slot].cells;
    for (std::uint32_t i = Home(hash);; i = (i + 1) & mask) {
        Bucket& b = table_[i];
        if (b.Free()) {
            b.SetTail(slot);
            b.hash = hash;
            next_[slot] = slot;  // a chain of one
            ++positions_;
            return;
        }
        if (b.hash == hash && slots_[b.Tail()].cells == cells) {
            next_[slot] = next_[b.Tail()];  // the head
            next_[b.Tail()] = slot;
            b.SetTail(slot);
            return;
        }
    }
}

void ExperienceBase::FreeBucket(std::uint32_t bucket) {
    // Backward-shift deletion: later buckets of the probe run move up into
    // the hole unless their home lies cyclically after the hole, so every
    // position stays reachable from its home without markers.
    const std::uint32_t mask = static_cast<std::uint32_t>(table_.size() - 1);
    std::uint32_t hole = bucket;
    for (std::uint32_t j = (hole + 1) & mask; !table_[j].Free(); j = (j + 1) & mask) {
        const std::uint32_t home = Home(table_[j].hash);
        const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (stays) continue;
        table_[hole] = table_[j];
        hole = j;
    }
    table_[hole] = Bucket{};  // free
    --positions_;
}

void ExperienceBase::Unlink(std::uint32_t slot, std::uint32_t prev, std::uint32_t bucket) {
    if (prev == slot) {
        FreeBucket(bucket);
    } else {
        next_[prev] = next_[slot];
        if (table_[bucket].Tail() == slot) table_[bucket].SetTail(prev);
    }
    --live_;
    if (slot + std::size_t{1} == slots_.size()) {
        // The last slot goes at once; the dead slots before it stay.
        slots_.pop_back();
        next_.pop_back();
        while (!next_.empty() && next_.back() == kDead) {
            slots_.pop_back();
            next_.pop_back();
            --dead_;
        }
    } else {
        next_[slot] = kDead;
        ++dead_;
    }
}

void ExperienceBase::Rehash(std::size_t buckets) {
    Table table(buckets);
    const int shift = 32 - Log2(buckets);
    const std::uint32_t mask = static_cast<std::uint32_t>(buckets - 1);
    // The old buckets come roughly in the order of their homes, and a home is
    // the top bits of the hash in both sizes, so the new table fills almost
    // front to back.
    for (const Bucket& b : table_) {
        if (b.Free()) continue;
        std::uint32_t i = b.hash >> shift;
        while (!table[i].Free()) i = (i + 1) & mask;
        table[i] = b;
    }
    table_ = std::move(table);
    shift_ = shift;
}

void ExperienceBase::GrowTableFor(std::size_t positions) {
    if (!table_.empty() && Fits(positions, table_.size())) return;
    Rehash(table_.empty() ? BucketsFor(positions) : table_.size() * 2);
}

void ExperienceBase::Squeeze() {
    // One ordered pass moves the live entries down; the chains and the table
    // are renumbered through a map of old to new slots. Without memory for
    // the map the dead slots simply stay a while longer.
    std::vector<std::uint32_t, BulkAllocator<std::uint32_t>> renumber;
    try {
        renumber.resize(slots_.size());
    } catch (const std::bad_alloc&) {
        return;
    }
    const std::size_t n = slots_.size();
    std::uint32_t j = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (next_[i] != kDead) renumber[i] = j++;
    }
    j = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (next_[i] == kDead) continue;
        const std::uint32_t next = renumber[next_[i]];  // read before slot j is written
        if (j != i) slots_[j] = slots_[i];
        next_[j] = next;
        ++j;
    }
    slots_.resize(j);
    next_.resize(j);
    for (Bucket& b : table_) {
        if (!b.Free()) b.SetTail(renumber[b.Tail()]);
    }
    dead_ = 0;
    THOLEX_ASSERT(Consistent());
}

PositionRecord* ExperienceBase::FindEntry(const PositionRecord& key) {
    Forget();
    const std::uint32_t bucket = FindBucket(key.cells, PositionHash(key.cells));
    if (bucket == kNone) return nullptr;
    const std::uint32_t tail = table_[bucket].Tail();
    std::uint32_t prev = tail;
    std::uint32_t slot = next_[tail];
    for (;;) {
        if (slots_[slot].column == key.column) {
            THOLEX_ASSERT(slots_[slot].cells == key.cells);
            foundSlot_ = slot;
            foundPrev_ = prev;
            foundBucket_ = bucket;
            return &slots_[slot];
        }
        if (slot == tail) return nullptr;
        prev = slot;
        slot = next_[slot];
    }
}

void ExperienceBase::Append(const PositionRecord& record) {
    if (live_ == std::numeric_limits<std::int32_t>::max()) return;
    Forget();
    // Everything that may throw comes first, so a failed append leaves the
    // base as it was.
    GrowTableFor(positions_ + 1);
    if (next_.size() == next_.capacity())
        next_.reserve(std::max<std::size_t>(16, next_.size() * 2));
    slots_.push_back(record);
    next_.push_back(kNone);
    Link(static_cast<std::uint32_t>(slots_.size() - 1), PositionHash(record.cells));
    ++live_;
    THOLEX_ASSERT(Consistent());
}

void ExperienceBase::ReserveFor(std::size_t more) {
    const std::size_t wanted = slots_.size() + more;
    // Each step allocates before it changes anything; growth stays
    // geometric, as Append's own.
    GrowTableFor(positions_ + more);
    if (slots_.capacity() < wanted) slots_.reserve(std::max(wanted, slots_.capacity() * 2));
    if (next_.capacity() < wanted) next_.reserve(std::max(wanted, next_.capacity() * 2));
}

void ExperienceBase::Remove(PositionRecord* entry) {
    const std::less<const PositionRecord*> before;
    if (entry == nullptr || before(entry, slots_.data()) ||
        !before(entry, slots_.data() + slots_.size())) {
        return;
    }
    const auto slot = static_cast<std::uint32_t>(entry - slots_.data());
    if (next_[slot] == kDead) return;
    std::uint32_t prev = foundPrev_;
    std::uint32_t bucket = foundBucket_;
    if (slot != foundSlot_) {
        bucket = FindBucket(entry->cells, PositionHash(entry->cells));
        // The cells of a live entry still name its position: a caller never
        // changes them through the pointer.
        THOLEX_ASSERT(bucket != kNone);
        prev = table_[bucket].Tail();
        while (next_[prev] != slot) prev = next_[prev];
    }
    Forget();
    Unlink(slot, prev, bucket);
    if (dead_ > kMinDeadToSqueeze && dead_ * 4 > static_cast<std::size_t>(live_)) Squeeze();
    THOLEX_ASSERT(Consistent());
}

void ExperienceBase::KeepFirst() {
    PositionRecord first = ZeroRecord();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (next_[i] != kDead) {
            first = slots_[i];
            break;
        }
    }
    Clear();
    Append(first);
}

void ExperienceBase::Clear() {
    *this = ExperienceBase();
}

void ExperienceBase::Assign(std::vector<PositionRecord> entries) {
    RecordStore store(entries.begin(), entries.end());
    const std::size_t count = store.size();
    Assign(std::move(store), count, {});
}

// --- Bulk build ---
//
// A bulk Assign hashes the records, sorts them into parts by the top bits of
// their hash, chains each part's positions through a small table that stays
// in the cache, and last indexes the positions in the base's own table.

// One record on its way into the base: the key of its cells (so that equal
// positions are told apart without going back to the records, which read at
// random would cost a trip to memory each), its hash and its slot.
struct ExperienceBase::Item {
    CellsKey key;
    std::uint32_t hash;
    std::uint32_t slot;
};

// The records sorted, stably (so each position keeps its base order), by the
// top bits of their hash into parts of a few thousand: part p holds the items
// order[start[p]] up to order[start[p + 1]]. All positions of a part share
// those bits, so no position spans two parts.
struct ExperienceBase::Parts {
    std::vector<std::uint32_t> start;
    std::vector<Item, BulkAllocator<Item>> order;
    std::size_t largest = 0;  // the items of the largest part
    std::size_t Count() const { return start.size() - 1; }
};

ExperienceBase::HashList ExperienceBase::HashesOf(const RecordStore& records,
                                                  const HashList& given) {
    const std::size_t count = records.size();
    if (given.size() >= count) {
#ifndef NDEBUG
        for (std::size_t i = 0; i < count; ++i)
            THOLEX_ASSERT(given[i] == PositionHash(records[i].cells));
#endif
        return {};
    }
    HashList computed(count);
    for (std::size_t i = 0; i < count; ++i) computed[i] = PositionHash(records[i].cells);
    return computed;
}

ExperienceBase::Parts ExperienceBase::SortIntoParts(const RecordStore& records,
                                                    const HashList& hash) {
    const std::size_t count = records.size();
    const int partBits = std::clamp(FloorLog2(count) - kItemsPerPartLog, 0, kMaxPartLog);
    const int partShift = 32 - partBits;
    auto partOf = [partBits, partShift](std::uint32_t h) -> std::size_t {
        return partBits == 0 ? 0 : h >> partShift;
    };
    Parts parts;
    parts.start.assign((std::size_t{1} << partBits) + 1, 0);
    std::vector<std::uint32_t>& start = parts.start;
    for (std::size_t i = 0; i < count; ++i) ++start[partOf(hash[i]) + 1];
    for (std::size_t p = 1; p < start.size(); ++p) {
        parts.largest = std::max<std::size_t>(parts.largest, start[p]);
        start[p] += start[p - 1];
    }
    parts.order.resize(count);
    std::vector<std::uint32_t> at(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        parts.order[at[partOf(hash[i])]++] =
            Item{KeyOf(records[i].cells), hash[i], static_cast<std::uint32_t>(i)};
    }
    return parts;
}

// The positions of the part being chained, in a small open-addressing table
// that stays in the cache. Sized for the positions of a typical part, it
// grows only for a part of more positions: a file of one position repeated
// needs no more.
class ExperienceBase::PartScratch {
  public:
    // One position of the part: its first and its last slot so far.
    struct Open {
        CellsKey key;
        std::uint32_t hash;
        std::uint32_t head;
        std::uint32_t tail;
        std::uint32_t stamp;  // 1 + the part that uses it; older stamps are free
    };

    explicit PartScratch(std::size_t largestPart)
        : table_(
              BucketsFor(std::min<std::size_t>(largestPart, std::size_t{1} << kItemsPerPartLog))),
          mask_(static_cast<std::uint32_t>(table_.size() - 1)) {}

    void Begin(std::uint32_t stamp) {
        stamp_ = stamp;
        opened_.clear();
    }

    // Adds the item to its position: the slot of the position's entry before
    // it, or kNone for the position's first entry.
    std::uint32_t Enter(const Item& item, const RecordStore& records) {
        if (!Fits(opened_.size() + 1, table_.size())) Grow();
        for (std::uint32_t i = item.hash & mask_;; i = (i + 1) & mask_) {
            Open& o = table_[i];
            if (o.stamp != stamp_) {
                o = Open{item.key, item.hash, item.slot, item.slot, stamp_};
                opened_.push_back(i);
                return kNone;
            }
            if (o.hash != item.hash) continue;
            const bool same =
                item.key.hi == kInexact
                    ? o.key.hi == kInexact && records[o.head].cells == records[item.slot].cells
                    : o.key.hi == item.key.hi && o.key.lo0 == item.key.lo0 &&
                          o.key.lo1 == item.key.lo1;
            if (same) {
                const std::uint32_t before = o.tail;
                o.tail = item.slot;
                return before;
            }
        }
    }

    // The positions of the part, in the order they were first met.
    std::size_t Positions() const { return opened_.size(); }
    const Open& Position(std::size_t j) const { return table_[opened_[j]]; }

  private:
    void Grow() {
        std::vector<Open, BulkAllocator<Open>> bigger(table_.size() * 2);
        const std::uint32_t mask = static_cast<std::uint32_t>(bigger.size() - 1);
        for (std::uint32_t& at : opened_) {
            std::uint32_t i = table_[at].hash & mask;
            while (bigger[i].stamp == stamp_) i = (i + 1) & mask;
            bigger[i] = table_[at];
            at = i;
        }
        table_ = std::move(bigger);
        mask_ = mask;
    }

    std::vector<Open, BulkAllocator<Open>> table_;
    std::uint32_t mask_;
    std::uint32_t stamp_ = 0;
    std::vector<std::uint32_t> opened_;
};

std::size_t ExperienceBase::ChainParts(Parts& parts, const RecordStore& records, HashList& next,
                                       ProgressMeter* meter) {
    // A position's entries are linked in base order and its chain closed
    // into a circle. A part's positions then replace its items at the front
    // of the order, as (hash, last slot).
    PartScratch scratch(parts.largest);
    std::vector<Item, BulkAllocator<Item>>& order = parts.order;
    constexpr std::size_t kAhead = 16;
    std::size_t positions = 0;
    for (std::size_t p = 0; p < parts.Count(); ++p) {
        const std::size_t first = parts.start[p];
        const std::size_t end = parts.start[p + 1];
        scratch.Begin(static_cast<std::uint32_t>(p + 1));
        // First the links are found (each item learns the slot before it in
        // its position, kept in place of its key, which is no longer needed),
        // then written: the writes land all over the link array, and known
        // ahead they can be fetched ahead.
        for (std::size_t k = first; k < end; ++k)
            order[k].key.lo0 = scratch.Enter(order[k], records);
        for (std::size_t k = first; k < end; ++k) {
            if (k + kAhead < end && order[k + kAhead].key.lo0 != kNone) {
                __builtin_prefetch(&next[order[k + kAhead].key.lo0], 1);
            }
            if (order[k].key.lo0 != kNone) next[order[k].key.lo0] = order[k].slot;
        }
        for (std::size_t j = 0; j < scratch.Positions(); ++j) {
            if (j + kAhead < scratch.Positions()) {
                __builtin_prefetch(&next[scratch.Position(j + kAhead).tail], 1);
            }
            const PartScratch::Open& o = scratch.Position(j);
            next[o.tail] = o.head;
            order[positions++] = Item{o.key, o.hash, o.tail};
        }
        if (meter != nullptr) meter->Advance((end - first) * std::uint64_t{kRecordSize});
    }
    return positions;
}

void ExperienceBase::IndexPositions(const Parts& parts, std::size_t positions) {
    // The table is sized for the positions the file holds. Taken part by
    // part, the homes of the inserts run front to back through it.
    const std::size_t buckets = BucketsFor(positions);
    table_.resize(buckets);
    shift_ = 32 - Log2(buckets);
    const std::uint32_t mask = static_cast<std::uint32_t>(buckets - 1);
    for (std::size_t k = 0; k < positions; ++k) {
        std::uint32_t i = Home(parts.order[k].hash);
        while (!table_[i].Free()) i = (i + 1) & mask;
        table_[i].SetTail(parts.order[k].slot);
        table_[i].hash = parts.order[k].hash;
    }
    positions_ = positions;
}

void ExperienceBase::Assign(RecordStore records, std::size_t count, const HashList& hashes,
                            ProgressMeter* meter) {
    if (count > records.size()) count = records.size();
    THOLEX_ASSERT(count < (std::size_t{1} << 31));
    records.resize(count);
    const HashList computed = HashesOf(records, hashes);
    const HashList& hash = computed.empty() ? hashes : computed;

    // The new base is built aside and swapped in, so a failed allocation
    // leaves the current one as it was.
    ExperienceBase fresh;
    fresh.slots_ = std::move(records);
    fresh.next_.resize(count);
    Parts parts = SortIntoParts(fresh.slots_, hash);
    const std::size_t positions = ChainParts(parts, fresh.slots_, fresh.next_, meter);
    fresh.IndexPositions(parts, positions);
    fresh.live_ = static_cast<std::int32_t>(count);
    THOLEX_ASSERT(fresh.Consistent());
    *this = std::move(fresh);
}

bool ExperienceBase::Consistent() const {
    // The counts the layout keeps agree, and the table never fills past
    // three quarters.
    return next_.size() == slots_.size() &&
           static_cast<std::size_t>(live_) + dead_ == slots_.size() && live_ >= 0 &&
           (table_.empty() ? positions_ == 0 : Fits(positions_, table_.size())) &&
           positions_ <= static_cast<std::size_t>(live_);
}

std::vector<PositionRecord> ExperienceBase::Entries() const {
    std::vector<PositionRecord> out;
    out.reserve(static_cast<std::size_t>(live_));
    ForEachRun([&out](const PositionRecord* first, std::size_t n) {
        out.insert(out.end(), first, first + n);
    });
    return out;
}

std::size_t ExperienceBase::MemoryBytes() const {
    return slots_.capacity() * sizeof(PositionRecord) + next_.capacity() * sizeof(std::uint32_t) +
           table_.capacity() * sizeof(Bucket);
}

}  // namespace tholex

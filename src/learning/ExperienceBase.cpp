#include "learning/ExperienceBase.h"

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

// How far ahead of the record being indexed a bulk build touches the table,
// so that the memory fetches of several buckets overlap.
constexpr std::size_t kPrefetchDistance = 16;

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

int Log2(std::size_t powerOfTwo) {
    int log = 0;
    while ((std::size_t{1} << log) < powerOfTwo) ++log;
    return log;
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
        if (b.tail == kNone) return kNone;
        if (b.hash == hash && slots_[b.tail].cells == cells) return i;
    }
}

void ExperienceBase::Link(std::uint32_t slot, std::uint32_t hash) {
    // The table has room: callers grow it first.
    const std::uint32_t mask = static_cast<std::uint32_t>(table_.size() - 1);
    const auto& cells = slots_[slot].cells;
    for (std::uint32_t i = Home(hash);; i = (i + 1) & mask) {
        Bucket& b = table_[i];
        if (b.tail == kNone) {
            b.tail = slot;
            b.hash = hash;
            next_[slot] = slot;  // a chain of one
            ++positions_;
            return;
        }
        if (b.hash == hash && slots_[b.tail].cells == cells) {
            next_[slot] = next_[b.tail];  // the head
            next_[b.tail] = slot;
            b.tail = slot;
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
    for (std::uint32_t j = (hole + 1) & mask; table_[j].tail != kNone; j = (j + 1) & mask) {
        const std::uint32_t home = Home(table_[j].hash);
        const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (stays) continue;
        table_[hole] = table_[j];
        hole = j;
    }
    table_[hole] = Bucket{};
    --positions_;
}

void ExperienceBase::Unlink(std::uint32_t slot, std::uint32_t prev, std::uint32_t bucket) {
    if (prev == slot) {
        FreeBucket(bucket);
    } else {
        next_[prev] = next_[slot];
        if (table_[bucket].tail == slot) table_[bucket].tail = prev;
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
    std::vector<Bucket> table(buckets);
    const int shift = 32 - Log2(buckets);
    const std::uint32_t mask = static_cast<std::uint32_t>(buckets - 1);
    // The old buckets come roughly in the order of their homes, and a home is
    // the top bits of the hash in both sizes, so the new table fills almost
    // front to back.
    for (const Bucket& b : table_) {
        if (b.tail == kNone) continue;
        std::uint32_t i = b.hash >> shift;
        while (table[i].tail != kNone) i = (i + 1) & mask;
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
    std::vector<std::uint32_t, DefaultInitAllocator<std::uint32_t>> renumber;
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
        if (b.tail != kNone) b.tail = renumber[b.tail];
    }
    dead_ = 0;
}

PositionRecord* ExperienceBase::FindEntry(const PositionRecord& key) {
    Forget();
    const std::uint32_t bucket = FindBucket(key.cells, PositionHash(key.cells));
    if (bucket == kNone) return nullptr;
    const std::uint32_t tail = table_[bucket].tail;
    std::uint32_t prev = tail;
    std::uint32_t slot = next_[tail];
    for (;;) {
        if (slots_[slot].column == key.column) {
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
        prev = table_[bucket].tail;
        while (next_[prev] != slot) prev = next_[prev];
    }
    Forget();
    Unlink(slot, prev, bucket);
    if (dead_ > kMinDeadToSqueeze && dead_ * 4 > static_cast<std::size_t>(live_)) Squeeze();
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

void ExperienceBase::Assign(RecordStore records, std::size_t count,
                            const std::vector<std::uint32_t>& hashes) {
    if (count > records.size()) count = records.size();
    records.resize(count);
    std::vector<std::uint32_t> computed;
    if (hashes.size() < count) {
        computed.resize(count);
        for (std::size_t i = 0; i < count; ++i) computed[i] = PositionHash(records[i].cells);
    }
    const std::vector<std::uint32_t>& hash = hashes.size() < count ? computed : hashes;

    // The new base is built aside and swapped in, so a failed allocation
    // leaves the current one as it was.
    ExperienceBase fresh;
    fresh.slots_ = std::move(records);
    fresh.next_.resize(count);
    const std::size_t buckets = BucketsFor(count);
    fresh.table_.resize(buckets);
    fresh.shift_ = 32 - Log2(buckets);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchDistance < count) {
            __builtin_prefetch(&fresh.table_[fresh.Home(hash[i + kPrefetchDistance])]);
        }
        fresh.Link(static_cast<std::uint32_t>(i), hash[i]);
    }
    fresh.live_ = static_cast<std::int32_t>(count);
    *this = std::move(fresh);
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

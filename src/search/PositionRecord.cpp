#include "search/PositionRecord.h"

#include <cstring>

namespace tholex {

PositionRecord EmptyPosition() {
    PositionRecord r{};
    r.cells.fill(kEmpty);
    return r;
}

std::int32_t EntryRatio(const PositionRecord& record) {
    // The ratio is defined on 32-bit two's-complement counters. wins * 10 is
    // formed modulo 2^32 (as such arithmetic wraps) and the division is done
    // in 64 bits, so no counter a file may hold overflows: the one quotient
    // that does not fit, INT32_MIN / -1, wraps to INT32_MIN.
    const auto tenfold = static_cast<std::int32_t>(static_cast<std::uint32_t>(record.wins) * 10u);
    const std::int32_t divisor = record.plays | 1;  // never 0
    const std::int64_t q = static_cast<std::int64_t>(tenfold) / divisor;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(q));
}

namespace {

void PutLe32(std::uint8_t* out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    out[0] = static_cast<std::uint8_t>(v);
    out[1] = static_cast<std::uint8_t>(v >> 8);
    out[2] = static_cast<std::uint8_t>(v >> 16);
    out[3] = static_cast<std::uint8_t>(v >> 24);
}

std::int32_t GetLe32(const std::uint8_t* in) {
    const std::uint32_t v =
        static_cast<std::uint32_t>(in[0]) | (static_cast<std::uint32_t>(in[1]) << 8) |
        (static_cast<std::uint32_t>(in[2]) << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
    return static_cast<std::int32_t>(v);
}

}  // namespace

void EncodeRecord(const PositionRecord& record, std::span<std::uint8_t, kRecordSize> out) {
    std::memcpy(out.data(), record.cells.data(), kCells);
    out[42] = record.padding[0];
    out[43] = record.padding[1];
    PutLe32(out.data() + 44, record.column);
    PutLe32(out.data() + 48, record.plays);
    PutLe32(out.data() + 52, record.wins);
}

PositionRecord DecodeRecord(std::span<const std::uint8_t, kRecordSize> in) {
    PositionRecord r;
    std::memcpy(r.cells.data(), in.data(), kCells);
    r.padding = {in[42], in[43]};
    r.column = GetLe32(in.data() + 44);
    r.plays = GetLe32(in.data() + 48);
    r.wins = GetLe32(in.data() + 52);
    return r;
}

bool SameBytes(const PositionRecord& a, const PositionRecord& b) {
    return a.cells == b.cells && a.padding == b.padding && a.column == b.column &&
           a.plays == b.plays && a.wins == b.wins;
}

}  // namespace tholex

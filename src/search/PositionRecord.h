#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tholex {

inline constexpr int kRows = 6;
inline constexpr int kColumns = 7;
inline constexpr int kCells = kRows * kColumns;

// Cell codes of a position.
inline constexpr char kEmpty = ' ';
inline constexpr char kMachineToken = 'O';
inline constexpr char kPersonToken = '#';

// One position with the column played from it and how that move fared. The
// live board, the game histories, the experience entries and the experience
// files all carry this record, and the files store it byte for byte, so its
// layout is fixed: cell (row r, column c) is byte r * 7 + c, row 0 the top.
struct PositionRecord {
    std::array<char, kCells> cells;
    std::array<std::uint8_t, 2> padding;  // no meaning; written as read, ignored
    std::int32_t column;
    std::int32_t plays;  // denominator of the win ratio
    std::int32_t wins;   // numerator of the win ratio
};

static_assert(sizeof(PositionRecord) == 56);
static_assert(offsetof(PositionRecord, cells) == 0);
static_assert(offsetof(PositionRecord, padding) == 42);
static_assert(offsetof(PositionRecord, column) == 44);
static_assert(offsetof(PositionRecord, plays) == 48);
static_assert(offsetof(PositionRecord, wins) == 52);

inline constexpr std::size_t kRecordSize = sizeof(PositionRecord);

// A record with every byte zero (what a side's storage holds before use).
constexpr PositionRecord ZeroRecord() {
    return PositionRecord{};
}

// A record whose 42 cells are empty and whose other fields are zero.
PositionRecord EmptyPosition();

constexpr int CellIndex(int row, int column) {
    return row * kColumns + column;
}

// wins * 10 / (plays | 1), truncated toward zero, computed without overflow for
// any pair of counters a file can hold; the result is what the 32-bit signed
// arithmetic gives whenever that arithmetic is defined.
std::int32_t EntryRatio(const PositionRecord& record);

// The 56 file bytes of a record, integers little-endian whatever the host.
void EncodeRecord(const PositionRecord& record, std::span<std::uint8_t, kRecordSize> out);
PositionRecord DecodeRecord(std::span<const std::uint8_t, kRecordSize> in);

bool SameBytes(const PositionRecord& a, const PositionRecord& b);

}  // namespace tholex

#pragma once

// The rules of the board, once: which cells exist, where a dropped token
// lands, and when tokens hold four in a line. The table, the tactics, the
// search and the reference opponents all ask these and nothing else.

#include <cassert>
#include <cstdint>

#include "search/PositionRecord.h"

namespace tholex {

constexpr bool InsideBoard(int row, int column) {
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

// The lowest empty row of a column, -1 when it is full or the column is not
// 0..6. It only reads the board: probes never write the live position.
constexpr int LandingRow(const PositionRecord& board, int column) {
    if (column < 0 || column >= kColumns) return -1;
    for (int row = kRows - 1; row >= 0; --row) {
        if (board.cells[CellIndex(row, column)] == kEmpty) return row;
    }
    return -1;
}

// The cells of one token as a bit board: column c takes bits 7c .. 7c + 5,
// the bottom row first, and bit 7c + 6 stays clear so that no line wraps from
// one column into the next. A line of four then shows as four bits one step
// apart: 1 vertically, 7 horizontally, 6 and 8 along the two diagonals.
using BitBoard = std::uint64_t;

inline constexpr int kColumnBits = kRows + 1;

// The bit of the cell `height` cells above the bottom of the column.
constexpr BitBoard HeightBit(int column, int height) {
    assert(column >= 0 && column < kColumns && height >= 0 && height < kRows);
    return BitBoard{1} << (column * kColumnBits + height);
}

constexpr BitBoard CellBit(int row, int column) {
    return HeightBit(column, kRows - 1 - row);
}

// Every cell that exists, so that a shifted board can be masked back.
inline constexpr BitBoard kBoardMask = [] {
    BitBoard mask = 0;
    for (int c = 0; c < kColumns; ++c) mask |= BitBoard{0x3F} << (c * kColumnBits);
    return mask;
}();

constexpr BitBoard TokenBits(char token, const PositionRecord& position) {
    BitBoard bits = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (position.cells[CellIndex(r, c)] == token) bits |= CellBit(r, c);
        }
    }
    return bits;
}

// True when the bits hold four in a line.
constexpr bool HasLine(BitBoard bits) {
    for (int step : {1, kColumnBits, kColumnBits - 1, kColumnBits + 1}) {
        const BitBoard pairs = bits & (bits >> step);
        if ((pairs & (pairs >> (2 * step))) != 0) return true;
    }
    return false;
}

}  // namespace tholex

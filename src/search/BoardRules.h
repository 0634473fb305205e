#pragma once

// The rules of the board, once: which cells exist, where a dropped token
// lands, and when tokens hold four in a line. The table, the tactics, the
// search and the reference opponents all ask these and nothing else.

#include <bit>
#include <cstdint>

#include "platform/Assert.h"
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

// True when no cell is empty.
constexpr bool BoardFull(const PositionRecord& board) {
    for (char cell : board.cells) {
        if (cell == kEmpty) return false;
    }
    return true;
}

// The cells of one token as a bit board: column c takes bits 7c .. 7c + 5,
// the bottom row first, and bit 7c + 6 stays clear so that no line wraps from
// one column into the next. A line of four then shows as four bits one step
// apart: 1 vertically, 7 horizontally, 6 and 8 along the two diagonals.
using BitBoard = std::uint64_t;

inline constexpr int kColumnBits = kRows + 1;

// The bit of the cell `height` cells above the bottom of the column.
constexpr BitBoard HeightBit(int column, int height) {
    THOLEX_ASSERT(column >= 0 && column < kColumns && height >= 0 && height < kRows);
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

// The one rule of a line: four of the bits one step apart. The steps:
// upright, across, and the two diagonals.
inline constexpr int kLineSteps[] = {1, kColumnBits, kColumnBits - 1, kColumnBits + 1};

// The lowest cell of every line of four of the bits along the step.
constexpr BitBoard LineStarts(BitBoard bits, int step) {
    const BitBoard pairs = bits & (bits >> step);
    return pairs & (pairs >> (2 * step));
}

// True when the bits hold four in a line.
constexpr bool HasLine(BitBoard bits) {
    for (int step : kLineSteps) {
        if (LineStarts(bits, step) != 0) return true;
    }
    return false;
}

// True when the four cells from (row, column) on, each (dr, dc) from the
// last, are all on the board and all among the bits: one of the lines above,
// named from either end.
constexpr bool HoldsLineFrom(BitBoard bits, int row, int column, int dr, int dc) {
    const int endRow = row + 3 * dr;
    const int endColumn = column + 3 * dc;
    if (!InsideBoard(row, column) || !InsideBoard(endRow, endColumn)) return false;
    const int from = std::countr_zero(CellBit(row, column));
    const int to = std::countr_zero(CellBit(endRow, endColumn));
    const int low = from < to ? from : to;
    const int step = (from < to ? to - from : from - to) / 3;
    return step != 0 && (LineStarts(bits, step) & (BitBoard{1} << low)) != 0;
}

// A board as play leaves it: every cell empty or a token, and no token above
// an empty cell. The two tokens' counts are no rule: a click on a column
// after "su&ggestion" drops a second '#' in a row, and "&machine plays" may
// drop a second "O". A damaged board read from a file may be anything; the
// table's own board is always sound.
constexpr bool IsSoundBoard(const PositionRecord& board) {
    for (int c = 0; c < kColumns; ++c) {
        bool emptyBelow = false;
        for (int r = kRows - 1; r >= 0; --r) {
            const char cell = board.cells[CellIndex(r, c)];
            if (cell == kEmpty) {
                emptyBelow = true;
            } else if (emptyBelow || (cell != kMachineToken && cell != kPersonToken)) {
                return false;
            }
        }
    }
    return true;
}

// The same on bit boards: the two tokens apart, every token on an occupied
// cell, and every column occupied from its bottom up without a gap, so that
// its height is the count of its occupied cells. An occupied cell of neither
// token (a cell of nobody, from a damaged board) is allowed: the search
// copes with it.
constexpr bool IsSoundBoard(BitBoard first, BitBoard second, BitBoard occupied) {
    if ((first & second) != 0 || ((first | second) & ~occupied) != 0) return false;
    if ((occupied & ~kBoardMask) != 0) return false;
    for (int c = 0; c < kColumns; ++c) {
        const BitBoard column = (occupied >> (c * kColumnBits)) & BitBoard{0x3F};
        if ((column & (column + 1)) != 0) return false;  // a gap under a filled cell
    }
    return true;
}

}  // namespace tholex

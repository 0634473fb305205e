#pragma once

#include <array>
#include <cstring>
#include <string_view>

#include "search/PositionRecord.h"

namespace tholex::train::testing {

// A board from six rows of seven cells, top row first: ' ' or '.' empty,
// 'O' and '#' the tokens.
inline PositionRecord Board(const std::array<std::string_view, 6>& rows) {
    PositionRecord board{};
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const char cell = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            board.cells[static_cast<std::size_t>(CellIndex(r, c))] = cell == '.' ? kEmpty : cell;
        }
    }
    return board;
}

inline PositionRecord EmptyBoard() {
    return Board({".......", ".......", ".......", ".......", ".......", "......."});
}

// The lowest empty row of the column, -1 when it is full.
inline int Landing(const PositionRecord& board, int column) {
    for (int r = kRows - 1; r >= 0; --r) {
        if (board.cells[static_cast<std::size_t>(CellIndex(r, column))] == kEmpty) return r;
    }
    return -1;
}

inline void Drop(PositionRecord& board, int column, char token) {
    board.cells[static_cast<std::size_t>(CellIndex(Landing(board, column), column))] = token;
}

}  // namespace tholex::train::testing

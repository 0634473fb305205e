#pragma once

// Boards written in tests as rows of seven cells, '.' for an empty cell and
// any other character as the cell holds it ('O' and '#' the tokens).

#include <initializer_list>
#include <random>
#include <string_view>

#include "search/PositionRecord.h"

namespace tholex::testing {

// Writes the rows into the board from `firstRow` down; a row shorter than
// seven cells leaves the rest of its cells as they were.
template <typename Rows>
void PlaceRows(PositionRecord& board, int firstRow, const Rows& rows) {
    int r = firstRow;
    for (const std::string_view row : rows) {
        for (int c = 0; c < kColumns && c < static_cast<int>(row.size()); ++c) {
            const char cell = row[static_cast<std::size_t>(c)];
            board.cells[static_cast<std::size_t>(CellIndex(r, c))] = cell == '.' ? kEmpty : cell;
        }
        ++r;
    }
}

// An empty board with the rows given from the top row down.
template <typename Rows>
PositionRecord BoardFromRows(const Rows& rows) {
    PositionRecord board = EmptyPosition();
    PlaceRows(board, 0, rows);
    return board;
}
inline PositionRecord BoardFromRows(std::initializer_list<std::string_view> rows) {
    return BoardFromRows<std::initializer_list<std::string_view>>(rows);
}

// An empty board with only its bottom rows given, the last one row 5.
template <typename Rows>
PositionRecord BoardFromBottomRows(const Rows& rows) {
    PositionRecord board = EmptyPosition();
    PlaceRows(board, kRows - static_cast<int>(std::size(rows)), rows);
    return board;
}
inline PositionRecord BoardFromBottomRows(std::initializer_list<std::string_view> rows) {
    return BoardFromBottomRows<std::initializer_list<std::string_view>>(rows);
}

// A position as a game can reach it: every column filled from the bottom to a
// random height with random tokens (lines of four included).
template <typename Random>
PositionRecord RandomBoard(Random& random) {
    PositionRecord board = EmptyPosition();
    for (int c = 0; c < kColumns; ++c) {
        const int height = static_cast<int>(random() % (kRows + 1));
        for (int h = 0; h < height; ++h) {
            board.cells[static_cast<std::size_t>(CellIndex(kRows - 1 - h, c))] =
                random() % 2 ? kMachineToken : kPersonToken;
        }
    }
    return board;
}

}  // namespace tholex::testing

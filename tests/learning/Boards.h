#pragma once

// Small helpers to write positions in tests as six strings of seven cells,
// top row first, using '.' for an empty cell.

#include <string>
#include <string_view>
#include <vector>

#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "search/PositionRecord.h"

namespace tholex::testing {

inline PositionRecord Board(std::initializer_list<std::string_view> rows) {
    PositionRecord b = EmptyPosition();
    int r = 0;
    for (std::string_view row : rows) {
        for (int c = 0; c < kColumns && c < static_cast<int>(row.size()); ++c) {
            b.cells[CellIndex(r, c)] = row[c] == '.' ? kEmpty : row[c];
        }
        ++r;
    }
    return b;
}

// A board with only the bottom rows given (the last string is row 5).
inline PositionRecord Bottom(std::initializer_list<std::string_view> rows) {
    PositionRecord b = EmptyPosition();
    int r = kRows - static_cast<int>(rows.size());
    for (std::string_view row : rows) {
        for (int c = 0; c < kColumns && c < static_cast<int>(row.size()); ++c) {
            b.cells[CellIndex(r, c)] = row[c] == '.' ? kEmpty : row[c];
        }
        ++r;
    }
    return b;
}

inline PositionRecord BottomRows(const std::vector<std::string>& rows) {
    PositionRecord b = EmptyPosition();
    int r = kRows - static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        for (int c = 0; c < kColumns && c < static_cast<int>(row.size()); ++c) {
            b.cells[CellIndex(r, c)] = row[c] == '.' ? kEmpty : row[c];
        }
        ++r;
    }
    return b;
}

inline PositionRecord Entry(const PositionRecord& position, int column, int plays, int wins) {
    PositionRecord e = position;
    e.column = column;
    e.plays = plays;
    e.wins = wins;
    return e;
}

// A distinct position for index i (only the top row is used, so the
// positions never matter for the rules).
inline PositionRecord NthPosition(int i) {
    PositionRecord b = EmptyPosition();
    for (int c = 0; c < kColumns; ++c) {
        const int digit = i % 3;
        i /= 3;
        b.cells[CellIndex(5, c)] = digit == 0 ? kEmpty : (digit == 1 ? 'O' : '#');
    }
    return b;
}

inline LearningPlayer Machine() {
    LearningPlayer side{};
    InitPlayer(side, 'O', '#', "new.npm");
    return side;
}

}  // namespace tholex::testing

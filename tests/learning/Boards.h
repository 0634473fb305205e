#pragma once

// Entries, distinct positions and a machine side for the learning tests;
// boards from rows come from BoardRows.h.

#include <string>
#include <string_view>
#include <vector>

#include "BoardRows.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "search/PositionRecord.h"

namespace tholex::testing {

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

#pragma once

#include "learning/LearningPlayer.h"
#include "learning/LookAhead.h"
#include "learning/RandomSource.h"
#include "search/PositionRecord.h"

namespace tholex {

// Where a move lands: a column and its landing row (-1 on a full board).
struct Landing {
    int column;
    int row;
};

// The column the side plays on a board with room, drawing from random: the
// one rule of the machine's and the trainer's moves and of the hint, and of
// a side played outside the table (a level as a reference). It only probes
// the board: the move's own record stores the column played.
Landing LandingFor(const LearningPlayer& side, const PositionRecord& board, RandomSource& random,
                   LookAhead& lookAhead);

}  // namespace tholex

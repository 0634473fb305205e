#pragma once

#include <cstdint>

#include "learning/LearningPlayer.h"
#include "search/PositionRecord.h"

namespace tholex {

// The game on the board: the board, the two sides, the last winner, the
// scores and whose turn autoplay gives next.
struct GameState {
    PositionRecord Board{};  // all zero at load
    LearningPlayer MachineSide{};
    LearningPlayer TrainerSide{};
    char LastWinner = ' ';
    int MachineScore = 0;
    int PersonScore = 0;
    int TrainerScore = 0;
    std::int32_t MachineToMove = 0;
};

}  // namespace tholex

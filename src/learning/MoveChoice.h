#pragma once

#include <cstdint>

#include "learning/LearningPlayer.h"
#include "learning/PositionRecord.h"
#include "learning/RandomSource.h"

namespace tholex {

void SwapRecords(PositionRecord& a, PositionRecord& b);

// A column 0..6 for the board, from experience, chance and tactics, drawing
// from random in the fixed order of the selection rules. The column may be
// full; the caller asks again.
std::int32_t ChooseMove(const LearningPlayer& side, const PositionRecord& board,
                        RandomSource& random);

}  // namespace tholex

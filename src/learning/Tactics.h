#pragma once

#include <array>
#include <cstdint>

#include "learning/LearningPlayer.h"
#include "learning/RandomSource.h"
#include "search/PositionRecord.h"

namespace tholex {

// Weight of a landing cell for the pattern evaluation, row 0 first.
inline constexpr std::array<std::int32_t, kCells> CellWeights = {
    3, 3, 4, 4, 4, 3, 3,  //
    3, 6, 7, 7, 7, 6, 3,  //
    4, 7, 9, 9, 9, 7, 4,  //
    4, 7, 9, 9, 9, 7, 4,  //
    3, 6, 7, 7, 7, 6, 3,  //
    3, 3, 4, 4, 4, 3, 3,
};

// True when four cells in a line hold the token.
bool HasFourInRow(char token, const PositionRecord& position);

// The leftmost column where dropping the token makes four in a row, or -1.
std::int32_t FindWinningColumn(char token, const PositionRecord& board);

// The column at rank k (0 best) of the weighted pattern evaluation.
std::int32_t RankedColumn(const LearningPlayer& side, const PositionRecord& board, int k);

// A column 0..6 after which the opponent cannot win at once, tried at random
// (or by rank with auxiliaire) for at most 50 tries; then the leftmost
// playable column.
std::int32_t AvoidLosingMove(const LearningPlayer& side, const PositionRecord& board,
                             std::int32_t auxiliaire, RandomSource& random);

}  // namespace tholex

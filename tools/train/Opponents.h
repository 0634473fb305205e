#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "Options.h"
#include "learning/BoardRules.h"
#include "learning/PositionRecord.h"

namespace tholex::train {

// A position seen from one side, as two bit boards of the board's rules
// (HeightBit, HasLine).
struct BitPosition {
    BitBoard own = 0;                     // the tokens of the side to move
    BitBoard enemy = 0;                   // the tokens of its opponent
    std::array<std::int8_t, 7> height{};  // tokens in each column, 0..6

    bool CanPlay(int column) const { return height[column] < kRows; }
    // The bit of the column's landing cell; on a full column, the spare bit
    // above it, which no line reaches.
    BitBoard MoveBit(int column) const {
        return BitBoard{1} << (column * kColumnBits + height[column]);
    }
    // The side to move drops a token; afterwards the opponent is to move.
    BitPosition After(int column) const;
};

// The position of a board for the side that plays `own`. A column's height is
// the number of cells below its landing row, so the column the opponent picks
// always has room on the live board.
BitPosition FromBoard(const PositionRecord& board, char own);

// The evaluation of the negamax from the side to move: each line of four
// cells that holds no enemy token scores 2 for two own tokens and 10 for three;
// the enemy's lines count the same, negated.
int EvaluateLines(const BitPosition& position);

// Score of a won position found `ply` plies below the root.
inline constexpr int kWinScore = 1'000'000;

// A fixed reference for measuring the machine. It plays `own` and breaks ties
// with a generator of its own, so its games differ from one another while the
// game's own random source is left to the machine.
class ReferenceOpponent {
  public:
    ReferenceOpponent(OpponentSpec spec, std::uint32_t seed);

    // A column with room on the board, for the side with the token `own`;
    // -1 only when every column is full.
    //  random:    any column with room, uniformly.
    //  greedy:    a column that wins at once, else one that stops the enemy's
    //             win at once, else any column with room.
    //  negamax:D: the best column of an alpha-beta search of D plies whose
    //             leaves count open lines of two and three; a win at once is
    //             always taken and a loss at once always seen, whatever D.
    int ChooseColumn(const PositionRecord& board, char own);

    const OpponentSpec& Spec() const { return spec_; }
    // Positions visited by the last negamax search.
    std::uint64_t LastNodes() const { return nodes_; }

  private:
    int PickAtRandom(const std::array<int, 7>& columns, int count);
    int Negamax(const BitPosition& position, int depth, int alpha, int beta, int ply);
    int ChooseByNegamax(const BitPosition& position);

    OpponentSpec spec_;
    std::mt19937 random_;
    std::uint64_t nodes_ = 0;
};

}  // namespace tholex::train

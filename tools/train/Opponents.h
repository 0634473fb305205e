#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>

#include "Options.h"
#include "PerfectOpponent.h"
#include "search/PositionRecord.h"
#include "search/Search.h"

namespace tholex::train {

class LevelOpponent;

// A position seen from one side, as two bitboards. Bit column * 7 + height
// stands for the cell of that column at that height above the bottom row
// (height 0 is row 5 of a PositionRecord); the seventh bit of each column is
// always clear, so a shift never carries a line from one column into the next.
struct BitPosition {
    std::uint64_t own = 0;                // the tokens of the side to move
    std::uint64_t enemy = 0;              // the tokens of its opponent
    std::array<std::int8_t, 7> height{};  // tokens in each column, 0..6

    bool CanPlay(int column) const { return height[column] < 6; }
    std::uint64_t MoveBit(int column) const {
        return std::uint64_t{1} << (column * 7 + height[column]);
    }
    // The side to move drops a token; afterwards the opponent is to move.
    BitPosition After(int column) const;
};

// The position of a board for the side that plays `own`. A column's height is
// the number of cells below its lowest empty cell, as the table's DropRow sees
// it, so the column the opponent picks always has room on the live board.
BitPosition FromBoard(const PositionRecord& board, char own);

// The leaf value of the negamax from the side to move (search::LeafValue):
// each line of four cells that holds no enemy token scores 2 for two own
// tokens and 10 for three; the enemy's lines count the same, negated.
int EvaluateLines(const BitPosition& position);

// A fixed reference for measuring the machine. It plays `own` and breaks ties
// with a generator of its own, so its games differ from one another while the
// game's own random source is left to the machine.
class ReferenceOpponent {
  public:
    ReferenceOpponent(OpponentSpec spec, std::uint32_t seed);
    ~ReferenceOpponent();
    ReferenceOpponent(const ReferenceOpponent&) = delete;
    ReferenceOpponent& operator=(const ReferenceOpponent&) = delete;

    // A column with room on the board, for the side with the token `own`;
    // -1 only when every column is full.
    //  random:    any column with room, uniformly.
    //  greedy:    a column that wins at once, else one that stops the enemy's
    //             win at once, else any column with room.
    //  negamax:D: the best column of the look-ahead engine searched D plies
    //             deep, whose leaves count open lines of two and three; a win
    //             at once is always taken and a loss at once always seen,
    //             whatever D. Among equal columns (centre first) it draws.
    //  level:K:   the move of a side with the machine's settings of level K's
    //             preset in the play folder, an empty experience and learning
    //             off (LevelOpponent), drawing from a source seeded as the
    //             opponent's generator.
    //  perfect:   a column of the best proved value (PerfectOpponent.h).
    int ChooseColumn(const PositionRecord& board, char own);

    const OpponentSpec& Spec() const { return spec_; }
    // Positions visited by the last negamax search.
    std::uint64_t LastNodes() const { return nodes_; }

  private:
    int PickAtRandom(const std::array<int, 7>& columns, int count);
    int ChooseByNegamax(const PositionRecord& board, char own);

    OpponentSpec spec_;
    std::mt19937 random_;
    search::Engine engine_;
    std::unique_ptr<LevelOpponent> level_;  // for level:K only
    std::uint64_t nodes_ = 0;
    std::unique_ptr<PerfectOpponent> perfect_;
};

}  // namespace tholex::train

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>

#include "Options.h"
#include "PerfectOpponent.h"
#include "search/Engine.h"
#include "search/PositionRecord.h"

namespace tholex::train {

class LevelOpponent;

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

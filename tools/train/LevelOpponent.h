#pragma once

#include <cstdint>
#include <memory>

#include "learning/LearningPlayer.h"
#include "learning/LookAhead.h"
#include "learning/RandomSource.h"
#include "search/PositionRecord.h"

namespace tholex::train {

// A level of the ladder as a reference: the machine's settings of that
// level's preset in the play folder (skinz/<folder>/tholex.ini, section "O"),
// with an empty experience and learning off, choosing its moves by the very
// rule the table uses for a side. It draws from a source of its own, so the
// game's random source is left to the machine, and it never writes a file.
class LevelOpponent {
  public:
    LevelOpponent(std::int32_t levelIndex, std::uint32_t seed);
    ~LevelOpponent();
    LevelOpponent(const LevelOpponent&) = delete;
    LevelOpponent& operator=(const LevelOpponent&) = delete;

    // A column with room for the side with the token `own`; -1 only when
    // every column is full.
    int ChooseColumn(const PositionRecord& board, char own);

    const LearningPlayer& Side() const { return *side_; }
    // Positions its look-ahead visited for the last move.
    std::uint64_t LastNodes() const { return lookAhead_.LastNodes(); }

  private:
    // On the heap: a side holds its experience base.
    std::unique_ptr<LearningPlayer> side_;
    RandomSource random_;
    LookAhead lookAhead_;
};

}  // namespace tholex::train

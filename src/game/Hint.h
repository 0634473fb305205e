#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/Landing.h"
#include "game/TableView.h"
#include "learning/LearningPlayer.h"
#include "learning/LookAhead.h"
#include "learning/RandomSource.h"
#include "search/Book.h"
#include "search/PositionRecord.h"
#include "search/Solver.h"

namespace tholex {

// Positions the solver may visit for a hint (a fraction of a second).
inline constexpr std::uint64_t kHintNodeBudget = 2'000'000;

// The hint: a best column of the person's position where the book or the
// solver proves one within kHintNodeBudget (the fastest win where a win is
// proved), else the trainer's column. The trainer's choice is made either
// way and kept, so that the trainer's next move plays it with the very same
// draws: a suggestion after a hint is the move it would have been without.
class Hint {
  public:
    // The hinted column, -1 for none.
    int Column() const { return column_; }
    // Whether the hinted column is a proved best one (else the trainer's).
    bool Proved() const { return proved_; }
    // Takes the hint away (and forgets its choice).
    void Clear(TableView& view);
    // The hint for the board, shown over its column; none when the board has
    // no room. The trainer's choice is drawn from a copy of random. book may
    // be null.
    std::optional<int> Make(const PositionRecord& board, const LearningPlayer& trainer,
                            const RandomSource& random, LookAhead& lookAhead,
                            const search::Book* book, TableView& view);
    // The hint's landing when the trainer is to play from the very state the
    // hint was made in (board, draws, settings); it is used up either way.
    std::optional<Landing> Take(const PositionRecord& board, const LearningPlayer& side,
                                RandomSource& random);

  private:
    // The choice a hint made: from what, and with which draws.
    struct Choice {
        PositionRecord board;
        PlayerParameters parameters;
        std::uint32_t randomBefore = 0;
        std::uint32_t randomAfter = 0;
        Landing landing{-1, -1};
    };

    // The best columns proved for the person's position, 0 when none is.
    unsigned ProvedColumns(const PositionRecord& board, const search::Book* book);

    int column_ = -1;
    bool proved_ = false;
    std::optional<Choice> choice_;
    // Made at the first hint that needs the solver, kept for the next ones.
    std::shared_ptr<search::Solver> solver_;
};

}  // namespace tholex

#pragma once

#include <cstdint>
#include <optional>

#include "game/Landing.h"
#include "game/TableView.h"
#include "learning/LearningPlayer.h"
#include "learning/LookAhead.h"
#include "learning/RandomSource.h"
#include "search/PositionRecord.h"

namespace tholex {

// The hint of the trainer's column and the choice it made, so that the
// trainer's next move plays this very column with the very same draws.
class Hint {
  public:
    // The hinted column, -1 for none.
    int Column() const { return column_; }
    // Takes the hint away (and forgets its choice).
    void Clear(TableView& view);
    // The trainer's choice on the board, drawn from a copy of random, shown
    // over its column; none when the board has no room.
    std::optional<int> Make(const PositionRecord& board, const LearningPlayer& trainer,
                            const RandomSource& random, LookAhead& lookAhead, TableView& view);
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

    int column_ = -1;
    std::optional<Choice> choice_;
};

}  // namespace tholex

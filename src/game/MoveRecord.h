#pragma once

#include <vector>

#include "config/Config.h"
#include "game/GameState.h"
#include "game/Hint.h"
#include "game/TableControls.h"
#include "game/TableView.h"
#include "game/TakeBackPoint.h"
#include "learning/GameReview.h"

namespace tholex {

// The record of the game's moves beside the board: the tokens drawn, the
// column marker, the points a take-back returns to and the take-back itself,
// and the hint.
class MoveRecord {
  public:
    // The moves of the game on the board, from the empty board (a take-back
    // takes them back too); empty after a new game until a token drops.
    const std::vector<PlayedMove>& Played() const { return played_; }
    // The column whose marker shows the last token drawn, -1 for none.
    int MarkerColumn() const { return markerColumn_; }
    Hint& TheHint() { return hint_; }
    const Hint& TheHint() const { return hint_; }

    // Every token drawn by a move goes through here: the marker follows it
    // and the hint is gone.
    void TokenDrawn(char token, int column, TableView& view);
    // A new game: no hint, nothing to take back, no moves.
    void ClearHintAndTakeBack(TableView& view);
    void ClearMoves() { played_.clear(); }

    // A point to return to before a '#': board, the live board as it was
    // before the move touched it; the sides' counts, the status, the column
    // buttons, the marker and the moves as they are now.
    void Remember(const PositionRecord& board, const GameState& state,
                  const TableControls& controls);
    bool HasPoint() const { return !points_.empty(); }
    // Returns to the last point and takes it off the record: the board, both
    // histories, the status and the column marker are what they were then,
    // and the view shows them. The random source is not rewound.
    void TakeBack(GameState& state, TableControls& controls, const ConfigState& config,
                  TableView& view);

  private:
    std::vector<PlayedMove> played_;
    std::vector<TakeBackPoint> points_;
    Hint hint_;
    int markerColumn_ = -1;
};

}  // namespace tholex

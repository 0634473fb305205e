#pragma once

#include <optional>
#include <vector>

#include "game/Hint.h"
#include "game/TableView.h"
#include "game/TakeBackPoint.h"
#include "learning/GameReview.h"

namespace tholex {

// The record of the game's moves beside the board: the tokens drawn, the
// column marker, the points a take-back returns to, and the hint.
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

    // A point to return to, with the marker and the moves as they are now.
    void Remember(TakeBackPoint point);
    bool HasPoint() const { return !points_.empty(); }
    const TakeBackPoint& LastPoint() const { return points_.back(); }
    // Takes the last point off the record: the marker and the moves return
    // to what they were then, and the view shows that marker.
    void ReturnToLastPoint(TableView& view);

  private:
    std::vector<PlayedMove> played_;
    std::vector<TakeBackPoint> points_;
    Hint hint_;
    int markerColumn_ = -1;
};

}  // namespace tholex

#include "game/MoveRecord.h"

#include <algorithm>
#include <utility>

namespace tholex {

void MoveRecord::TokenDrawn(char token, int column, TableView& view) {
    hint_.Clear(view);
    markerColumn_ = column;
    played_.push_back({token, column});
}

void MoveRecord::ClearHintAndTakeBack(TableView& view) {
    hint_.Clear(view);
    points_.clear();
}

void MoveRecord::Remember(TakeBackPoint point) {
    point.markerColumn = markerColumn_;
    point.playedMoves = played_.size();
    points_.push_back(std::move(point));
}

void MoveRecord::ReturnToLastPoint(TableView& view) {
    const TakeBackPoint point = std::move(points_.back());
    points_.pop_back();
    markerColumn_ = point.markerColumn;
    played_.resize(std::min(played_.size(), point.playedMoves));
    view.ShowColumnMarker(markerColumn_);
}

}  // namespace tholex

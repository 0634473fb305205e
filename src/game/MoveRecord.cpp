#include "game/MoveRecord.h"

#include <algorithm>
#include <utility>

#include "platform/Assert.h"
#include "search/BoardRules.h"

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

void MoveRecord::Remember(const PositionRecord& board, const GameState& state,
                          const TableControls& controls) {
    TakeBackPoint point;
    point.board = board;
    point.machineOwn = state.MachineSide.own_move_count;
    point.machineOpponent = state.MachineSide.opponent_move_count;
    point.trainerOwn = state.TrainerSide.own_move_count;
    point.trainerOpponent = state.TrainerSide.opponent_move_count;
    point.info = controls.InfoMessage();
    point.columnsEnabled = controls.ColumnsEnabled();
    point.markerColumn = markerColumn_;
    point.playedMoves = played_.size();
    points_.push_back(std::move(point));
}

void MoveRecord::TakeBack(GameState& state, TableControls& controls, const ConfigState& config,
                          TableView& view) {
    const TakeBackPoint point = std::move(points_.back());
    points_.pop_back();
    state.Board = point.board;
    THOLEX_ASSERT(IsSoundBoard(state.Board));
    // Each side loses exactly what it recorded since: counts only ever grow
    // within a game, so the remembered ones are at most the current ones.
    ForgetMovesSince(state.MachineSide, point.machineOwn, point.machineOpponent);
    ForgetMovesSince(state.TrainerSide, point.trainerOwn, point.trainerOpponent);
    hint_.Clear(view);
    view.EraseBoardArea();
    view.DrawGrid(config.GridPicture);
    view.DrawTokens(state.Board, config.MachineTokenPicture, config.PlayerTokenPicture);
    markerColumn_ = point.markerColumn;
    played_.resize(std::min(played_.size(), point.playedMoves));
    view.ShowColumnMarker(markerColumn_);
    controls.SetInfo(point.info);
    if (point.columnsEnabled) {
        controls.EnableColumns();
    } else {
        controls.DisableColumns();
    }
}

}  // namespace tholex

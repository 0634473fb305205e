// What the table offers a person beyond the moves: taking a move back, a
// hint of the trainer's column, and the count of the results per level.

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "config/Config.h"
#include "config/GlobalConfig.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/PersonResults.h"
#include "platform/Assert.h"
#include "platform/IniFile.h"
#include "search/BoardRules.h"

namespace tholex {

// --- Take-back ---

void Game::RememberBeforePersonToken(const PositionRecord& board) {
    TakeBackPoint point;
    point.board = board;
    point.machineOwn = state_.MachineSide.own_move_count;
    point.machineOpponent = state_.MachineSide.opponent_move_count;
    point.trainerOwn = state_.TrainerSide.own_move_count;
    point.trainerOpponent = state_.TrainerSide.opponent_move_count;
    point.info = controls_.InfoMessage();
    point.columnsEnabled = controls_.ColumnsEnabled();
    point.markerColumn = markerColumn_;
    point.playedMoves = played_.size();
    takeBack_.push_back(std::move(point));
}

bool Game::CanTakeBack() const {
    // Never after a line was found: the sides have learnt that game. Nor in
    // autoplay, whose timers play on.
    return !takeBack_.empty() && state_.LastWinner == kEmpty && !BoardFull(state_.Board) &&
           !controls_.Checked(CheckBox::Autoformation);
}

bool Game::TakeBack() {
    if (!CanTakeBack()) return false;
    const TakeBackPoint point = std::move(takeBack_.back());
    takeBack_.pop_back();
    state_.Board = point.board;
    THOLEX_ASSERT(IsSoundBoard(state_.Board));
    // Each side loses exactly what it recorded since: counts only ever grow
    // within a game, so the remembered ones are at most the current ones.
    ForgetMovesSince(state_.MachineSide, point.machineOwn, point.machineOpponent);
    ForgetMovesSince(state_.TrainerSide, point.trainerOwn, point.trainerOpponent);
    ClearHint();
    view_->EraseBoardArea();
    view_->DrawGrid(config_.GridPicture);
    view_->DrawTokens(state_.Board, config_.MachineTokenPicture, config_.PlayerTokenPicture);
    markerColumn_ = point.markerColumn;
    played_.resize(std::min(played_.size(), point.playedMoves));
    view_->ShowColumnMarker(markerColumn_);
    controls_.SetInfo(point.info);
    if (point.columnsEnabled) {
        controls_.EnableColumns();
    } else {
        controls_.DisableColumns();
    }
    return true;
}

// --- Hint ---

void Game::ClearHint() {
    hinted_.reset();
    if (hintColumn_ < 0) return;
    hintColumn_ = -1;
    view_->ShowHint(-1);
}

std::optional<int> Game::ShowHint() {
    if (state_.LastWinner != kEmpty || BoardFull(state_.Board)) {
        ClearHint();
        return std::nullopt;
    }
    // A copy: the draws the hint makes are the very draws the trainer's move
    // will make, and the real source stays where it was. A trainer that
    // looks ahead searches with its own engine, as its move would; that move
    // then takes this choice rather than search a second time.
    RandomSource copy = random_;
    const Landing landing = LandingFor(state_.TrainerSide, state_.Board, copy,
                                       lookAhead_[static_cast<std::size_t>(SideId::Trainer)]);
    if (landing.row < 0) return std::nullopt;  // unreachable: the board has room
    hinted_ = HintedChoice{state_.Board, state_.TrainerSide.parameters, random_.State(),
                           copy.State(), landing};
    if (hintColumn_ != landing.column) {
        hintColumn_ = landing.column;
        view_->ShowHint(hintColumn_);
    }
    return hintColumn_;
}

std::optional<Landing> Game::TakeHintedLanding(const LearningPlayer& side) {
    if (!hinted_) return std::nullopt;
    const HintedChoice choice = *hinted_;
    hinted_.reset();
    const bool same = std::memcmp(&choice.board, &state_.Board, sizeof choice.board) == 0 &&
                      choice.parameters == side.parameters &&
                      choice.randomBefore == random_.State();
    if (!same) return std::nullopt;
    random_.SetState(choice.randomAfter);
    return choice.landing;
}

void Game::DrawMoveToken(Player who, char token, int row, int column) {
    ClearHint();
    markerColumn_ = column;
    played_.push_back({token, column});
    view_->DrawToken(
        token, row, column,
        token == kPersonToken ? config_.PlayerTokenPicture : config_.MachineTokenPicture);
    view_->TokenPlayed(who, row, column);
}

// --- The person's results ---

void Game::CountIfFinished() {
    results_->CountIfFinished(state_.LastWinner, BoardFull(state_.Board),
                              controls_.Checked(CheckBox::Autoformation), config_.LevelIndex);
}

}  // namespace tholex

// The moves of the person, the machine and the trainer, the new game, the
// scores and autoplay.

#include <cstdint>
#include <string>

#include "game/Board.h"
#include "game/ExperienceService.h"
#include "game/Game.h"
#include "game/PersonResults.h"
#include "game/TimerIntervals.h"
#include "learning/LookAhead.h"
#include "platform/Assert.h"
#include "search/BoardRules.h"

namespace tholex {

void Game::PersonMove(int column) {
    // Only the seven column buttons call this, and a disabled button cannot
    // be clicked; any other column is no button.
    if (!controls_.ColumnsEnabled() || column < 0 || column >= kColumns) return;
    PositionRecord& board = state_.Board;
    LearningPlayer& machine = state_.MachineSide;
    // The landing row's probe already writes the board's column field: a
    // take-back returns to the board as it was before it.
    const PositionRecord untouched = board;
    const int row = DropRow(board, column);
    if (row < 0) {
        // A full column: after a game it repeats the result, during a game
        // it is ignored.
        state_.LastWinner = FindWinner(board);
        if (state_.LastWinner == EnemyToken(machine)) {
            controls_.DisableColumns();
            controls_.SetInfo(Message::PersonHasWon);
        } else if (state_.LastWinner == OwnToken(machine)) {
            controls_.DisableColumns();
            controls_.SetInfo(Message::MachineHasWon);
        } else if (BoardFull(board)) {
            controls_.DisableColumns();
            controls_.SetInfo(Message::DrawOnClick);
        }
        return;
    }
    RememberBeforePersonToken(untouched);
    results_->PersonPlayed();
    // The trainer records nothing of the person's moves.
    RecordOpponentMove(machine, board, column);
    controls_.SetInfo(Message::Empty);
    board.cells[CellIndex(row, column)] = kPersonToken;
    THOLEX_ASSERT(IsSoundBoard(board));
    DrawMoveToken(Player::Person, kPersonToken, row, column);
    state_.LastWinner = FindWinner(board);
    CountIfFinished();
    if (!BoardFull(board) && state_.LastWinner != kPersonToken &&
        state_.LastWinner != kMachineToken) {
        MachineMove();
        return;
    }
    if (state_.LastWinner == kPersonToken) {
        controls_.DisableColumns();
        ++state_.PersonScore;
        controls_.SetText(TextBox::Joueur, std::to_string(state_.PersonScore));
        controls_.SetInfo(Message::PersonWon);
    }
    // A draw made by the person's token is announced by the next request.
}

void Game::MachineMove() {
    SideMove(SideId::Machine);
}

void Game::TrainerMove() {
    SideMove(SideId::Trainer);
}

void Game::SideMove(SideId mover) {
    const bool machine = mover == SideId::Machine;
    LearningPlayer& side = machine ? state_.MachineSide : state_.TrainerSide;
    PositionRecord& board = state_.Board;
    if (state_.LastWinner == kEmpty && !BoardFull(board)) {
        // The trainer's token is a '#' like the person's: it can be taken
        // back.
        if (!machine) RememberBeforePersonToken(board);
        controls_.DisableColumns();
        LookAhead& lookAhead =
            lookAhead_[static_cast<std::size_t>(machine ? SideId::Machine : SideId::Trainer)];
        // The trainer's move right after a hint plays the hinted column: the
        // hint made this very choice already, with the same draws.
        const std::optional<Landing> hinted = machine ? std::nullopt : TakeHintedLanding(side);
        const Landing landing = hinted ? *hinted : LandingFor(side, board, random_, lookAhead);
        if (landing.row < 0) return;  // unreachable: the board has room
        RecordOwnMove(side, board, landing.column);
        // The other side learns this move only in autoplay, while the timer
        // that moves this side runs.
        if (controls_.TimerRunning(machine ? TimerId::MachineMove : TimerId::TrainerMove)) {
            RecordOpponentMove(machine ? state_.TrainerSide : state_.MachineSide, board,
                               landing.column);
        }
        const char token = static_cast<char>(OwnToken(side));
        board.cells[CellIndex(landing.row, landing.column)] = token;
        THOLEX_ASSERT(IsSoundBoard(board));
        DrawMoveToken(machine ? Player::Machine : Player::Trainer, token, landing.row,
                      landing.column);
        state_.LastWinner = FindWinner(board);
        CountIfFinished();
        if (state_.LastWinner == OwnToken(side)) {
            controls_.DisableColumns();
            int& score = machine ? state_.MachineScore : state_.TrainerScore;
            ++score;
            controls_.SetText(machine ? TextBox::Ordi : TextBox::Scorecli, std::to_string(score));
            controls_.SetInfo(machine ? Message::MachineWon : Message::TrainerWon);
        } else {
            // Also when the token has just filled the board: the next request
            // announces the draw. After the trainer's move the machine does
            // not answer by itself.
            controls_.SetInfo(machine ? Message::YourMove : Message::MyMove);
            controls_.EnableColumns();
        }
        return;
    }
    // The game is over. A won game is announced as the machine sees it,
    // whichever side was asked to move.
    state_.LastWinner = FindWinner(board);
    if (state_.LastWinner == kPersonToken || state_.LastWinner == kMachineToken) {
        controls_.DisableColumns();
        controls_.SetInfo(state_.LastWinner == kPersonToken ? Message::PersonHasWon
                                                            : Message::MachineHasWon);
    } else if (BoardFull(board)) {
        controls_.DisableColumns();
        controls_.SetInfo(Message::DrawOnRequest);
    }
}

void Game::NewGame() {
    ClearHint();
    takeBack_.clear();
    results_->GameStarted(controls_.Checked(CheckBox::Autoformation));
    controls_.SetText(TextBox::Vecu, std::to_string(ExperienceCount(state_.MachineSide)));
    controls_.SetText(TextBox::Vecu2, std::to_string(ExperienceCount(state_.TrainerSide)));
    controls_.SetInfo(Message::Empty);
    view_->EraseBoardArea();
    ClearBoard(state_.Board);
    THOLEX_ASSERT(IsSoundBoard(state_.Board));
    view_->DrawGrid(config_.GridPicture);
    view_->DrawTokens(state_.Board, config_.MachineTokenPicture, config_.PlayerTokenPicture);
    controls_.EnableColumns();
    // The game that was on the board is dropped without learning.
    ClearHistory(state_.MachineSide);
    ClearHistory(state_.TrainerSide);
    played_.clear();
    state_.MachineToMove = MachineStarts() ? 1 : 0;
    if (state_.MachineToMove != 0) {
        MachineMove();
        state_.MachineToMove = 0;
    }
}

void Game::ResetScores() {
    controls_.SetText(TextBox::Ordi, "0");
    controls_.SetText(TextBox::Joueur, "0");
    controls_.SetText(TextBox::Scorecli, "0");
    state_.TrainerScore = 0;
    state_.PersonScore = 0;
    state_.MachineScore = 0;
}

void Game::SetTimerIntervalsFromTemporisation() {
    controls_.SetTimerInterval(TimerId::TrainerMove, config_.Temporisation);
    controls_.SetTimerInterval(TimerId::MachineMove, ScaledInterval(config_.Temporisation, 2));
    controls_.SetTimerInterval(TimerId::AutoReset, ScaledInterval(config_.Temporisation, 3));
}

void Game::RunTimersAsBoxesSay() {
    SetTimerIntervalsFromTemporisation();
    const bool autoplay = controls_.Checked(CheckBox::Autoformation);
    const auto run = [this](TimerId timer, bool running) {
        if (running) {
            controls_.StartTimer(timer);
        } else {
            controls_.StopTimer(timer);
        }
    };
    run(TimerId::TrainerMove, autoplay);
    run(TimerId::MachineMove, autoplay);
    run(TimerId::AutoReset, autoplay || controls_.Checked(CheckBox::Autoraz));
}

void Game::TemporisationBarMoved() {
    // Any move of the bar ends autoplay, whoever moved it; leaving it saves
    // both experience files. Autoreset is not autoplay: it keeps running.
    controls_.StopTimer(TimerId::TrainerMove);
    controls_.StopTimer(TimerId::MachineMove);
    controls_.StopTimer(TimerId::AutoReset);
    SetChecked(CheckBox::Autoformation, false);
    RunTimersAsBoxesSay();
}

void Game::SaveBothExperiences() {
    SaveSideExperience(SideId::Machine);
    SaveSideExperience(SideId::Trainer);
}

void Game::AutoplayToggled() {
    if (controls_.Checked(CheckBox::Autoformation)) {
        // A game that autoplay touched is not the person's.
        results_->AutoplayStarted();
        controls_.StopTimer(TimerId::TrainerMove);
        controls_.StopTimer(TimerId::MachineMove);
        controls_.StopTimer(TimerId::AutoReset);
        SetTimerIntervalsFromTemporisation();
        controls_.StartTimer(TimerId::TrainerMove);
        controls_.StartTimer(TimerId::MachineMove);
        // Finished games are replaced in autoplay whether autoreset is
        // ticked or not.
        controls_.StartTimer(TimerId::AutoReset);
        return;
    }
    // Leaving autoplay is an operation of its own: a save that fails is told
    // when it ends (or with the operation that left autoplay).
    const Operation operation(*this);
    controls_.StopTimer(TimerId::TrainerMove);
    controls_.StopTimer(TimerId::MachineMove);
    SaveBothExperiences();
    if (controls_.Checked(CheckBox::Autoraz)) {
        controls_.StartTimer(TimerId::AutoReset);
    } else {
        controls_.StopTimer(TimerId::AutoReset);
    }
}

void Game::AutoResetToggled() {
    UpdateAutoResetTimer();
}

// A tick of a stopped timer (one the window had already queued when the
// timer stopped) is dropped, as a stopped timer never ticks.

void Game::OnTrainerTick() {
    if (!controls_.TimerRunning(TimerId::TrainerMove)) return;
    if (controls_.ColumnsEnabled() && state_.MachineToMove == 0) {
        TrainerMove();
        state_.MachineToMove = 1;
    }
}

void Game::OnMachineTick() {
    if (!controls_.TimerRunning(TimerId::MachineMove)) return;
    if (controls_.ColumnsEnabled() && state_.MachineToMove != 0) {
        MachineMove();
        state_.MachineToMove = 0;
    }
}

void Game::OnAutoResetTick() {
    if (!controls_.TimerRunning(TimerId::AutoReset)) return;
    if (state_.LastWinner == kPersonToken || state_.LastWinner == kMachineToken ||
        BoardFull(state_.Board)) {
        NewGame();
    }
}

}  // namespace tholex

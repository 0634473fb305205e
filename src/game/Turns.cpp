// The moves of the person, the machine and the trainer, the new game, the
// scores and autoplay.

#include <cstdint>
#include <string>

#include "game/Board.h"
#include "game/Game.h"
#include "game/TimerIntervals.h"
#include "learning/ExperienceFile.h"
#include "learning/LookAhead.h"
#include "learning/MoveChoice.h"
#include "learning/Tactics.h"
#include "platform/Assert.h"
#include "search/BoardRules.h"

namespace tholex {

namespace {

// How many times a side's choice is asked for a column with room before the
// table gives up on it. A base built by learning always offers a column with
// room, and every random column has room with a chance of at least 1 in 7, so
// a healthy side never comes near this; only a damaged experience file (whose
// entries all name full columns, with improvisation off) could make the
// choice repeat a full column forever.
constexpr int kChoiceAttempts = 1000;

// The leftmost column with room, -1 on a full board.
int LeftmostPlayableColumn(const PositionRecord& board) {
    for (int c = 0; c < kColumns; ++c) {
        if (LandingRow(board, c) >= 0) return c;
    }
    return -1;
}

// The column the side plays on a board that has room, and its landing row:
// the winning column (massacre), else the blocking column (anti_enemi_lines),
// else its choice asked again until it names a column with room. It only
// probes the board: the move's own record stores the column played.
using Landing = Game::Landing;

Landing ChooseLanding(const LearningPlayer& side, const PositionRecord& board, RandomSource& random,
                      LookAhead& lookAhead) {
    // A side that looks ahead or proves replaces the steps below with the
    // search's verdicts on them; it always names a column with room, but for
    // a side that only proves and could not.
    if (LookAheadDepth(side) > 0 || ProvesMoves(side)) {
        const std::int32_t searched = lookAhead.ChooseColumn(side, board, random);
        if (searched >= 0) return {searched, LandingRow(board, searched)};
    }
    lookAhead.NoteMoveWithoutSearch();
    std::int32_t c = -1;
    if (Massacre(side) != 0) c = FindWinningColumn(static_cast<char>(OwnToken(side)), board);
    if (c < 0 && AntiEnemiLines(side) != 0) {
        c = FindWinningColumn(static_cast<char>(EnemyToken(side)), board);
    }
    if (c >= 0) {
        const int row = LandingRow(board, c);
        if (row >= 0) return {c, row};
    }
    for (int attempt = 0; attempt < kChoiceAttempts; ++attempt) {
        c = ChooseMove(side, board, random);
        const int row = LandingRow(board, c);
        if (row >= 0) return {c, row};
    }
    c = LeftmostPlayableColumn(board);
    return {c, c >= 0 ? LandingRow(board, c) : -1};
}

}  // namespace

Game::Landing Game::LandingFor(const LearningPlayer& side, const PositionRecord& board,
                               RandomSource& random, LookAhead& lookAhead) {
    return ChooseLanding(side, board, random, lookAhead);
}

void Game::PersonMove(int column) {
    // Only the seven column buttons call this, and a disabled button cannot
    // be clicked; any other column is no button.
    if (!ColumnsEnabled() || column < 0 || column >= kColumns) return;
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
            DisableColumns();
            SetInfo(Message::PersonHasWon);
        } else if (state_.LastWinner == OwnToken(machine)) {
            DisableColumns();
            SetInfo(Message::MachineHasWon);
        } else if (BoardFull(board)) {
            DisableColumns();
            SetInfo(Message::DrawOnClick);
        }
        return;
    }
    RememberBeforePersonToken(untouched);
    personPlayed_ = true;
    // The trainer records nothing of the person's moves.
    RecordOpponentMove(machine, board, column);
    SetInfo(Message::Empty);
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
        DisableColumns();
        ++state_.PersonScore;
        SetText(TextBox::Joueur, std::to_string(state_.PersonScore));
        SetInfo(Message::PersonWon);
    }
    // A draw made by the person's token is announced by the next request.
}

void Game::MachineMove() {
    SideMove(Mover::Machine);
}

void Game::TrainerMove() {
    SideMove(Mover::Trainer);
}

void Game::SideMove(Mover mover) {
    const bool machine = mover == Mover::Machine;
    LearningPlayer& side = machine ? state_.MachineSide : state_.TrainerSide;
    PositionRecord& board = state_.Board;
    if (state_.LastWinner == kEmpty && !BoardFull(board)) {
        // The trainer's token is a '#' like the person's: it can be taken
        // back.
        if (!machine) RememberBeforePersonToken(board);
        DisableColumns();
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
        if (TimerRunning(machine ? TimerId::MachineMove : TimerId::TrainerMove)) {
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
            DisableColumns();
            int& score = machine ? state_.MachineScore : state_.TrainerScore;
            ++score;
            SetText(machine ? TextBox::Ordi : TextBox::Scorecli, std::to_string(score));
            SetInfo(machine ? Message::MachineWon : Message::TrainerWon);
        } else {
            // Also when the token has just filled the board: the next request
            // announces the draw. After the trainer's move the machine does
            // not answer by itself.
            SetInfo(machine ? Message::YourMove : Message::MyMove);
            EnableColumns();
        }
        return;
    }
    // The game is over. A won game is announced as the machine sees it,
    // whichever side was asked to move.
    state_.LastWinner = FindWinner(board);
    if (state_.LastWinner == kPersonToken || state_.LastWinner == kMachineToken) {
        DisableColumns();
        SetInfo(state_.LastWinner == kPersonToken ? Message::PersonHasWon : Message::MachineHasWon);
    } else if (BoardFull(board)) {
        DisableColumns();
        SetInfo(Message::DrawOnRequest);
    }
}

void Game::NewGame() {
    ClearHint();
    takeBack_.clear();
    personPlayed_ = false;
    autoplayDuringGame_ = Checked(CheckBox::Autoformation);
    gameCounted_ = false;
    SetText(TextBox::Vecu, std::to_string(ExperienceCount(state_.MachineSide)));
    SetText(TextBox::Vecu2, std::to_string(ExperienceCount(state_.TrainerSide)));
    SetInfo(Message::Empty);
    view_->EraseBoardArea();
    ClearBoard(state_.Board);
    THOLEX_ASSERT(IsSoundBoard(state_.Board));
    view_->DrawGrid(config_.GridPicture);
    view_->DrawTokens(state_.Board, config_.MachineTokenPicture, config_.PlayerTokenPicture);
    EnableColumns();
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
    SetText(TextBox::Ordi, "0");
    SetText(TextBox::Joueur, "0");
    SetText(TextBox::Scorecli, "0");
    state_.TrainerScore = 0;
    state_.PersonScore = 0;
    state_.MachineScore = 0;
}

void Game::SetTimerIntervalsFromTemporisation() {
    SetTimerInterval(TimerId::TrainerMove, config_.Temporisation);
    SetTimerInterval(TimerId::MachineMove, ScaledInterval(config_.Temporisation, 2));
    SetTimerInterval(TimerId::AutoReset, ScaledInterval(config_.Temporisation, 3));
}

void Game::RunTimersAsBoxesSay() {
    SetTimerIntervalsFromTemporisation();
    const bool autoplay = Checked(CheckBox::Autoformation);
    const auto run = [this](TimerId timer, bool running) {
        if (running) {
            StartTimer(timer);
        } else {
            StopTimer(timer);
        }
    };
    run(TimerId::TrainerMove, autoplay);
    run(TimerId::MachineMove, autoplay);
    run(TimerId::AutoReset, autoplay || Checked(CheckBox::Autoraz));
}

void Game::TemporisationBarMoved() {
    // Any move of the bar ends autoplay, whoever moved it; leaving it saves
    // both experience files. Autoreset is not autoplay: it keeps running.
    StopTimer(TimerId::TrainerMove);
    StopTimer(TimerId::MachineMove);
    StopTimer(TimerId::AutoReset);
    SetChecked(CheckBox::Autoformation, false);
    RunTimersAsBoxesSay();
}

void Game::SaveBothExperiences() {
    SaveSideExperience(SideId::Machine);
    SaveSideExperience(SideId::Trainer);
}

void Game::AutoplayToggled() {
    if (Checked(CheckBox::Autoformation)) {
        // A game that autoplay touched is not the person's.
        autoplayDuringGame_ = true;
        StopTimer(TimerId::TrainerMove);
        StopTimer(TimerId::MachineMove);
        StopTimer(TimerId::AutoReset);
        SetTimerIntervalsFromTemporisation();
        StartTimer(TimerId::TrainerMove);
        StartTimer(TimerId::MachineMove);
        // Finished games are replaced in autoplay whether autoreset is
        // ticked or not.
        StartTimer(TimerId::AutoReset);
        return;
    }
    // Leaving autoplay is an operation of its own: a save that fails is told
    // when it ends (or with the operation that left autoplay).
    const Operation operation(*this);
    StopTimer(TimerId::TrainerMove);
    StopTimer(TimerId::MachineMove);
    SaveBothExperiences();
    if (Checked(CheckBox::Autoraz)) {
        StartTimer(TimerId::AutoReset);
    } else {
        StopTimer(TimerId::AutoReset);
    }
}

void Game::AutoResetToggled() {
    UpdateAutoResetTimer();
}

// A tick of a stopped timer (one the window had already queued when the
// timer stopped) is dropped, as a stopped timer never ticks.

void Game::OnTrainerTick() {
    if (!TimerRunning(TimerId::TrainerMove)) return;
    if (ColumnsEnabled() && state_.MachineToMove == 0) {
        TrainerMove();
        state_.MachineToMove = 1;
    }
}

void Game::OnMachineTick() {
    if (!TimerRunning(TimerId::MachineMove)) return;
    if (ColumnsEnabled() && state_.MachineToMove != 0) {
        MachineMove();
        state_.MachineToMove = 0;
    }
}

void Game::OnAutoResetTick() {
    if (!TimerRunning(TimerId::AutoReset)) return;
    if (state_.LastWinner == kPersonToken || state_.LastWinner == kMachineToken ||
        BoardFull(state_.Board)) {
        NewGame();
    }
}

}  // namespace tholex

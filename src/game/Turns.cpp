// The moves of the person, the machine and the trainer, the new game, the
// scores and autoplay.

#include <cstdint>
#include <string>

#include "game/Board.h"
#include "game/Game.h"
#include "game/TimerIntervals.h"
#include "learning/Tactics.h"
#include "learning/ExperienceFile.h"
#include "learning/MoveChoice.h"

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
int LeftmostPlayableColumn(PositionRecord& board) {
    for (int c = 0; c < kColumns; ++c) {
        if (DropRow(board, c) >= 0) return c;
    }
    return -1;
}

// The column the side plays on a board that has room, and its landing row:
// the winning column (massacre), else the blocking column (anti_enemi_lines),
// else its choice asked again until it names a column with room.
struct Landing {
    int column;
    int row;
};

Landing ChooseLanding(LearningPlayer& side, PositionRecord& board, RandomSource& random) {
    std::int32_t c = -1;
    if (Massacre(side) != 0) c = FindWinningColumn(static_cast<char>(OwnToken(side)), board);
    if (c < 0 && AntiEnemiLines(side) != 0) {
        c = FindWinningColumn(static_cast<char>(EnemyToken(side)), board);
    }
    if (c >= 0) {
        const int row = DropRow(board, c);
        if (row >= 0) return {c, row};
    }
    for (int attempt = 0; attempt < kChoiceAttempts; ++attempt) {
        c = ChooseMove(side, board, random);
        const int row = DropRow(board, c);
        if (row >= 0) return {c, row};
    }
    c = LeftmostPlayableColumn(board);
    return {c, c >= 0 ? DropRow(board, c) : -1};
}

const std::string& TokenPicture(const ConfigState& config, char token) {
    return token == kPersonToken ? config.PlayerTokenPicture : config.MachineTokenPicture;
}

}  // namespace

void Game::PersonMove(int column) {
    // Only the seven column buttons call this, and a disabled button cannot
    // be clicked; any other column is no button.
    if (!ColumnsEnabled() || column < 0 || column >= kColumns) return;
    PositionRecord& board = state.Board;
    LearningPlayer& machine = state.MachineSide;
    const int row = DropRow(board, column);
    if (row < 0) {
        // A full column: after a game it repeats the result, during a game
        // it is ignored.
        state.LastWinner = FindWinner(board);
        if (state.LastWinner == EnemyToken(machine)) {
            DisableColumns();
            SetText(TextBox::Info, "Tu as gagné!");
        } else if (state.LastWinner == OwnToken(machine)) {
            DisableColumns();
            SetText(TextBox::Info, "J'ai gagné!");
        } else if (BoardFull(board)) {
            DisableColumns();
            SetText(TextBox::Info, "nous sommes à égalité");
        }
        return;
    }
    // The trainer records nothing of the person's moves.
    RecordOpponentMove(machine, board, column);
    SetText(TextBox::Info, "");
    board.cells[CellIndex(row, column)] = kPersonToken;
    view_->DrawToken(kPersonToken, row, column, TokenPicture(config, kPersonToken));
    state.LastWinner = FindWinner(board);
    if (!BoardFull(board) && state.LastWinner != kPersonToken &&
        state.LastWinner != kMachineToken) {
        MachineMove();
        return;
    }
    if (state.LastWinner == kPersonToken) {
        DisableColumns();
        ++state.PersonScore;
        SetText(TextBox::Joueur, std::to_string(state.PersonScore));
        SetText(TextBox::Info, "tu as gagné!");
    }
    // A draw made by the person's token is announced by the next request.
}

void Game::MachineMove() { SideMove(Mover::Machine); }

void Game::TrainerMove() { SideMove(Mover::Trainer); }

void Game::SideMove(Mover mover) {
    const bool machine = mover == Mover::Machine;
    LearningPlayer& side = machine ? state.MachineSide : state.TrainerSide;
    PositionRecord& board = state.Board;
    if (state.LastWinner == kEmpty && !BoardFull(board)) {
        DisableColumns();
        const Landing landing = ChooseLanding(side, board, random);
        if (landing.row < 0) return;  // unreachable: the board has room
        RecordOwnMove(side, board, landing.column);
        // The other side learns this move only in autoplay, while the timer
        // that moves this side runs.
        if (TimerRunning(machine ? TimerId::MachineMove : TimerId::TrainerMove)) {
            RecordOpponentMove(machine ? state.TrainerSide : state.MachineSide, board,
                               landing.column);
        }
        const char token = static_cast<char>(OwnToken(side));
        board.cells[CellIndex(landing.row, landing.column)] = token;
        view_->DrawToken(token, landing.row, landing.column, TokenPicture(config, token));
        state.LastWinner = FindWinner(board);
        if (state.LastWinner == OwnToken(side)) {
            DisableColumns();
            int& score = machine ? state.MachineScore : state.TrainerScore;
            ++score;
            SetText(machine ? TextBox::Ordi : TextBox::Scorecli, std::to_string(score));
            SetText(TextBox::Info, machine ? "j'ai gagné" : "il a gagné");
        } else {
            // Also when the token has just filled the board: the next request
            // announces the draw. After the trainer's move the machine does
            // not answer by itself.
            SetText(TextBox::Info, machine ? "à toi de jouer" : "à moi de jouer");
            EnableColumns();
        }
        return;
    }
    // The game is over. A won game is announced as the machine sees it,
    // whichever side was asked to move.
    state.LastWinner = FindWinner(board);
    if (state.LastWinner == kPersonToken || state.LastWinner == kMachineToken) {
        DisableColumns();
        SetText(TextBox::Info, state.LastWinner == kPersonToken ? "Tu as gagné!" : "J'ai gagné!");
    } else if (BoardFull(board)) {
        DisableColumns();
        SetText(TextBox::Info, "mous sommes à égalitéeu!");
    }
}

void Game::NewGame() {
    SetText(TextBox::Vecu, std::to_string(ExperienceCount(state.MachineSide)));
    SetText(TextBox::Vecu2, std::to_string(ExperienceCount(state.TrainerSide)));
    SetText(TextBox::Info, "");
    view_->EraseBoardArea();
    ClearBoard(state.Board);
    view_->DrawGrid(config.GridPicture);
    view_->DrawTokens(state.Board, config.MachineTokenPicture, config.PlayerTokenPicture);
    EnableColumns();
    // The game that was on the board is dropped without learning.
    ClearHistory(state.MachineSide);
    ClearHistory(state.TrainerSide);
    state.MachineToMove = MachineStarts() ? 1 : 0;
    if (state.MachineToMove != 0) {
        MachineMove();
        state.MachineToMove = 0;
    }
}

void Game::ResetScores() {
    SetText(TextBox::Ordi, "0");
    SetText(TextBox::Joueur, "0");
    SetText(TextBox::Scorecli, "0");
    state.TrainerScore = 0;
    state.PersonScore = 0;
    state.MachineScore = 0;
}

void Game::SetTimerIntervalsFromTemporisation() {
    SetTimerInterval(TimerId::TrainerMove, config.Temporisation);
    SetTimerInterval(TimerId::MachineMove, ScaledInterval(config.Temporisation, 2));
    SetTimerInterval(TimerId::AutoReset, ScaledInterval(config.Temporisation, 3));
}

void Game::SaveBothExperiences() {
    SaveExperience(state.MachineSide, ExperienceFileName(state.MachineSide));
    SaveExperience(state.TrainerSide, ExperienceFileName(state.TrainerSide));
}

void Game::AutoplayToggled() {
    if (Checked(CheckBox::Autoformation)) {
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
    if (ColumnsEnabled() && state.MachineToMove == 0) {
        TrainerMove();
        state.MachineToMove = 1;
    }
}

void Game::OnMachineTick() {
    if (!TimerRunning(TimerId::MachineMove)) return;
    if (ColumnsEnabled() && state.MachineToMove != 0) {
        MachineMove();
        state.MachineToMove = 0;
    }
}

void Game::OnAutoResetTick() {
    if (!TimerRunning(TimerId::AutoReset)) return;
    if (state.LastWinner == kPersonToken || state.LastWinner == kMachineToken ||
        BoardFull(state.Board)) {
        NewGame();
    }
}

}  // namespace tholex

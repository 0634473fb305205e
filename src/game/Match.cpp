#include "game/Match.h"

#include <string>

#include "config/GlobalConfig.h"
#include "game/Board.h"
#include "game/ExperienceService.h"
#include "game/Landing.h"
#include "game/OpeningBook.h"
#include "game/PersonResults.h"
#include "learning/Learning.h"
#include "platform/Assert.h"
#include "search/BoardRules.h"

namespace tholex {

Match::Match(TableView* view, TableControls& controls, const ConfigState& config,
             const std::string& startFolder)
    : view_(view),
      controls_(controls),
      config_(config),
      results_(std::make_unique<PersonResults>(view, startFolder)) {}

Match::~Match() = default;

void Match::SetView(TableView* view) {
    view_ = view;
    results_->SetView(view);
}

void Match::ReportFilesTo(ExperienceService& files) {
    files_ = &files;
    sides_.ReportFilesTo(files);
}

char Match::FindWinner(PositionRecord& board) {
    const char result = ScanLines(board, [this](int r1, int c1, int r2, int c2) {
        view_->FlashLine(r1, c1, r2, c2, config_.FlashPicture);
    });
    if (result != kMachineToken && result != kPersonToken) return kEmpty;
    for (const SideId side : {SideId::Machine, SideId::Trainer}) {
        LearningPlayer& player = side == SideId::Machine ? state_.MachineSide : state_.TrainerSide;
        if (Apprentissage(player) == 0) continue;
        if (!LearnGame(player, result)) {
            files_->AddFileProblem(
                {ExperienceFileName(player), "out of memory: this game was not learned"}, true);
        }
        files_->WarnNearBound(side);
    }
    return result;
}

void Match::TakeStartDefaults() {
    ClearBoard(state_.Board);
    sides_.TakeStartDefaults();
}

bool Match::MachineStarts() {
    const bool machineStarts = MachineOpensNextGame(config_.WhoStarts, state_.LastWinner, random_);
    state_.LastWinner = kEmpty;
    return machineStarts;
}

void Match::PersonMove(int column) {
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
    moves_.Remember(untouched, state_, controls_);
    results_->PersonPlayed(config_.LevelIndex);
    // The trainer records nothing of the person's moves.
    RecordOpponentMove(machine, board, column);
    controls_.SetInfo(Message::Empty);
    board.cells[CellIndex(row, column)] = kPersonToken;
    THOLEX_ASSERT(IsSoundBoard(board));
    DrawMoveToken(Mover::Person, kPersonToken, row, column);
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

void Match::SideMove(SideId mover) {
    const bool machine = mover == SideId::Machine;
    LearningPlayer& side = machine ? state_.MachineSide : state_.TrainerSide;
    PositionRecord& board = state_.Board;
    if (state_.LastWinner == kEmpty && !BoardFull(board)) {
        // The trainer's token is a '#' like the person's: it can be taken
        // back.
        if (!machine) moves_.Remember(board, state_, controls_);
        controls_.DisableColumns();
        LookAhead& lookAhead = sides_.MutableLookAhead(machine ? SideId::Machine : SideId::Trainer);
        // The trainer's move right after a hint plays the hinted column: the
        // hint made this very choice already, with the same draws.
        const std::optional<Landing> hinted =
            machine ? std::nullopt : moves_.TheHint().Take(state_.Board, side, random_);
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
        DrawMoveToken(machine ? Mover::Machine : Mover::Trainer, token, landing.row,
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

void Match::NewGame() {
    moves_.ClearHintAndTakeBack(*view_);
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
    moves_.ClearMoves();
    state_.MachineToMove = MachineStarts() ? 1 : 0;
    if (state_.MachineToMove != 0) {
        MachineMove();
        state_.MachineToMove = 0;
    }
}

void Match::ResetScores() {
    controls_.SetText(TextBox::Ordi, "0");
    controls_.SetText(TextBox::Joueur, "0");
    controls_.SetText(TextBox::Scorecli, "0");
    state_.TrainerScore = 0;
    state_.PersonScore = 0;
    state_.MachineScore = 0;
}

void Match::Tick(TimerId timer) {
    // A tick of a stopped timer (one the window had already queued when the
    // timer stopped) is dropped, as a stopped timer never ticks.
    if (!controls_.TimerRunning(timer)) return;
    switch (timer) {
        case TimerId::TrainerMove:
            if (controls_.ColumnsEnabled() && state_.MachineToMove == 0) {
                TrainerMove();
                state_.MachineToMove = 1;
            }
            break;
        case TimerId::MachineMove:
            if (controls_.ColumnsEnabled() && state_.MachineToMove != 0) {
                MachineMove();
                state_.MachineToMove = 0;
            }
            break;
        case TimerId::AutoReset:
            if (state_.LastWinner == kPersonToken || state_.LastWinner == kMachineToken ||
                BoardFull(state_.Board)) {
                NewGame();
            }
            break;
    }
}

bool Match::CanTakeBack() const {
    // Never after a line was found: the sides have learnt that game. Nor in
    // autoplay, whose timers play on.
    return moves_.HasPoint() && state_.LastWinner == kEmpty && !BoardFull(state_.Board) &&
           !controls_.Checked(CheckBox::Autoformation);
}

bool Match::TakeBack() {
    if (!CanTakeBack()) return false;
    moves_.TakeBack(state_, controls_, config_, *view_);
    return true;
}

std::optional<int> Match::ShowHint() {
    if (state_.LastWinner != kEmpty || BoardFull(state_.Board)) {
        moves_.TheHint().Clear(*view_);
        return std::nullopt;
    }
    // The book where it is there; a hint proves without it.
    const search::Book& book = ProcessOpeningBook().Get();
    return moves_.TheHint().Make(state_.Board, state_.TrainerSide, random_,
                                 sides_.MutableLookAhead(SideId::Trainer),
                                 book.IsLoaded() ? &book : nullptr, *view_);
}

void Match::DrawMoveToken(Mover who, char token, int row, int column) {
    moves_.TokenDrawn(token, column, *view_);
    view_->DrawToken(
        token, row, column,
        token == kPersonToken ? config_.PlayerTokenPicture : config_.MachineTokenPicture);
    view_->TokenPlayed(who, row, column);
}

void Match::CountIfFinished() {
    results_->CountIfFinished(state_.LastWinner, BoardFull(state_.Board),
                              controls_.Checked(CheckBox::Autoformation), config_.LevelIndex);
}

void Match::DrawBoardOnShow() {
    view_->DrawTokens(state_.Board, config_.MachineTokenPicture, config_.PlayerTokenPicture);
    view_->DrawGrid(config_.GridPicture);
}

void Match::RepaintBoard() {
    view_->DrawGrid(config_.GridPicture);
    view_->DrawTokens(state_.Board, config_.MachineTokenPicture, config_.PlayerTokenPicture);
}

}  // namespace tholex

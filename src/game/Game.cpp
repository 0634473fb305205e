#include "game/Game.h"

#include <utility>

#include "config/Levels.h"
#include "game/Board.h"
#include "game/OpeningBook.h"
#include "learning/Learning.h"
#include "platform/Assert.h"
#include "search/BoardRules.h"

namespace tholex {

Game::Game(TableView* view) : view_(view != nullptr ? view : &nullView_) {
    // The controls as the main window's layout creates them.
    texts_[static_cast<int>(TextBox::Info)] = TextOf(Message::LayoutText);
    texts_[static_cast<int>(TextBox::Ordi)] = "0";
    texts_[static_cast<int>(TextBox::Joueur)] = "0";
    texts_[static_cast<int>(TextBox::Scorecli)] = "0";
    for (LookAhead& lookAhead : lookAhead_) lookAhead.SetBookSource([this] { return ProofBook(); });
}

const search::Book* Game::ProofBook() {
    OpeningBookLoader& loader = ProcessOpeningBook();
    const search::Book& book = loader.Get();
    std::string path;
    std::string reason;
    // Told as the table tells other files, after the operation under way (a
    // move) rather than in the middle of it.
    if (loader.TakeProblem(path, reason)) AddFileProblem({path, reason, true}, false);
    return &book;
}

void Game::SetView(TableView* view) {
    view_ = view != nullptr ? view : &nullView_;
}

// --- State ---

const LearningPlayer& Game::Side(SideId side) const {
    return side == SideId::Machine ? state_.MachineSide : state_.TrainerSide;
}

std::uint64_t Game::LastMoveNodes(SideId side) const {
    return lookAhead_[static_cast<std::size_t>(side)].LastNodes();
}

LearningPlayer& Game::MutableSide(SideId side) {
    return side == SideId::Machine ? state_.MachineSide : state_.TrainerSide;
}

void Game::SetSideParameters(SideId side, const PlayerParameters& parameters) {
    SetParameters(MutableSide(side), parameters);
}

void Game::SetSideExperienceFileName(SideId side, const std::string& path) {
    SetExperienceFileName(MutableSide(side), path);
}

void Game::ClearSideHistory(SideId side) {
    ClearHistory(MutableSide(side));
}

void Game::ResetSideExperience(SideId side) {
    ResetExperience(MutableSide(side));
}

void Game::SetSideLearning(SideId side, bool learns) {
    MutableSide(side).parameters.apprentissage = learns ? 1 : 0;
}

void Game::SetPicture(Picture picture, std::string path) {
    PicturePath(config_, picture) = std::move(path);
}

void Game::UseConfigFile(std::string path) {
    config_.ConfigFile = std::move(path);
}

void Game::SetWhoStarts(std::int32_t whoStarts) {
    config_.WhoStarts = whoStarts;
}

void Game::SetTemporisation(std::int32_t milliseconds) {
    if (config_.Temporisation == milliseconds) return;
    config_.Temporisation = milliseconds;
    // The boxes stay true: whatever they say runs on, at the new pace.
    RunTimersAsBoxesSay();
}

void Game::ForceLevel(std::optional<std::int32_t> levelIndex) {
    config_.ForcedLevel = levelIndex;
}

void Game::SetHighContrast(bool on) {
    config_.HighContrast = on;
    LevelFiles files = LevelFilesOf(config_.LevelIndex, on);
    config_.FlashPicture = std::move(files.flash);
    config_.GridPicture = std::move(files.grid);
    config_.MachineTokenPicture = std::move(files.machineToken);
    config_.PlayerTokenPicture = std::move(files.playerToken);
    // The tokens of the other look would show through the new grid.
    view_->EraseBoardArea();
    RepaintBoard();
}

// --- Controls ---

void Game::SetText(TextBox box, const std::string& text) {
    THOLEX_ASSERT(box != TextBox::Info);  // the status line shows messages
    std::string& current = texts_[static_cast<int>(box)];
    if (current == text) return;
    current = text;
    view_->ShowText(box, current);
}

void Game::SetInfo(Message message) {
    if (info_ == message) return;
    info_ = message;
    texts_[static_cast<int>(TextBox::Info)] = TextOf(message);
    view_->ShowInfo(message);
}

void Game::SetChecked(CheckBox box, bool checked) {
    bool& current = checked_[static_cast<int>(box)];
    if (current == checked) return;
    current = checked;
    view_->CheckBoxChanged(box, checked);
    // A change made by the program is reported exactly as a click would be.
    switch (box) {
        case CheckBox::Autoraz:
            AutoResetToggled();
            break;
        case CheckBox::Autoformation:
            AutoplayToggled();
            break;
    }
}

void Game::SelectLevelItem(int index) {
    // The radio group bounds what it is given: above the last item selects
    // the last one, below -1 means no selection.
    if (index > kLevelCount - 1) index = kLevelCount - 1;
    if (index < -1) index = -1;
    if (index == boxLevelIndex_) return;
    boxLevelIndex_ = index;
    view_->LevelIndexChanged(index);
    // Selecting an item is a click; clearing the selection is not.
    if (index >= 0) ChangeLevel();
}

void Game::StartTimer(TimerId timer) {
    TimerState& t = timers_[static_cast<int>(timer)];
    if (t.running) return;
    t.running = true;
    view_->TimerChanged(timer, t);
}

void Game::StopTimer(TimerId timer) {
    TimerState& t = timers_[static_cast<int>(timer)];
    if (!t.running) return;
    t.running = false;
    view_->TimerChanged(timer, t);
}

void Game::SetTimerInterval(TimerId timer, std::int32_t milliseconds) {
    TimerState& t = timers_[static_cast<int>(timer)];
    if (t.interval == milliseconds) return;
    t.interval = milliseconds;
    view_->TimerChanged(timer, t);
}

// --- Board rules that reach the window ---

namespace {

struct LineDirection {
    int dr;
    int dc;
};

// The five lines tested from a cell, in the order they are tested. A line
// rising to the right is met first at its upper end (down-left), where the
// scan stops, so the up-right test never finds a line of tokens.
constexpr LineDirection kLineDirections[] = {
    {1, 0},   // downwards
    {0, 1},   // to the right
    {1, 1},   // down and right
    {-1, 1},  // up and right
    {1, -1},  // down and left
};

}  // namespace

char Game::FindWinner(PositionRecord& board) {
    const BitBoard machine = TokenBits(kMachineToken, board);
    const BitBoard person = TokenBits(kPersonToken, board);
    // Most calls come after a move that made no line: without a line of
    // either token the scan could neither flash nor find a winner.
    if (!HasLine(machine) && !HasLine(person)) return kEmpty;
    // The cells in reading order; the first that starts a line of its token
    // gives the winner and ends the scan.
    char result = kEmpty;
    for (int r = 0; r < kRows && result == kEmpty; ++r) {
        for (int c = 0; c < kColumns && result == kEmpty; ++c) {
            const char v = board.cells[CellIndex(r, c)];
            if (v != kMachineToken && v != kPersonToken) continue;
            const BitBoard tokens = v == kMachineToken ? machine : person;
            // Every line of the cell is tested, so two lines that start at
            // the same cell are both flashed.
            for (const LineDirection& d : kLineDirections) {
                if (!HoldsLineFrom(tokens, r, c, d.dr, d.dc)) continue;
                result = v;
                view_->FlashLine(r, c, r + d.dr, c + d.dc, config_.FlashPicture);
            }
        }
    }
    if (result != kMachineToken && result != kPersonToken) return kEmpty;
    for (const SideId side : {SideId::Machine, SideId::Trainer}) {
        LearningPlayer& player = side == SideId::Machine ? state_.MachineSide : state_.TrainerSide;
        if (Apprentissage(player) == 0) continue;
        if (!LearnGame(player, result)) {
            AddFileProblem({ExperienceFileName(player), "out of memory: this game was not learned"},
                           true);
        }
        WarnNearBound(side);
    }
    return result;
}

void Game::DisableColumns() {
    if (!columnsEnabled_) return;
    columnsEnabled_ = false;
    view_->ColumnsEnabledChanged(false);
}

void Game::EnableColumns() {
    if (columnsEnabled_) return;
    columnsEnabled_ = true;
    view_->ColumnsEnabledChanged(true);
}

}  // namespace tholex

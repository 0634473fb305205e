#include "game/Game.h"

#include <utility>

#include "config/Levels.h"
#include "game/Board.h"
#include "game/ExperienceService.h"
#include "game/OpeningBook.h"
#include "game/PersonResults.h"
#include "learning/Learning.h"
#include "platform/Assert.h"
#include "search/BoardRules.h"

namespace tholex {

Game::Game(TableView* view)
    : view_(view != nullptr ? view : &nullView_),
      controls_(view_),
      files_(std::make_unique<ExperienceService>(view_, state_.MachineSide, state_.TrainerSide)),
      results_(std::make_unique<PersonResults>(view_, startFolder_)) {
    for (LookAhead& lookAhead : lookAhead_) lookAhead.SetBookSource([this] { return ProofBook(); });
}

Game::~Game() = default;

Game::Operation::Operation(Game& game) : files_(*game.files_) {
    files_.BeginOperation();
}

Game::Operation::~Operation() {
    files_.EndOperation();
}

const search::Book* Game::ProofBook() {
    OpeningBookLoader& loader = ProcessOpeningBook();
    const search::Book& book = loader.Get();
    std::string path;
    std::string reason;
    // Told as the table tells other files, after the operation under way (a
    // move) rather than in the middle of it.
    if (loader.TakeProblem(path, reason)) files_->AddFileProblem({path, reason, true}, false);
    return &book;
}

void Game::SetView(TableView* view) {
    view_ = view != nullptr ? view : &nullView_;
    controls_.SetView(view_);
    files_->SetView(view_);
    results_->SetView(view_);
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

void Game::SetChecked(CheckBox box, bool checked) {
    if (!controls_.SetChecked(box, checked)) return;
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
    if (!controls_.SelectLevelItem(index)) return;
    // Selecting an item is a click; clearing the selection is not.
    ChangeLevel();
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
    if (Apprentissage(state_.MachineSide) != 0) {
        LearnGame(state_.MachineSide, result);
        files_->WarnNearBound(SideId::Machine);
    }
    if (Apprentissage(state_.TrainerSide) != 0) {
        LearnGame(state_.TrainerSide, result);
        files_->WarnNearBound(SideId::Trainer);
    }
    return result;
}

}  // namespace tholex

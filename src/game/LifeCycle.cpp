// Creation, shut-down and the buttons that open the other windows.

#include <ctime>

#include "config/Config.h"
#include "config/GlobalConfig.h"
#include "game/Board.h"
#include "game/ExperienceService.h"
#include "game/Game.h"
#include "game/PersonResults.h"

namespace tholex {

void Game::Start(std::optional<std::uint32_t> seed) {
    const Operation operation(*this);
    experienceLoaded_ = false;
    ended_ = false;
    startFolder_ = CurrentDirectory();
    // Reading draws nothing and changes nothing: the results only show.
    results_->ReadStored();
    // The only seeding of the run: every random choice draws from here on.
    random_.Seed(seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr)));
    controls_.SetInfo(Message::Empty);
    TakeStartDefaults();
    LoadGlobalConfig();
    // The look chosen in an earlier run, for the level change below.
    config_.HighContrast = ReadHighContrast();
    // Selecting the stored level runs the level change once when it differs
    // from the selection; it is then applied directly once more. The games
    // these start are replaced below, once the experience is loaded.
    SelectLevelItem(config_.LevelIndex);
    ChangeLevel();
    // Each from the file its side names after the presets were read.
    files_->LoadSideExperience(SideId::Trainer);
    files_->LoadSideExperience(SideId::Machine);
    experienceLoaded_ = true;
    NewGame();
    UpdateAutoResetTimer();
}

void Game::TakeStartDefaults() {
    config_.WhoStarts = 2;
    config_.Temporisation = 250;
    ClearBoard(state_.Board);
    InitPlayer(state_.TrainerSide, kPersonToken, kMachineToken, "new.npc");
    InitPlayer(state_.MachineSide, kMachineToken, kPersonToken, "new.npm");
}

void Game::Quit() {
    EndRun(false);
}

void Game::CloseWindow() {
    // The autoreset timer stops too, so that no tick reaches a closed table.
    EndRun(true);
}

void Game::EndRun(bool stopAutoReset) {
    // A signal that arrives while the quit saves, or a close after a quit,
    // must not save a second time.
    if (ended_) return;
    ended_ = true;
    // The experience files that failed are told when this ends, before a
    // failed configuration write leaves as an exception.
    const Operation operation(*this);
    controls_.StopTimer(TimerId::TrainerMove);
    controls_.StopTimer(TimerId::MachineMove);
    if (stopAutoReset) controls_.StopTimer(TimerId::AutoReset);
    SaveBothExperiences();
    SaveGlobalConfig();
}

void Game::LeaveAutoplay() {
    controls_.StopTimer(TimerId::TrainerMove);
    controls_.StopTimer(TimerId::MachineMove);
    controls_.StopTimer(TimerId::AutoReset);
    // Each box whose state changes runs its handler; leaving autoplay saves
    // both experience files.
    SetChecked(CheckBox::Autoformation, false);
    SetChecked(CheckBox::Autoraz, false);
}

void Game::OpenSettings() {
    LeaveAutoplay();
    view_->ShowDialog(Dialog::Settings);
    SetTimerIntervalsFromTemporisation();
    // The game under way is abandoned, without learning.
    NewGame();
    UpdateAutoResetTimer();
}

void Game::OpenSkins() {
    LeaveAutoplay();
    view_->ShowDialog(Dialog::Skins);
    NewGame();
    UpdateAutoResetTimer();
}

void Game::ShowAbout() {
    view_->ShowDialog(Dialog::About);
}

void Game::DrawBoardOnShow() {
    view_->DrawTokens(state_.Board, config_.MachineTokenPicture, config_.PlayerTokenPicture);
    view_->DrawGrid(config_.GridPicture);
}

void Game::RepaintBoard() {
    view_->DrawGrid(config_.GridPicture);
    view_->DrawTokens(state_.Board, config_.MachineTokenPicture, config_.PlayerTokenPicture);
}

}  // namespace tholex

// The table's side of the configuration: it applies what the files hold, in
// the order the start-up, the level change and "load preset" need.

#include <string>

#include "config/GlobalConfig.h"
#include "config/Levels.h"
#include "game/ExperienceService.h"
#include "game/Game.h"
#include "game/TimerIntervals.h"
#include "learning/Presets.h"

namespace tholex {

void Game::ApplyStoredConfig(const StoredConfig& stored) {
    config_.LevelIndex = stored.levelIndex;
    config_.ConfigFile = stored.presetFile;
    const PresetOptions& options = stored.options;
    // Ticking the box runs its handler when its state changes, before the
    // temporisation is taken: the handler sets the reset timer from the
    // temporisation in force and, when it ends autoplay, saves both
    // experience files under the names in force before the sides' keys.
    SetChecked(CheckBox::Autoraz, options.autoreset != 0);
    SetTemporisation(options.values.Temporisation);
    TakePresetOptions(options, config_);
}

void Game::ReadSidePresets() {
    // A missing preset file leaves both sides as they were.
    ReadPreset(state_.MachineSide, config_.ConfigFile);
    ReadPreset(state_.TrainerSide, config_.ConfigFile);
}

void Game::LoadGlobalConfig() {
    ApplyStoredConfig(ReadStoredConfig(config_));
    ReadSidePresets();
}

void Game::SaveGlobalConfig() {
    // Each file is read once and written once.
    // The save always goes to the preset file of the current level, whatever
    // file was in use before.
    config_.ConfigFile = FromCurrentDirectory(LevelPresetSuffix(config_.LevelIndex));
    WriteStoredConfig(config_, controls_.Checked(CheckBox::Autoraz), state_.MachineSide,
                      state_.TrainerSide);
}

bool Game::MachineStarts() {
    const bool machineStarts = MachineOpensNextGame(config_.WhoStarts, state_.LastWinner, random_);
    state_.LastWinner = kEmpty;
    return machineStarts;
}

void Game::UpdateAutoResetTimer() {
    controls_.StopTimer(TimerId::AutoReset);
    controls_.SetTimerInterval(TimerId::AutoReset, ScaledInterval(config_.Temporisation, 3));
    if (controls_.Checked(CheckBox::Autoraz)) {
        controls_.StartTimer(TimerId::AutoReset);
        return;
    }
    // Without autoreset there is no autoplay either; unticking the box runs
    // its handler, which saves both experience files.
    controls_.StopTimer(TimerId::AutoReset);
    controls_.StopTimer(TimerId::MachineMove);
    controls_.StopTimer(TimerId::TrainerMove);
    SetChecked(CheckBox::Autoformation, false);
}

void Game::ChangeLevel() {
    const Operation operation(*this);
    const std::array<std::string, 2> names = files_->ExperienceNames();
    config_.LevelIndex = controls_.SelectedLevelItem();
    // The level always takes its folder's own pictures.
    // ... or, once chosen, the high-contrast look's.
    LevelFiles files = LevelFilesOf(config_.LevelIndex, HighContrast());
    config_.FlashPicture = std::move(files.flash);
    config_.GridPicture = std::move(files.grid);
    config_.MachineTokenPicture = std::move(files.machineToken);
    config_.PlayerTokenPicture = std::move(files.playerToken);
    config_.ConfigFile = std::move(files.preset);
    ReadSidePresets();
    // A side given another file saves its base to the file it came from and
    // loads the new one; inside start-up, before any base was loaded, the
    // names only change.
    if (experienceLoaded_) files_->FollowExperienceNames(names);
    NewGame();
    UpdateAutoResetTimer();
}

}  // namespace tholex

namespace tholex {

// --- Experience files, through the service ---

bool Game::SaveSideExperience(SideId side) {
    return files_->SaveSideExperience(side);
}

bool Game::SaveSideExperience(SideId side, SaveConsent consent) {
    return files_->SaveSideExperience(side, consent);
}

void Game::ChangeExperienceFile(SideId side, const std::string& path) {
    files_->ChangeExperienceFile(side, path);
}

void Game::LoadPresetFile(const std::string& path) {
    const Operation operation(*this);
    const std::array<std::string, 2> before = files_->ExperienceNames();
    const PresetOptions options = ReadPresetOptions(path, config_);
    // The box first, as at start-up: when it ends autoplay, both bases are
    // saved under the names in force before the preset's.
    SetChecked(CheckBox::Autoraz, options.autoreset != 0);
    TakePresetOptions(options, config_);
    config_.ConfigFile = path;
    ReadSidePresets();
    files_->FollowExperienceNames(before);
}

void Game::SavePresetFile(const std::string& path) const {
    WritePresetFile(path, config_, controls_.Checked(CheckBox::Autoraz), state_.MachineSide,
                    state_.TrainerSide);
}

}  // namespace tholex

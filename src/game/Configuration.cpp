// The table's side of the configuration: it applies what the files hold, in
// the order the start-up, the level change and "load preset" need.

#include <string>

#include "config/GlobalConfig.h"
#include "config/Levels.h"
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
    WriteStoredConfig(config_, Checked(CheckBox::Autoraz), state_.MachineSide, state_.TrainerSide);
}

bool Game::MachineStarts() {
    const bool machineStarts = MachineOpensNextGame(config_.WhoStarts, state_.LastWinner, random_);
    state_.LastWinner = kEmpty;
    return machineStarts;
}

void Game::UpdateAutoResetTimer() {
    StopTimer(TimerId::AutoReset);
    SetTimerInterval(TimerId::AutoReset, ScaledInterval(config_.Temporisation, 3));
    if (Checked(CheckBox::Autoraz)) {
        StartTimer(TimerId::AutoReset);
        return;
    }
    // Without autoreset there is no autoplay either; unticking the box runs
    // its handler, which saves both experience files.
    StopTimer(TimerId::AutoReset);
    StopTimer(TimerId::MachineMove);
    StopTimer(TimerId::TrainerMove);
    SetChecked(CheckBox::Autoformation, false);
}

void Game::ChangeLevel() {
    const Operation operation(*this);
    const std::array<std::string, 2> names = ExperienceNames();
    config_.LevelIndex = SelectedLevelItem();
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
    if (experienceLoaded_) FollowExperienceNames(names);
    NewGame();
    UpdateAutoResetTimer();
}

}  // namespace tholex

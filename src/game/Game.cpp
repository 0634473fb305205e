#include "game/Game.h"

#include <ctime>
#include <string>
#include <utility>

#include "config/GlobalConfig.h"
#include "config/Levels.h"
#include "game/ExperienceService.h"
#include "game/PersonResults.h"
#include "game/TimerIntervals.h"
#include "learning/ExperienceFile.h"
#include "learning/Presets.h"

namespace tholex {

Game::Game(TableView* view)
    : view_(view != nullptr ? view : &nullView_),
      controls_(view_),
      match_(view_, controls_, config_, startFolder_),
      files_(std::make_unique<ExperienceService>(view_, match_.MutableSide(SideId::Machine),
                                                 match_.MutableSide(SideId::Trainer))) {
    match_.ReportFilesTo(*files_);
}

Game::~Game() = default;

Game::Operation::Operation(Game& game) : files_(*game.files_) {
    files_.BeginOperation();
}

Game::Operation::~Operation() {
    files_.EndOperation();
}

void Game::SetView(TableView* view) {
    view_ = view != nullptr ? view : &nullView_;
    controls_.SetView(view_);
    match_.SetView(view_);
    files_->SetView(view_);
}

// --- The configuration ---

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
    match_.RepaintBoard();
}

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
    ReadPreset(match_.MutableSide(SideId::Machine), config_.ConfigFile);
    ReadPreset(match_.MutableSide(SideId::Trainer), config_.ConfigFile);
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
    WriteStoredConfig(config_, controls_.Checked(CheckBox::Autoraz), match_.State().MachineSide,
                      match_.State().TrainerSide);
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
    // The level takes its folder's own pictures, or the high-contrast look's
    // once the person chose it.
    LevelFiles files = LevelFilesOf(config_.LevelIndex, config_.HighContrast.value_or(false));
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
    match_.NewGame();
    UpdateAutoResetTimer();
}

// --- The controls' clicks and autoplay ---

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
    files_->SaveSideExperience(SideId::Machine);
    files_->SaveSideExperience(SideId::Trainer);
}

void Game::AutoplayToggled() {
    if (controls_.Checked(CheckBox::Autoformation)) {
        // A game that autoplay touched is not the person's.
        match_.Results().AutoplayStarted();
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

// --- Experience files and presets ---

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
    WritePresetFile(path, config_, controls_.Checked(CheckBox::Autoraz), match_.State().MachineSide,
                    match_.State().TrainerSide);
}

// --- Life cycle ---

void Game::Start(std::optional<std::uint32_t> seed) {
    const Operation operation(*this);
    experienceLoaded_ = false;
    ended_ = false;
    startFolder_ = CurrentDirectory();
    // Reading draws nothing and changes nothing: the results only show.
    match_.Results().ReadStored();
    // The only seeding of the run: every random choice draws from here on.
    match_.Seed(seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr)));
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
    match_.NewGame();
    UpdateAutoResetTimer();
}

void Game::TakeStartDefaults() {
    config_.WhoStarts = 2;
    config_.Temporisation = 250;
    match_.TakeStartDefaults();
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

void Game::Open(Dialog dialog) {
    if (dialog == Dialog::About) {
        view_->ShowDialog(Dialog::About);
        return;
    }
    LeaveAutoplay();
    view_->ShowDialog(dialog);
    // The game under way is abandoned, without learning.
    if (dialog == Dialog::Settings) SetTimerIntervalsFromTemporisation();
    match_.NewGame();
    UpdateAutoResetTimer();
}

}  // namespace tholex

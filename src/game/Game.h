#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/Config.h"
#include "config/GlobalConfig.h"
#include "game/Match.h"
#include "game/Sides.h"
#include "game/TableControls.h"
#include "game/TableView.h"

namespace tholex {

class ExperienceService;
enum class SaveConsent : std::uint8_t;

// The game table: the one object that holds the state of the run. It is the
// front of three parts, each owning its state: the match (board, turns,
// winner, take-back, hint, the person's results), the controls the window
// shows (texts, boxes, level item, timers), and the experience-file service
// (loads, saves, origins, what failed). The table itself holds the
// configuration and runs what ties the parts together: the click handlers of
// the boxes, the level change, autoplay, the start and the end of the run.
// The program creates one; each test creates a fresh one. It never includes
// the windowing toolkit: it speaks to the window through a TableView.
class Game {
  public:
    explicit Game(TableView* view = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void SetView(TableView* view);  // nullptr: show nothing

    // --- The parts ---

    const tholex::Match& Match() const { return match_; }
    tholex::Match& Match() { return match_; }
    const TableControls& Controls() const { return controls_; }
    const ExperienceService& Files() const { return *files_; }

    const ConfigState& Config() const { return config_; }
    // The current directory at start-up: where the file dialogs open.
    const std::string& StartFolder() const { return startFolder_; }

    // --- The controls' clicks ---

    // A real change of a box runs its click handler, exactly as a click.
    void SetChecked(CheckBox box, bool checked);
    // Clamps to -1..4; a real change to an item runs ChangeLevel.
    void SelectLevelItem(int index);
    // The settings dialog's temporisation bar moved (by the person or by the
    // program): autoplay stops and is unticked, and the timers then run as
    // the boxes say, so a ticked autoreset goes on replacing finished games.
    void TemporisationBarMoved();

    // --- Named writers of the configuration, for the dialogs and the tool ---

    // A picture of the skin; nothing tests that the file exists.
    void SetPicture(Picture picture, std::string path);
    // The preset file in use, as the settings dialog names it. The loads and
    // saves of the configuration take the current level's own preset again.
    void UseConfigFile(std::string path);
    void SetWhoStarts(std::int32_t whoStarts);
    // A new temporisation: the timers at once run as the boxes say, at the
    // new intervals.
    void SetTemporisation(std::int32_t milliseconds);
    // The level LoadGlobalConfig takes in place of the stored one; none: the
    // stored one.
    void ForceLevel(std::optional<std::int32_t> levelIndex);
    // Chooses the high-contrast look (or the level's own pictures again):
    // the four pictures change at once and the board is drawn again with
    // them; the choice is kept in the global file from the next save on.
    void SetHighContrast(bool on);

    // --- Experience files and presets (see ExperienceService) ---

    // Saves the side's base under its name; true when the file now holds it.
    bool SaveSideExperience(SideId side, SaveConsent consent);
    // "load": see ExperienceService::ChangeExperienceFile.
    void ChangeExperienceFile(SideId side, const std::string& path);
    // "load preset": the options, the pictures and both sides' sections from
    // the file, which becomes the file in use; a side whose experience file
    // name changed first saves its base to its previous file, then loads the
    // new one. The autoreset box is set first, as at start-up.
    void LoadPresetFile(const std::string& path);
    // "save preset as": the options, the pictures and both sides' sections
    // into the file, in one write. Throws IniWriteError, IniValueError.
    void SavePresetFile(const std::string& path) const;

    // Marks an operation of the person (a command, the quit) for as long as
    // it lives: what failed meanwhile is told to the view once, when the
    // outermost one ends; outside any, it is told at once. A refused load,
    // and the refusals that follow from it, are told once per file name in a
    // run.
    class Operation {
      public:
        explicit Operation(Game& game);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

      private:
        ExperienceService& files_;
    };

    // --- Configuration and life cycle ---

    // Reads the global file and the level's preset and applies them: the
    // autoreset box first, then the options, the pictures and both sides.
    void LoadGlobalConfig();
    void SaveGlobalConfig();  // throws IniWriteError naming the file
    // The creation steps of the main window: start directory, seeding (from
    // the clock, or from seed), defaults, sides, configuration, level,
    // experience files, the first game and the autoreset timer.
    void Start(std::optional<std::uint32_t> seed = std::nullopt);
    // The values the configuration falls back on, as start-up sets them
    // before it reads the files: the options, an empty board and both sides
    // with their default parameters and file names.
    void TakeStartDefaults();
    // "&Quit": stops the trainer's and the machine's timers, saves the
    // machine's experience, the trainer's, then the configuration (which may
    // throw IniWriteError). The experience files that were not saved are told
    // to the view first. Only the first of Quit and CloseWindow saves: a
    // later call (a signal during the quit, a close after it) does nothing.
    void Quit();
    // Closing the main window: the same saves; also stops the autoreset
    // timer so that no tick reaches a closed table.
    void CloseWindow();
    bool Ended() const { return ended_; }
    // ButtonReglage "&Setup", ButtonSkin "Skins", Button4 "A propos".
    void Open(Dialog dialog);

  private:
    // The click handlers of the two boxes, run by SetChecked on a real change.
    void AutoplayToggled();   // autoformation, after its state changed
    void AutoResetToggled();  // autoraz, after its state changed
    void UpdateAutoResetTimer();
    // BoxLevel, run by SelectLevelItem: the selected level's pictures and
    // presets, and a new game.
    void ChangeLevel();
    void SaveBothExperiences();
    void EndRun(bool stopAutoReset);
    void LeaveAutoplay();
    void SetTimerIntervalsFromTemporisation();
    // The timers as the boxes say: the moves' timers run exactly while
    // autoplay is ticked, the reset timer while autoplay or autoreset is,
    // each at its interval from the temporisation.
    void RunTimersAsBoxesSay();
    void ApplyStoredConfig(const StoredConfig& stored);
    void ReadSidePresets();

    // Tests that must plant a state no sequence of operations reaches.
    friend class GameTestPeer;

    ConfigState config_;
    std::string startFolder_;
    TableView* view_;
    NullTableView nullView_;
    TableControls controls_;
    tholex::Match match_;
    std::unique_ptr<ExperienceService> files_;
    // Set once start-up has loaded the experience files: a level change
    // before then does no experience I/O.
    bool experienceLoaded_ = false;
    bool ended_ = false;
};

}  // namespace tholex

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Config.h"
#include "config/GlobalConfig.h"
#include "game/Landing.h"
#include "game/Sides.h"
#include "game/TableControls.h"
#include "game/TableView.h"
#include "learning/GameReview.h"
#include "learning/LearningPlayer.h"
#include "learning/LookAhead.h"
#include "learning/RandomSource.h"
#include "search/PositionRecord.h"

namespace tholex {

class ExperienceService;
class PersonResults;
enum class SaveConsent : std::uint8_t;

// The process-wide game state of the table.
struct GameState {
    PositionRecord Board{};  // all zero at load
    LearningPlayer MachineSide{};
    LearningPlayer TrainerSide{};
    char LastWinner = ' ';
    int MachineScore = 0;
    int PersonScore = 0;
    int TrainerScore = 0;
    std::int32_t MachineToMove = 0;
};

// The game table: the state of the run (game, configuration, random source,
// the controls of the main window) and every operation on it. The program
// creates one; each test creates a fresh one. The state is read through const
// accessors and changed only by the operations and the few named writers
// below, so that every change runs the rules that go with it. It never
// includes the windowing toolkit: it speaks to the window through a
// TableView.
class Game {
  public:
    explicit Game(TableView* view = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void SetView(TableView* view);  // nullptr: show nothing

    // --- The state, read only ---

    const GameState& State() const { return state_; }
    const ConfigState& Config() const { return config_; }
    const RandomSource& Random() const { return random_; }
    const LearningPlayer& Side(SideId side) const;
    // Positions the side's look-ahead visited for its last move; 0 when that
    // move was chosen without search.
    std::uint64_t LastMoveNodes(SideId side) const;
    // The moves of the game on the board, from the empty board (a take-back
    // takes them back too); empty after a new game until a token drops.
    const std::vector<PlayedMove>& PlayedMoves() const { return played_; }
    // The side's look-ahead: what its last move searched or proved.
    const LookAhead& SideLookAhead(SideId side) const {
        return lookAhead_[static_cast<std::size_t>(side)];
    }
    // The current directory at start-up: where the file dialogs open.
    const std::string& StartFolder() const { return startFolder_; }

    // --- Named writers, for the dialogs and the training tool ---

    // The settings dialog's changes of a side: its parameters (the presets'
    // write rules see them as set), the name of its experience file, its
    // histories cleared, its base emptied.
    void SetSideParameters(SideId side, const PlayerParameters& parameters);
    void SetSideExperienceFileName(SideId side, const std::string& path);
    void ClearSideHistory(SideId side);
    void ResetSideExperience(SideId side);
    // Learning on or off in memory only (the training tool's evaluation):
    // nothing is saved by it.
    void SetSideLearning(SideId side, bool learns);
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
    bool HighContrast() const { return config_.HighContrast.value_or(false); }

    // --- Experience files (see ExperienceService) ---

    const ExperienceService& Files() const { return *files_; }
    // Saves the side's base under its name; true when the file now holds it.
    bool SaveSideExperience(SideId side);
    bool SaveSideExperience(SideId side, SaveConsent consent);
    // "load": the side saves its base under its current name, then takes
    // the path as its name and loads that file (a missing one gives a new,
    // empty base once the old one is saved).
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

    // --- Controls of the main window (the table holds their state) ---

    const TableControls& Controls() const { return controls_; }
    // A real change of a box runs its click handler, exactly as a click.
    void SetChecked(CheckBox box, bool checked);
    // Clamps to -1..4; a real change to an item runs ChangeLevel.
    void SelectLevelItem(int index);

    // --- Turns ---

    void PersonMove(int column);  // the column buttons Bt1 .. Bt7 give 0 .. 6
    void MachineMove();           // "&machine plays"
    void TrainerMove();           // "su&ggestion"
    void NewGame();               // "&Reset game"
    void ResetScores();           // razscore
    void OnTrainerTick();         // Timer1: the trainer's move in autoplay
    void OnMachineTick();         // Timer2: the machine's move in autoplay
    void OnAutoResetTick();       // Timer3: a finished game is replaced
    // The settings dialog's temporisation bar moved (by the person or by the
    // program): autoplay stops and is unticked, and the timers then run as
    // the boxes say, so a ticked autoreset goes on replacing finished games.
    void TemporisationBarMoved();

    // --- Take-back and hint ---

    // Whether a take-back is possible: the game is under way outside
    // autoplay and a '#' was dropped in it.
    bool CanTakeBack() const;
    // Takes back the last '#' and every 'O' dropped after it: the board,
    // both histories, the status and the column marker return to what they
    // were before that '#'. The random source is not rewound. False when
    // there is nothing to take back.
    bool TakeBack();
    // The column the trainer would play now, shown as the hint; none when
    // the game is not under way. It draws from a copy of the random source,
    // so the next "su&ggestion" plays this very column.
    std::optional<int> ShowHint();
    // The hinted column, -1 for none; cleared by every token and new game.
    int HintColumn() const { return hintColumn_; }
    // The column whose marker shows the last token drawn, -1 for none.
    int MarkerColumn() const { return markerColumn_; }

    // --- The person's results per level ---

    // Counted when a game the person played ends on a line or a full board
    // outside autoplay; kept in the global file from the first one on. Only a
    // table that a person plays keeps them (the window switches it on before
    // Start): a tool that plays the person's tokens counts nothing and
    // writes nothing.
    const PersonResults& Results() const { return *results_; }
    PersonResults& Results() { return *results_; }

    // --- Configuration and levels ---

    // Reads the global file and the level's preset and applies them: the
    // autoreset box first, then the options, the pictures and both sides.
    void LoadGlobalConfig();
    void SaveGlobalConfig();  // throws IniWriteError naming the file

    // --- Life cycle of the main window ---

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
    void OpenSettings();  // ButtonReglage, "&Setup"
    void OpenSkins();     // ButtonSkin, "Skins"
    void ShowAbout();     // Button4, "A propos"

    // Draws the whole board again (the window's show and repaint events).
    void DrawBoardOnShow();
    void RepaintBoard();

    // The column the side plays on a board with room (see Landing.h).
    static Landing LandingFor(const LearningPlayer& side, const PositionRecord& board,
                              RandomSource& random, LookAhead& lookAhead) {
        return tholex::LandingFor(side, board, random, lookAhead);
    }

  private:
    // --- Run by the operations above, never called from outside ---

    // The winner's token, or ' '; flashes every line found at the first
    // holding cell and lets each learning side learn, machine first.
    char FindWinner(PositionRecord& board);

    // The click handlers of the two boxes, run by SetChecked on a real change.
    void AutoplayToggled();   // autoformation, after its state changed
    void AutoResetToggled();  // autoraz, after its state changed

    // Whether the machine opens the next game; the last winner is then
    // forgotten.
    bool MachineStarts();
    void UpdateAutoResetTimer();
    // BoxLevel, run by SelectLevelItem: the selected level's pictures and
    // presets, and a new game.
    void ChangeLevel();

    // The opening book of the sides that prove, loaded at the first move
    // that needs it; a book that could not be loaded is told once, as a
    // warning, and holds nothing.
    const search::Book* ProofBook();
    // The hint's landing when the trainer is to play from the very state the
    // hint was made in (board, draws, settings); it is used up.
    std::optional<Landing> TakeHintedLanding(const LearningPlayer& side);

    // The choice a hint made: from what, and with which draws.
    struct HintedChoice {
        PositionRecord board;
        PlayerParameters parameters;
        std::uint32_t randomBefore = 0;
        std::uint32_t randomAfter = 0;
        Landing landing{-1, -1};
    };

    // The move of the machine or of the trainer: the two are one sequence
    // with the roles exchanged.
    void SideMove(SideId mover);
    // The writable side, for the operations above.
    LearningPlayer& MutableSide(SideId side);
    void SaveBothExperiences();
    void EndRun(bool stopAutoReset);
    void LeaveAutoplay();
    void SetTimerIntervalsFromTemporisation();
    // The timers as the boxes say: the moves' timers run exactly while
    // autoplay is ticked, the reset timer while autoplay or autoreset is,
    // each at its interval from the temporisation.
    void RunTimersAsBoxesSay();

    // What a take-back returns to: the state before a '#' was dropped.
    struct TakeBackPoint {
        PositionRecord board;
        std::int32_t machineOwn = 0;
        std::int32_t machineOpponent = 0;
        std::int32_t trainerOwn = 0;
        std::int32_t trainerOpponent = 0;
        Message info = Message::Empty;
        bool columnsEnabled = true;
        int markerColumn = -1;
        std::size_t playedMoves = 0;
    };
    // board: the live board as it was before the move touched it.
    void RememberBeforePersonToken(const PositionRecord& board);
    // Every token drawn by a move goes through here: the marker follows it
    // and the hint is gone.
    void DrawMoveToken(Player who, char token, int row, int column);
    void ClearHint();
    void CountIfFinished();

    void ApplyStoredConfig(const StoredConfig& stored);
    void ReadSidePresets();

    // Tests that must plant a state no sequence of operations reaches.
    friend class GameTestPeer;

    GameState state_;
    ConfigState config_;
    RandomSource random_;
    std::string startFolder_;
    // The look-ahead of the machine and of the trainer, in SideId order; each
    // keeps its engine and table from move to move.
    std::array<LookAhead, 2> lookAhead_;
    std::vector<PlayedMove> played_;

    TableView* view_;
    NullTableView nullView_;
    TableControls controls_;
    std::unique_ptr<ExperienceService> files_;
    std::unique_ptr<PersonResults> results_;
    // Set once start-up has loaded the experience files: a level change
    // before then does no experience I/O.
    bool experienceLoaded_ = false;
    bool ended_ = false;

    std::vector<TakeBackPoint> takeBack_;
    int hintColumn_ = -1;
    std::optional<HintedChoice> hinted_;
    int markerColumn_ = -1;
};

}  // namespace tholex

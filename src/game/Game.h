#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/Config.h"
#include "config/GlobalConfig.h"
#include "config/PersonStatistics.h"
#include "game/TableView.h"
#include "learning/ExperienceFile.h"
#include "learning/GameReview.h"
#include "learning/LearningPlayer.h"
#include "learning/LookAhead.h"
#include "learning/RandomSource.h"
#include "search/PositionRecord.h"

namespace tholex {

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

enum class SideId : std::uint8_t { Machine, Trainer };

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

    // One side, for the settings dialog's commands (parameters, experience
    // file) and the training tool (learning off while it measures).
    LearningPlayer& MutableSide(SideId side);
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

    // --- Experience files ---
    //
    // Each side knows the file its base came from. A save to the side's
    // current name goes ahead over that file (while it is still that file),
    // where no file exists, or where the person has just confirmed replacing
    // one; otherwise it is refused and the base stays in memory. A load is
    // refused when the file is read-only to this user, too big, not a regular
    // file or fails to read; the base then stays as it was and later saves
    // under that name are refused. What failed is told to the view once, at
    // the end of the operation (see Operation).

    // Saves the side's base under its name; true when the file now holds it.
    bool SaveSideExperience(SideId side, SaveConsent consent = SaveConsent::AsLoaded);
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
        explicit Operation(Game& game) : game_(game) { ++game_.operationDepth_; }
        ~Operation() {
            if (--game_.operationDepth_ == 0) game_.TellFileProblems();
        }
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

      private:
        Game& game_;
    };

    // --- Controls of the main window (the table holds their state) ---

    // The text of a box; for the status line, the table's text of its
    // message.
    const std::string& Text(TextBox box) const { return texts_[static_cast<int>(box)]; }
    // The message the status line shows.
    Message InfoMessage() const { return info_; }
    bool ColumnsEnabled() const { return columnsEnabled_; }  // read back from Bt7
    bool Checked(CheckBox box) const { return checked_[static_cast<int>(box)]; }
    // A real change of a box runs its click handler, exactly as a click.
    void SetChecked(CheckBox box, bool checked);
    // The selected item of BoxLevel, -1 for none.
    int SelectedLevelItem() const { return boxLevelIndex_; }
    // Clamps to -1..4; a real change to an item runs ChangeLevel.
    void SelectLevelItem(int index);
    const TimerState& Timer(TimerId timer) const { return timers_[static_cast<int>(timer)]; }
    bool TimerRunning(TimerId timer) const { return Timer(timer).running; }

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
    void KeepPersonStatistics(bool keep) { keepStatistics_ = keep; }
    const PersonStatistics& Statistics() const { return statistics_; }
    // Clears the results; the file's section, when there is one, is cleared
    // too.
    void ResetStatistics();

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

    // Which file each side's base came from and whether that file was one of
    // the game's (tests and the fuzzer check that a foreign file stays as it was).
    const ExperienceOrigin& Origin(SideId side) const;

    // Where a move lands: a column and its landing row (-1 on a full board).
    struct Landing {
        int column;
        int row;
    };

    // The column the side plays on a board with room, drawing from random:
    // the one rule of the machine's and the trainer's moves and of the hint,
    // and of a side played outside the table (a level as a reference).
    static Landing LandingFor(const LearningPlayer& side, const PositionRecord& board,
                              RandomSource& random, LookAhead& lookAhead);

  private:
    // --- Run by the operations above, never called from outside ---

    // Loads the side's base from the file its name gives.
    void LoadSideExperience(SideId side);

    void StartTimer(TimerId timer);
    void StopTimer(TimerId timer);
    void SetTimerInterval(TimerId timer, std::int32_t milliseconds);

    // The winner's token, or ' '; flashes every line found at the first
    // holding cell and lets each learning side learn, machine first.
    char FindWinner(PositionRecord& board);
    void DisableColumns();
    void EnableColumns();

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

    enum class Mover : std::uint8_t { Machine, Trainer };
    // The move of the machine or of the trainer: the two are one sequence
    // with the roles exchanged.
    void SideMove(Mover mover);
    void SetText(TextBox box, const std::string& text);  // a number box
    void SetInfo(Message message);
    void SaveBothExperiences();
    void EndRun(bool stopAutoReset);
    // After the names of the sides' files changed (a level change, a preset
    // load): each side whose name changed saves its base under its previous
    // name, then loads the file of its new one.
    void FollowExperienceNames(const std::array<std::string, 2>& before);
    // The same for the sides marked, whether or not their names changed.
    void SwitchExperienceFiles(const std::array<std::string, 2>& before, std::array<bool, 2> sides);
    std::array<std::string, 2> ExperienceNames() const;
    void AddFileProblem(FileProblem problem, bool oncePerName);
    void TellFileProblems();
    void WarnNearBound(SideId side);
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
    // After a token: a line or a full board ends the game, which counts for
    // the person when they played it outside autoplay.
    void CountIfFinished();
    std::string GlobalFilePath() const;
    void StoreStatistics();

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

    std::array<ExperienceOrigin, 2> origins_{};
    // Set once start-up has loaded the experience files: a level change
    // before then does no experience I/O.
    bool experienceLoaded_ = false;
    bool ended_ = false;
    int operationDepth_ = 0;
    std::vector<FileProblem> pendingProblems_;
    std::set<std::string> namesTold_;  // files whose refusal was told
    std::array<bool, 2> boundWarned_{};
    std::array<std::string, 6> texts_{};
    Message info_ = Message::LayoutText;
    bool columnsEnabled_ = true;
    std::array<bool, 2> checked_{};
    int boxLevelIndex_ = 0;
    std::array<TimerState, 3> timers_{{{false, 250}, {false, 500}, {true, 750}}};

    std::vector<TakeBackPoint> takeBack_;
    int hintColumn_ = -1;
    std::optional<HintedChoice> hinted_;
    int markerColumn_ = -1;

    PersonStatistics statistics_{};
    // The game under way: the person dropped a token in it; autoplay ran
    // during it; its result has been counted.
    bool personPlayed_ = false;
    bool autoplayDuringGame_ = false;
    bool gameCounted_ = false;
    bool statisticsProblemTold_ = false;
    bool keepStatistics_ = false;
};

}  // namespace tholex

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Config.h"
#include "game/GameState.h"
#include "game/Landing.h"
#include "game/MoveRecord.h"
#include "game/Sides.h"
#include "game/TableControls.h"
#include "game/TableView.h"
#include "learning/LearningPlayer.h"
#include "learning/LookAhead.h"
#include "learning/RandomSource.h"
#include "search/PositionRecord.h"

namespace tholex {

class ExperienceService;
class PersonResults;

// The match: the board and the two sides, the turns, the winner and the
// scores, the take-back and the hint, and the person's results they count.
// It shows what it does through the table's controls and view, draws its
// pictures from the table's configuration and tells the files it could not
// use (the opening book, a base near its bound) to the experience service.
class Match {
  public:
    Match(TableView* view, TableControls& controls, const ConfigState& config,
          const std::string& startFolder);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;
    void SetView(TableView* view);
    // Where the problems with files are told; set once, before any move.
    void ReportFilesTo(ExperienceService& files) { files_ = &files; }

    const GameState& State() const { return state_; }
    const RandomSource& Random() const { return random_; }
    const LearningPlayer& Side(SideId side) const;
    // Positions the side's look-ahead visited for its last move; 0 when that
    // move was chosen without search.
    std::uint64_t LastMoveNodes(SideId side) const;
    // The moves of the game on the board, from the empty board (a take-back
    // takes them back too); empty after a new game until a token drops.
    const std::vector<PlayedMove>& PlayedMoves() const { return moves_.Played(); }
    // The side's look-ahead: what its last move searched or proved.
    const LookAhead& SideLookAhead(SideId side) const {
        return lookAhead_[static_cast<std::size_t>(side)];
    }
    // The person's results per level, counted as games end.
    const PersonResults& Results() const { return *results_; }
    PersonResults& Results() { return *results_; }

    // --- Turns ---

    void PersonMove(int column);  // the column buttons Bt1 .. Bt7 give 0 .. 6
    void MachineMove();           // "&machine plays"
    void TrainerMove();           // "su&ggestion"
    void NewGame();               // "&Reset game"
    void ResetScores();           // razscore
    // A tick of a timer: Timer1 the trainer's move in autoplay, Timer2 the
    // machine's, Timer3 a finished game replaced.
    void Tick(TimerId timer);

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
    int HintColumn() const { return moves_.TheHint().Column(); }
    // The column whose marker shows the last token drawn, -1 for none.
    int MarkerColumn() const { return moves_.MarkerColumn(); }

    // Draws the whole board again (the window's show and repaint events).
    void DrawBoardOnShow();
    void RepaintBoard();

    // --- The sides, for the dialogs, the training tool and the table ---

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
    LearningPlayer& MutableSide(SideId side);

    // The only seeding of the run: every random choice draws from here on.
    void Seed(std::uint32_t seed) { random_.Seed(seed); }
    // An empty board and both sides with their default parameters and names.
    void TakeStartDefaults();
    // Whether the machine opens the next game; the last winner is then
    // forgotten.
    bool MachineStarts();

  private:
    // The winner's token, or ' '; flashes every line found at the first
    // holding cell and lets each learning side learn, machine first.
    char FindWinner(PositionRecord& board);
    // The opening book of the sides that prove, loaded at the first move
    // that needs it; a book that could not be loaded is told once, as a
    // warning, and holds nothing.
    const search::Book* ProofBook();
    // The move of the machine or of the trainer: the two are one sequence
    // with the roles exchanged.
    void SideMove(SideId mover);
    // board: the live board as it was before the move touched it.
    void RememberBeforePersonToken(const PositionRecord& board);
    // Every token drawn by a move goes through here.
    void DrawMoveToken(Player who, char token, int row, int column);
    void ClearHint();
    void CountIfFinished();

    // Tests that must plant a state no sequence of operations reaches.
    friend class GameTestPeer;

    TableView* view_;
    TableControls& controls_;
    const ConfigState& config_;
    ExperienceService* files_ = nullptr;
    GameState state_;
    RandomSource random_;
    // The look-ahead of the machine and of the trainer, in SideId order; each
    // keeps its engine and table from move to move.
    std::array<LookAhead, 2> lookAhead_;
    MoveRecord moves_;
    std::unique_ptr<PersonResults> results_;
};

}  // namespace tholex

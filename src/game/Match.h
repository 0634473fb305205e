#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Config.h"
#include "game/GameState.h"
#include "game/MatchSides.h"
#include "game/MoveRecord.h"
#include "game/Sides.h"
#include "game/TableControls.h"
#include "game/TableView.h"
#include "learning/LearningPlayer.h"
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
    void ReportFilesTo(ExperienceService& files);

    const GameState& State() const { return state_; }
    const RandomSource& Random() const { return random_; }
    const LearningPlayer& Side(SideId side) const { return sides_.Side(side); }
    LearningPlayer& MutableSide(SideId side) { return sides_.MutableSide(side); }
    // The two sides, their look-aheads and their writers.
    const MatchSides& Sides() const { return sides_; }
    MatchSides& Sides() { return sides_; }
    // The moves of the game on the board, from the empty board (a take-back
    // takes them back too); empty after a new game until a token drops.
    const std::vector<PlayedMove>& PlayedMoves() const { return moves_.Played(); }
    // The person's results per level, counted as games end.
    const PersonResults& Results() const { return *results_; }
    PersonResults& Results() { return *results_; }

    // --- Turns ---

    void PersonMove(int column);                       // the column buttons Bt1 .. Bt7 give 0 .. 6
    void MachineMove() { SideMove(SideId::Machine); }  // "&machine plays"
    void TrainerMove() { SideMove(SideId::Trainer); }  // "su&ggestion"
    void NewGame();                                    // "&Reset game"
    void ResetScores();                                // razscore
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
    // A proved best column shown as the hint, else the column the trainer
    // would play now; none when the game is not under way. The trainer's
    // choice draws from a copy of the random source, so the next
    // "su&ggestion" plays the trainer's very column.
    std::optional<int> ShowHint();
    // The hinted column, -1 for none; cleared by every token and new game.
    int HintColumn() const { return moves_.TheHint().Column(); }
    // Whether the hinted column is proved best (else it is the trainer's).
    bool HintProved() const { return moves_.TheHint().Proved(); }
    // The column whose marker shows the last token drawn, -1 for none.
    int MarkerColumn() const { return moves_.MarkerColumn(); }

    // Draws the whole board again (the window's show and repaint events).
    void DrawBoardOnShow();
    void RepaintBoard();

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
    // The move of the machine or of the trainer: the two are one sequence
    // with the roles exchanged.
    void SideMove(SideId mover);
    // Every token drawn by a move goes through here.
    void DrawMoveToken(Mover who, char token, int row, int column);
    void CountIfFinished();

    // Tests that must plant a state no sequence of operations reaches.
    friend class GameTestPeer;

    TableView* view_;
    TableControls& controls_;
    const ConfigState& config_;
    ExperienceService* files_ = nullptr;
    GameState state_;
    RandomSource random_;
    MatchSides sides_{state_.MachineSide, state_.TrainerSide};
    MoveRecord moves_;
    std::unique_ptr<PersonResults> results_;
};

}  // namespace tholex

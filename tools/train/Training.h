#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Opponents.h"
#include "Options.h"
#include "Report.h"
#include "game/Game.h"

namespace tholex::train {

// How a game on the table ended. A stuck game (the table stopped making
// moves before the game was over) is ended by the driver and counts as a draw.
enum class GameEnd : std::uint8_t { MachineWin, PersonSideWin, Draw, Stuck };

// Games counted so far. The person's side is the trainer in training and the
// reference opponent in an evaluation.
struct Tally {
    std::int64_t machineWins = 0;
    std::int64_t personSideWins = 0;
    std::int64_t draws = 0;  // stuck games included
    std::int64_t stuck = 0;

    std::int64_t Played() const { return machineWins + personSideWins + draws; }
    void Count(GameEnd outcome);
};

// True once the game on the table is over: a line of four was found
// (LastWinner 'O' or '#') or the board is full.
bool GameOver(const Game& game);

// The outcome of a finished game from LastWinner and the board.
GameEnd FinishedGameEnd(const Game& game);

// Plays the game under way to its end exactly as the autoplay timers do: the
// trainer's tick while MachineToMove is 0, the machine's otherwise. Autoplay
// must be on (the timers running). Returns Stuck, without waiting further,
// when a few ticks in a row drop no token while the game is not over.
GameEnd PlayAutoplayGame(Game& game);

// Games per block of the learning curve: about a hundred blocks in a run.
std::int64_t CurveBlockSize(std::int64_t games);

struct TrainingResult {
    Tally tally;
    std::vector<CurvePoint> curve;  // one point per block, the last one possibly short
    bool interrupted = false;       // stopped by the flag before the last game
    double seconds = 0;             // time spent playing, start-up and saving excluded
};

// Called after each counted game, with the tally so far.
using GameObserver = std::function<void(const Tally&, const Game&)>;

// Plays `games` games in autoplay, starting with the game on the table. After
// each finished game but the last, the autoreset tick starts the next one (a stuck
// game is replaced by a new game directly). Stops early, after the game under
// way, when *stop becomes non-zero. Autoplay must be on.
TrainingResult RunTraining(Game& game, std::int64_t games, std::int64_t blockSize,
                           const volatile std::sig_atomic_t* stop, const GameObserver& observer);

// The cost of the machine's moves: each timed from the request to the
// table's answer, with the positions its look-ahead visited.
struct MoveStats {
    std::int64_t moves = 0;
    double totalSeconds = 0;
    double maxSeconds = 0;
    std::uint64_t totalNodes = 0;
    std::uint64_t maxNodes = 0;
    std::int64_t bookMoves = 0;    // taken from the opening book
    std::int64_t provedMoves = 0;  // taken from a proof of the solver
    std::vector<float> seconds;    // each move's time, for the median

    void Add(double seconds, std::uint64_t nodes, MoveSource source = MoveSource::NoSearch);
    double MeanSeconds() const;
    double MeanNodes() const;
    double MedianSeconds() const;
};

// Plays the game under way, the reference opponent taking the person's
// tokens through PersonMove and the table answering with the machine. The
// game must be under way with the person's side to move. With stats, each
// machine move is counted there.
GameEnd PlayAgainstReference(Game& game, ReferenceOpponent& opponent, MoveStats* stats = nullptr);

// Starts a new game; when the machine opens it, that move is counted in stats.
void StartGame(Game& game, MoveStats* stats);

// Plays `games` games against the reference, which plays the person's side
// through PersonMove, so that the machine learns as against a person (the
// trainer plays no move). Starts with the game on the table; each next game
// opens as the configuration says. Stops early, after the game under way,
// when *stop becomes non-zero.
TrainingResult RunTrainingAgainst(Game& game, ReferenceOpponent& opponent, std::int64_t games,
                                  std::int64_t blockSize, const volatile std::sig_atomic_t* stop,
                                  const GameObserver& observer);

// The folder name of a level index as the table resolves it.
std::string LevelFolderName(std::int32_t levelIndex);

struct EvaluationSetup {
    std::optional<std::int32_t> level;  // none: the level stored in the play folder
    std::int64_t games = 0;
    OpponentSpec opponent;
    std::optional<std::uint32_t> seed;  // the game's random source; none: the clock
    std::uint32_t opponentSeed = 0;     // the opponent's own generator
    TableView* view = nullptr;          // what the table shows; none: nothing
};

struct EvaluationResult {
    std::int32_t levelIndex = 0;  // the level the table came up with
    std::int32_t machineExperience = 0;
    std::string machineExperienceFile;
    std::int64_t machineStarted = 0;  // games in which the machine played first
    Tally tally;                      // machine wins, opponent wins (losses), draws
    MoveStats moves;                  // the machine's moves
    bool interrupted = false;
    double seconds = 0;
};

// Starts a table in the current folder (the level forced when given), turns
// learning off on both sides in memory and plays the games, the machine
// starting every other game, the first one included. Writes no file.
EvaluationResult EvaluateLevel(const EvaluationSetup& setup,
                               const volatile std::sig_atomic_t* stop);

}  // namespace tholex::train

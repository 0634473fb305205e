#include "Training.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "config/Config.h"
#include "game/TableView.h"
#include "search/BoardRules.h"

namespace tholex::train {

namespace {

// Ticks in a row that drop no token before a game that is not over counts
// as stuck. In a sound game every tick that is asked to move drops a token,
// so two would already be enough.
constexpr int kIdleTickLimit = 4;

// Ticks after which a game that is still not over counts as stuck, whatever
// the ticks did.
constexpr int kTickLimit = 4 * kCells;

int TokenCount(const PositionRecord& board) {
    return static_cast<int>(std::count_if(board.cells.begin(), board.cells.end(),
                                          [](char cell) { return cell != kEmpty; }));
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool StopRequested(const volatile std::sig_atomic_t* stop) {
    return stop != nullptr && *stop != 0;
}

}  // namespace

void Tally::Count(GameEnd outcome) {
    switch (outcome) {
        case GameEnd::MachineWin:
            ++machineWins;
            break;
        case GameEnd::PersonSideWin:
            ++personSideWins;
            break;
        case GameEnd::Stuck:
            ++stuck;
            ++draws;
            break;
        case GameEnd::Draw:
            ++draws;
            break;
    }
}

bool GameOver(const Game& game) {
    const char winner = game.Match().State().LastWinner;
    return winner == kMachineToken || winner == kPersonToken ||
           BoardFull(game.Match().State().Board);
}

GameEnd FinishedGameEnd(const Game& game) {
    if (game.Match().State().LastWinner == kMachineToken) return GameEnd::MachineWin;
    if (game.Match().State().LastWinner == kPersonToken) return GameEnd::PersonSideWin;
    return GameEnd::Draw;
}

GameEnd PlayAutoplayGame(Game& game) {
    // A tick that moves flips MachineToMove, and while the game is under way
    // a move always drops a token, so a tick that leaves MachineToMove alone
    // did nothing. The cap on ticks is a second guard: a game holds at most
    // 42 tokens.
    int idle = 0;
    for (int ticks = 0; !GameOver(game); ++ticks) {
        if (ticks >= kTickLimit) return GameEnd::Stuck;
        const std::int32_t before = game.Match().State().MachineToMove;
        if (before == 0) {
            game.Match().Tick(TimerId::TrainerMove);
        } else {
            game.Match().Tick(TimerId::MachineMove);
        }
        if ((game.Match().State().MachineToMove == 0) == (before == 0)) {
            if (++idle >= kIdleTickLimit && !GameOver(game)) return GameEnd::Stuck;
        } else {
            idle = 0;
        }
    }
    return FinishedGameEnd(game);
}

std::int64_t CurveBlockSize(std::int64_t games) {
    return std::max<std::int64_t>(1, (games + 99) / 100);
}

namespace {

// The games of a training run and their learning curve; playGame plays the
// game under way to its end, nextGame starts the next one after it.
template <class PlayGame, class NextGame>
TrainingResult RunGames(Game& game, std::int64_t games, std::int64_t blockSize,
                        const volatile std::sig_atomic_t* stop, const GameObserver& observer,
                        PlayGame&& playGame, NextGame&& nextGame) {
    TrainingResult result;
    blockSize = std::max<std::int64_t>(1, blockSize);
    result.curve.reserve(
        static_cast<std::size_t>(std::min<std::int64_t>(games / blockSize + 2, 1 << 20)));
    CurvePoint block;
    const auto start = std::chrono::steady_clock::now();

    auto closeBlock = [&] {
        block.gamesPlayed = result.tally.Played();
        block.machineExperience = ExperienceCount(game.Match().Side(SideId::Machine));
        block.trainerExperience = ExperienceCount(game.Match().Side(SideId::Trainer));
        result.curve.push_back(block);
        block = CurvePoint{};
    };

    for (std::int64_t n = 0; n < games; ++n) {
        const GameEnd outcome = playGame();
        result.tally.Count(outcome);
        ++block.blockGames;
        switch (outcome) {
            case GameEnd::MachineWin:
                ++block.machineWins;
                break;
            case GameEnd::PersonSideWin:
                ++block.trainerWins;
                break;
            case GameEnd::Draw:
            case GameEnd::Stuck:
                ++block.draws;
                break;
        }
        if (block.blockGames == blockSize) closeBlock();
        if (observer) observer(result.tally, game);

        if (n + 1 == games) break;
        if (StopRequested(stop)) {
            result.interrupted = true;
            break;
        }
        nextGame(outcome);
    }
    if (block.blockGames > 0) closeBlock();
    result.seconds = SecondsSince(start);
    return result;
}

}  // namespace

TrainingResult RunTraining(Game& game, std::int64_t games, std::int64_t blockSize,
                           const volatile std::sig_atomic_t* stop, const GameObserver& observer) {
    return RunGames(
        game, games, blockSize, stop, observer, [&] { return PlayAutoplayGame(game); },
        [&](GameEnd outcome) {
            // The next game, as the autoreset tick starts it. A stuck game is
            // not over for the autoreset tick, so it is replaced directly, as
            // "&Reset game" does.
            game.Match().Tick(TimerId::AutoReset);
            if (GameOver(game) || outcome == GameEnd::Stuck) game.Match().NewGame();
        });
}

TrainingResult RunTrainingAgainst(Game& game, ReferenceOpponent& opponent, std::int64_t games,
                                  std::int64_t blockSize, const volatile std::sig_atomic_t* stop,
                                  const GameObserver& observer) {
    return RunGames(
        game, games, blockSize, stop, observer,
        [&] { return PlayAgainstReference(game, opponent); },
        [&](GameEnd) { game.Match().NewGame(); });
}

void MoveStats::Add(double seconds, std::uint64_t nodes, MoveSource source) {
    ++moves;
    if (source == MoveSource::Book) ++bookMoves;
    if (source == MoveSource::Proof) ++provedMoves;
    this->seconds.push_back(static_cast<float>(seconds));
    totalSeconds += seconds;
    maxSeconds = std::max(maxSeconds, seconds);
    totalNodes += nodes;
    maxNodes = std::max(maxNodes, nodes);
}

double MoveStats::MeanSeconds() const {
    return moves > 0 ? totalSeconds / static_cast<double>(moves) : 0.0;
}

double MoveStats::MedianSeconds() const {
    if (seconds.empty()) return 0.0;
    std::vector<float> sorted = seconds;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

double MoveStats::MeanNodes() const {
    return moves > 0 ? static_cast<double>(totalNodes) / static_cast<double>(moves) : 0.0;
}

namespace {

int MachineTokens(const Game& game) {
    const auto& cells = game.Match().State().Board.cells;
    return static_cast<int>(std::count(cells.begin(), cells.end(), kMachineToken));
}

// Runs a request of the table and, when it made the machine move, counts
// that move: its time (the person's token and the win tests are a few
// microseconds of it) and the positions its look-ahead visited.
template <class Request>
void CountMachineMove(Game& game, MoveStats* stats, Request&& request) {
    if (stats == nullptr) {
        request();
        return;
    }
    const int before = MachineTokens(game);
    const auto start = std::chrono::steady_clock::now();
    request();
    const double seconds = SecondsSince(start);
    if (MachineTokens(game) > before)
        stats->Add(seconds, game.Match().Sides().LastMoveNodes(SideId::Machine),
                   game.Match().Sides().SideLookAhead(SideId::Machine).LastSource());
}

}  // namespace

void StartGame(Game& game, MoveStats* stats) {
    CountMachineMove(game, stats, [&] { game.Match().NewGame(); });
}

GameEnd PlayAgainstReference(Game& game, ReferenceOpponent& opponent, MoveStats* stats) {
    int idle = 0;
    int tokens = TokenCount(game.Match().State().Board);
    while (!GameOver(game)) {
        const int column = opponent.ChooseColumn(game.Match().State().Board, kPersonToken);
        if (column < 0) return GameEnd::Stuck;
        CountMachineMove(game, stats, [&] { game.Match().PersonMove(column); });
        const int now = TokenCount(game.Match().State().Board);
        if (now == tokens) {
            if (++idle >= kIdleTickLimit && !GameOver(game)) return GameEnd::Stuck;
        } else {
            idle = 0;
            tokens = now;
        }
    }
    return FinishedGameEnd(game);
}

std::string LevelFolderName(std::int32_t levelIndex) {
    return std::string(LevelOf(levelIndex).folder);
}

EvaluationResult EvaluateLevel(const EvaluationSetup& setup,
                               const volatile std::sig_atomic_t* stop) {
    EvaluationResult result;
    NullTableView quiet;
    // The table holds two sides with their bases: on the heap, not the stack.
    auto game = std::make_unique<Game>(setup.view != nullptr ? setup.view : &quiet);
    game->ForceLevel(setup.level);
    game->Start(setup.seed);
    // Learning off in memory only: the experience files stay as they are,
    // and nothing here saves them or the configuration.
    game->Match().Sides().SetSideLearning(SideId::Machine, false);
    game->Match().Sides().SetSideLearning(SideId::Trainer, false);
    result.levelIndex = game->Config().LevelIndex;
    result.machineExperience = ExperienceCount(game->Match().Side(SideId::Machine));
    result.machineExperienceFile = ExperienceFileName(game->Match().Side(SideId::Machine));

    ReferenceOpponent opponent(setup.opponent, setup.opponentSeed);
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t n = 0; n < setup.games; ++n) {
        if (n > 0 && StopRequested(stop)) {
            result.interrupted = true;
            break;
        }
        // WhoStarts 1 ("never" in the dialog) makes the machine start every
        // game, 0 ("always") none.
        const bool machineStarts = n % 2 == 0;
        game->SetWhoStarts(machineStarts ? 1 : 0);
        StartGame(*game, &result.moves);
        if (machineStarts) ++result.machineStarted;
        result.tally.Count(PlayAgainstReference(*game, opponent, &result.moves));
    }
    result.seconds = SecondsSince(start);
    return result;
}

}  // namespace tholex::train

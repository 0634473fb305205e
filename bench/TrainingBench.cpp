// Games per second of the training loop for bases of several sizes, and the
// cost of one move of each reference opponent. Prints figures; asserts nothing.
//
//   build/tests/train/tholex_train_bench [--benchmark_filter=Training]

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "GameTestPeer.h"
#include "Opponents.h"
#include "TrainTestSupport.h"
#include "Training.h"
#include "game/Board.h"

namespace tholex::train {
namespace {

// Entries as learning makes them: positions reached by random play, each
// with a column and counters, seen from the side's own token.
std::vector<PositionRecord> GrownBase(std::int64_t size, std::uint32_t seed) {
    std::vector<PositionRecord> entries;
    entries.reserve(static_cast<std::size_t>(size));
    std::mt19937 random(seed);
    while (static_cast<std::int64_t>(entries.size()) < size) {
        PositionRecord board = EmptyPosition();
        char token = kMachineToken;
        for (int move = 0; move < 42 && static_cast<std::int64_t>(entries.size()) < size; ++move) {
            int column = static_cast<int>(random() % 7);
            int row = DropRow(board, column);
            if (row < 0) break;
            PositionRecord entry = board;
            entry.column = column;
            entry.plays = 1 + static_cast<std::int32_t>(random() % 10);
            entry.wins = static_cast<std::int32_t>(random() % 10);
            entries.push_back(entry);
            board.cells[static_cast<std::size_t>(CellIndex(row, column))] = token;
            token = token == kMachineToken ? kPersonToken : kMachineToken;
        }
    }
    return entries;
}

void Training(benchmark::State& state) {
    testing::PlayFolder folder;
    NullTableView view;
    auto game = std::make_unique<Game>(&view);
    game->Start(1);
    GameTestPeer::Side(*game, SideId::Machine).experience.Assign(GrownBase(state.range(0), 1));
    GameTestPeer::Side(*game, SideId::Trainer).experience.Assign(GrownBase(state.range(0), 2));
    game->SetChecked(CheckBox::Autoformation, true);
    game->Match().NewGame();
    std::int64_t games = 0;
    for (auto _ : state) {
        PlayAutoplayGame(*game);
        game->Match().Tick(TimerId::AutoReset);
        ++games;
    }
    state.SetItemsProcessed(games);
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["machine base"] = ExperienceCount(game->Match().State().MachineSide);
}
BENCHMARK(Training)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(
    benchmark::kMicrosecond);

void OpponentMove(benchmark::State& state) {
    const OpponentSpec spec =
        state.range(0) == 0 ? OpponentSpec{OpponentKind::Random, 0}
        : state.range(0) == 1
            ? OpponentSpec{OpponentKind::Greedy, 0}
            : OpponentSpec{OpponentKind::Negamax, static_cast<int>(state.range(0))};
    ReferenceOpponent opponent(spec, 1);
    // Early positions, where a search is widest.
    std::vector<PositionRecord> boards;
    std::mt19937 random(3);
    for (int i = 0; i < 64; ++i) {
        PositionRecord board = EmptyPosition();
        char token = kMachineToken;
        for (int m = 0; m < 6; ++m) {
            const int c = static_cast<int>(random() % 7);
            board.cells[static_cast<std::size_t>(CellIndex(DropRow(board, c), c))] = token;
            token = token == kMachineToken ? kPersonToken : kMachineToken;
        }
        boards.push_back(board);
    }
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(opponent.ChooseColumn(boards[i++ % boards.size()], kPersonToken));
    state.SetLabel(OpponentName(spec));
}
BENCHMARK(OpponentMove)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tholex::train

BENCHMARK_MAIN();

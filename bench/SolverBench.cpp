// Speed of the exact solver. A fixed table of positions from seeded random
// games, grouped by the tokens on the board; for each group the mean
// positions and time to prove a position (its value, and the best columns as
// the book asks for them), and the positions a second; then the depth-limited
// engine on the same positions, at the depth and budget given, for the
// comparison: its time, its positions, and how many it proved.
//
// Usage: tholex_solver_bench [PER_GROUP [DEPTH [TOKENS...]]]
//        (default 8 positions a group, depth 12, groups 8 12 16 20 24 28)
// A group of 28 takes positions of 28 tokens and more.
//        tholex_solver_bench --nodes   the positions a side that proves visits
//                                      on each position of the search bench's
//                                      table (scripts/pin-search-nodes)

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "BenchPositions.h"
#include "SearchFixtures.h"
#include "search/Engine.h"
#include "search/Solver.h"

namespace tholex::search {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Positions of `tokens` tokens (at least, for the last group) from random
// games of a seed of their own, so that a group stays the same when others
// are added.
std::vector<std::string> Group(int tokens, bool orMore, int count) {
    std::mt19937 random(1000u + static_cast<unsigned>(tokens));
    std::vector<std::string> games;
    while (static_cast<int>(games.size()) < count) {
        const int length = orMore ? tokens + static_cast<int>(random() % 8) : tokens;
        const std::string moves = testing::RandomGame(random, length);
        if (static_cast<int>(moves.size()) == length) games.push_back(moves);
    }
    return games;
}

void Run(int perGroup, int depth, const std::vector<int>& groups) {
    std::printf("== exact solver against the engine at depth %d, %d positions a group\n", depth,
                perGroup);
    std::printf("%7s | %12s %10s %11s %10s | %12s %10s | %12s %10s %7s\n", "tokens", "solve pos",
                "solve ms", "solve pos/s", "best ms", "best pos", "max ms", "engine pos",
                "engine ms", "proved");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int tokens = groups[g];
        const bool orMore = g + 1 == groups.size() && tokens >= 28;
        double solveSeconds = 0;
        double bestSeconds = 0;
        double maxSeconds = 0;
        std::uint64_t solveNodes = 0;
        std::uint64_t bestNodes = 0;
        double engineSeconds = 0;
        std::uint64_t engineNodes = 0;
        int engineProved = 0;
        int bestColumns = 0;
        for (const std::string& moves : Group(tokens, orMore, perGroup)) {
            const Position root = testing::AfterMoves(moves);
            {
                Solver solver(std::size_t{1} << 24);
                const auto start = Clock::now();
                solver.Solve(root, kNoBudget);
                const double seconds = Seconds(start);
                solveSeconds += seconds;
                solveNodes += solver.Nodes();
            }
            {
                Solver solver(std::size_t{1} << 24);
                const auto start = Clock::now();
                const ColumnValues best = solver.SolveBest(root, kNoBudget);
                const double seconds = Seconds(start);
                bestSeconds += seconds;
                maxSeconds = std::max(maxSeconds, seconds);
                bestNodes += best.nodes;
                bestColumns += std::popcount(best.BestColumns());
            }
            {
                Engine engine(std::size_t{1} << 20);
                const auto start = Clock::now();
                const Analysis a = engine.Analyse(root, {depth, kNoBudget, Detail::BestOnly});
                engineSeconds += Seconds(start);
                engineNodes += a.nodes;
                if (a.best.IsProved()) ++engineProved;
            }
        }
        const double n = perGroup;
        std::printf("%6d%s | %12.0f %10.2f %11.3g %10.2f | %12.0f %10.2f | %12.0f %10.2f %4d/%d\n",
                    tokens, orMore ? "+" : " ", static_cast<double>(solveNodes) / n,
                    1e3 * solveSeconds / n, static_cast<double>(solveNodes) / solveSeconds,
                    1e3 * bestSeconds / n, static_cast<double>(bestNodes) / n, 1e3 * maxSeconds,
                    static_cast<double>(engineNodes) / n, 1e3 * engineSeconds / n, engineProved,
                    perGroup);
        std::printf(
            "RESULT solver tokens=%d positions=%.0f ms=%.3f rate=%.0f best_positions=%.0f "
            "best_ms=%.3f engine_depth=%d engine_positions=%.0f engine_ms=%.3f "
            "engine_proved=%d of=%d best_columns=%.2f\n",
            tokens, static_cast<double>(solveNodes) / n, 1e3 * solveSeconds / n,
            static_cast<double>(solveNodes) / solveSeconds, static_cast<double>(bestNodes) / n,
            1e3 * bestSeconds / n, depth, static_cast<double>(engineNodes) / n,
            1e3 * engineSeconds / n, engineProved, perGroup, bestColumns / n);
        std::fflush(stdout);
    }
}

// "<best> <outcome> <threats> <moves>" a line, then the totals, as
// tests/search/solver-nodes.txt holds them.
void PrintNodes() {
    testing::ProofNodes total;
    for (const std::string_view moves : testing::kBenchTable) {
        const testing::ProofNodes nodes = testing::ProveBenchPosition(moves);
        total.best += nodes.best;
        total.outcome += nodes.outcome;
        total.threats += nodes.threats;
        std::printf("%llu %llu %llu%s%.*s\n", static_cast<unsigned long long>(nodes.best),
                    static_cast<unsigned long long>(nodes.outcome),
                    static_cast<unsigned long long>(nodes.threats), moves.empty() ? "" : " ",
                    static_cast<int>(moves.size()), moves.data());
    }
    std::printf("total %llu %llu %llu\n", static_cast<unsigned long long>(total.best),
                static_cast<unsigned long long>(total.outcome),
                static_cast<unsigned long long>(total.threats));
}

}  // namespace
}  // namespace tholex::search

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--nodes") {
        tholex::search::PrintNodes();
        return 0;
    }
    const int perGroup = argc > 1 ? std::atoi(argv[1]) : 8;
    const int depth = argc > 2 ? std::atoi(argv[2]) : 12;
    std::vector<int> groups;
    for (int i = 3; i < argc; ++i) groups.push_back(std::atoi(argv[i]));
    if (groups.empty()) groups = {8, 12, 16, 20, 24, 28};
    bool valid = perGroup > 0 && depth >= 1 && depth <= tholex::search::kMaxDepth;
    for (const int tokens : groups) valid = valid && tokens >= 0 && tokens < tholex::kCells;
    if (!valid) {
        std::fprintf(stderr, "usage: %s [PER_GROUP [DEPTH 1..42 [TOKENS...]]]\n", argv[0]);
        return 2;
    }
    tholex::search::Run(perGroup, depth, groups);
    return 0;
}

// Speed of the look-ahead engine. Solves a fixed table of positions to a
// given depth and prints the time and the positions visited per second; then
// the time and the positions of a search of each depth from 7 to 9 from a few
// midgame positions, the figures by which the depths of the levels are
// chosen (a move of the strongest level must stay within 100 ms on one core);
// then the time and the positions of one move of a side that looks ahead 4 to
// 12 plies, from the same positions.
//
// Usage: tholex_search_bench [DEPTH]   (default 12)
//        tholex_search_bench --nodes   the positions each search of the table
//                                      visits (scripts/pin-search-nodes)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "BenchPositions.h"
#include "SearchFixtures.h"
#include "learning/LookAhead.h"
#include "search/Engine.h"
#include "search/PositionRecord.h"

namespace tholex::search {
namespace {

using Clock = std::chrono::steady_clock;

using testing::AfterMoves;
using testing::kBenchTable;

// Typical midgame positions, from games of two depth-7 searches: 8 to 16
// tokens, no forced result within 9 plies.
constexpr std::string_view kMidgame[] = {
    "33334256", "62634433", "333342565244", "423244322365", "626344331412", "3333425652443440",
};

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void SolveTable(int depth) {
    std::printf("== table of %zu positions, depth %d, a fresh table of 2^20 entries each\n",
                std::size(kBenchTable), depth);
    std::printf("%-36s %6s %14s %10s %12s  %s\n", "position", "depth", "positions", "ms",
                "positions/s", "best");
    std::uint64_t totalNodes = 0;
    double totalSeconds = 0;
    for (const std::string_view moves : kBenchTable) {
        const auto start = Clock::now();
        const Analysis a = testing::SearchBenchPosition(moves, depth);
        const double seconds = Seconds(start);
        totalNodes += a.nodes;
        totalSeconds += seconds;
        const char* outcome = a.best.outcome == Outcome::Win    ? "win"
                              : a.best.outcome == Outcome::Loss ? "loss"
                              : a.best.outcome == Outcome::Draw ? "draw"
                                                                : "estimate";
        std::printf("%-36.*s %6d %14llu %10.2f %12.3g  column %d, %s %d\n",
                    static_cast<int>(moves.size()), moves.data(), a.depth,
                    static_cast<unsigned long long>(a.nodes), seconds * 1e3,
                    static_cast<double>(a.nodes) / seconds, a.BestColumn(), outcome,
                    a.best.outcome == Outcome::Heuristic ? a.best.heuristic : a.best.plies);
    }
    std::printf("total: %llu positions in %.3f s: %.3g positions per second (aim: 1e7)\n",
                static_cast<unsigned long long>(totalNodes), totalSeconds,
                static_cast<double>(totalNodes) / totalSeconds);
    std::printf("RESULT solve depth=%d positions=%llu seconds=%.4f rate=%.0f\n", depth,
                static_cast<unsigned long long>(totalNodes), totalSeconds,
                static_cast<double>(totalNodes) / totalSeconds);
}

void MidgameDepths() {
    std::printf("\n== midgame searches, a fresh table of 2^16 entries each (as negamax:D)\n");
    std::printf("%-16s %6s %12s %10s %12s %12s %10s\n", "position", "depth", "best only", "ms",
                "positions/s", "forced", "ms");
    for (const std::string_view moves : kMidgame) {
        for (int depth = 7; depth <= 9; ++depth) {
            const Position root = AfterMoves(moves);
            Engine best(std::size_t{1} << 16);
            auto start = Clock::now();
            const Analysis a = best.Analyse(root, {depth, kNoBudget, Detail::BestOnly});
            const double bestSeconds = Seconds(start);
            Engine forced(std::size_t{1} << 16);
            start = Clock::now();
            const Analysis f = forced.Analyse(root, {depth, kNoBudget, Detail::ForcedResults});
            const double forcedSeconds = Seconds(start);
            std::printf("%-16.*s %6d %12llu %10.2f %12.3g %12llu %10.2f\n",
                        static_cast<int>(moves.size()), moves.data(), depth,
                        static_cast<unsigned long long>(a.nodes), bestSeconds * 1e3,
                        static_cast<double>(a.nodes) / bestSeconds,
                        static_cast<unsigned long long>(f.nodes), forcedSeconds * 1e3);
            std::printf(
                "RESULT midgame position=%.*s depth=%d positions=%llu ms=%.3f "
                "forced_positions=%llu forced_ms=%.3f\n",
                static_cast<int>(moves.size()), moves.data(), depth,
                static_cast<unsigned long long>(a.nodes), bestSeconds * 1e3,
                static_cast<unsigned long long>(f.nodes), forcedSeconds * 1e3);
        }
    }
}

// A move of a side that looks ahead D plies, as the table asks for it: from
// the opening and the midgame positions, with the side's own engine kept from
// move to move as in a game (one engine per depth, the positions in turn).
void SideMoves() {
    std::printf("\n== a side's move with look-ahead D (budget %llu positions, table of %zu)\n",
                static_cast<unsigned long long>(kLookAheadNodeBudget), kLookAheadTableEntries);
    std::printf("%6s %8s %12s %12s %14s %14s %8s\n", "depth", "moves", "mean ms", "max ms",
                "mean positions", "max positions", "shallower");
    std::vector<std::string_view> positions(std::begin(kMidgame), std::end(kMidgame));
    for (const std::string_view moves : kBenchTable) {
        if (moves.size() <= 20) positions.push_back(moves);
    }
    for (int depth = 4; depth <= kMaxLookAhead; ++depth) {
        LearningPlayer side{};
        InitPlayer(side, 0, 0, "bench.npm");
        side.parameters.profondeur = depth;
        side.parameters.anti_enemi_lines = 1;
        side.parameters.improvisation = -1;
        LookAhead lookAhead;
        double totalSeconds = 0;
        double maxSeconds = 0;
        std::uint64_t totalNodes = 0;
        std::uint64_t maxNodes = 0;
        int moves = 0;
        int cutOff = 0;
        for (const std::string_view line : positions) {
            const PositionRecord board = testing::BoardAfterMoves(line);
            const char toMove = line.size() % 2 == 0 ? kMachineToken : kPersonToken;
            side.own_token = toMove;
            side.enemy_token = toMove == kMachineToken ? kPersonToken : kMachineToken;
            RandomSource random;
            random.Seed(1);
            const auto start = Clock::now();
            const int column = lookAhead.ChooseColumn(side, board, random);
            const double seconds = Seconds(start);
            if (column < 0) continue;
            ++moves;
            totalSeconds += seconds;
            maxSeconds = std::max(maxSeconds, seconds);
            totalNodes += lookAhead.LastNodes();
            maxNodes = std::max(maxNodes, lookAhead.LastNodes());
            // Settled before the depth by a proof, or cut off by the budget.
            if (lookAhead.LastNodes() > 0 && lookAhead.LastDepth() < depth) ++cutOff;
        }
        std::printf("%6d %8d %12.3f %12.3f %14.0f %14llu %8d\n", depth, moves,
                    1e3 * totalSeconds / moves, 1e3 * maxSeconds,
                    static_cast<double>(totalNodes) / moves,
                    static_cast<unsigned long long>(maxNodes), cutOff);
        std::printf(
            "RESULT side depth=%d moves=%d mean_ms=%.3f max_ms=%.3f mean_positions=%.0f "
            "max_positions=%llu shallower=%d\n",
            depth, moves, 1e3 * totalSeconds / moves, 1e3 * maxSeconds,
            static_cast<double>(totalNodes) / moves, static_cast<unsigned long long>(maxNodes),
            cutOff);
    }
}

// The positions the search visits on each position of the table, at the
// pinned depth, as tests/search/bench-nodes.txt holds them.
void PrintNodes() {
    std::uint64_t total = 0;
    for (const std::string_view moves : kBenchTable) {
        const std::uint64_t nodes = testing::SearchBenchPosition(moves).nodes;
        total += nodes;
        std::printf("%llu%s%.*s\n", static_cast<unsigned long long>(nodes),
                    moves.empty() ? "" : " ", static_cast<int>(moves.size()), moves.data());
    }
    std::printf("total %llu\n", static_cast<unsigned long long>(total));
}

}  // namespace
}  // namespace tholex::search

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--nodes") {
        tholex::search::PrintNodes();
        return 0;
    }
    const int depth = argc > 1 ? std::atoi(argv[1]) : tholex::testing::kBenchDepth;
    if (depth < 1 || depth > tholex::search::kMaxDepth) {
        std::fprintf(stderr, "usage: %s [DEPTH 1..42]\n", argv[0]);
        return 2;
    }
    tholex::search::SolveTable(depth);
    tholex::search::MidgameDepths();
    tholex::search::SideMoves();
    return 0;
}

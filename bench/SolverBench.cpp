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
//        tholex_solver_bench --sets FILE...  for each test set of bench/sets
//                                      ("moves score" a line), the mean time
//                                      and positions of the exact score from
//                                      an empty table, and the positions a
//                                      second, and how many a side that
//                                      proves settles within its budgets; a
//                                      score that differs from the file's is
//                                      told and fails the run

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "BenchPositions.h"
#include "SearchFixtures.h"
#include "Solve.h"
#include "learning/LookAhead.h"
#include "search/BoardRules.h"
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

// The positions of a set as "moves score" lines, the moves as digits 1 to 7;
// false, with the reason on stderr, for a line that is not one.
struct SetLine {
    std::string moves;
    int score = 0;
};

bool ReadSet(const char* path, std::vector<SetLine>& lines) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path);
        return false;
    }
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::size_t blank = text.find(' ');
        SetLine line{text.substr(0, blank), 0};
        bool valid = blank != std::string::npos;
        // Columns 1 to 7 with room, in a game that is not over.
        Position position;
        for (const char c : line.moves) {
            valid = valid && c >= '1' && c <= '0' + kColumns && position.CanPlay(c - '1') &&
                    !HasLine(position.Enemy());
            if (valid) position.Play(c - '1');
        }
        valid = valid && !HasLine(position.Enemy()) && position.PlayableCells() != 0;
        if (valid) line.score = std::atoi(text.c_str() + blank + 1);
        if (!valid) {
            std::fprintf(stderr, "%s:%d: not \"moves score\"\n", path, number);
            return false;
        }
        lines.push_back(line);
    }
    return true;
}

// The exact score of each position from an empty table; the clearing is
// left out of the time. False when a score differs from the set's.
// Whether a side that proves settles its move there as learning/LookAhead
// asks it: the best columns within its budget, else a move that keeps a win
// or a draw within the outcome's budget on the same table.
struct ProofShare {
    int best = 0;
    int move = 0;
};

void CountProof(const Position& position, Solver& proof, ProofShare& share) {
    proof.ClearTable();
    if (proof.SolveBest(position, tholex::kProofNodeBudget).allProved) {
        ++share.best;
        ++share.move;
        return;
    }
    const OutcomeColumns outcome = proof.SolveOutcome(position, tholex::kProofOutcomeNodeBudget);
    if (outcome.Proved() && outcome.outcome != Outcome::Loss) ++share.move;
}

bool RunSet(const char* path, Solver& solver, Solver& proof) {
    std::vector<SetLine> lines;
    if (!ReadSet(path, lines) || lines.empty()) return false;
    double seconds = 0;
    std::uint64_t nodes = 0;
    int wrong = 0;
    ProofShare share;
    for (const SetLine& line : lines) {
        Position position;
        for (const char c : line.moves) position.Play(c - '1');
        solver.ClearTable();
        const auto start = Clock::now();
        const Value value = solver.Solve(position, kNoBudget);
        seconds += Seconds(start);
        nodes += solver.Nodes();
        CountProof(position, proof, share);
        const int score = train::SideToMoveScore(value, position.Tokens());
        if (score != line.score) {
            std::fprintf(stderr, "%s: %s scores %d, not %d\n", path, line.moves.c_str(), score,
                         line.score);
            ++wrong;
        }
    }
    const double n = static_cast<double>(lines.size());
    std::string name = path;
    name = name.substr(name.find_last_of('/') + 1);
    std::printf("%-22s %6zu %12.1f %14.0f %12.0f %11.1f %11.1f %6d\n", name.c_str(), lines.size(),
                1e6 * seconds / n, static_cast<double>(nodes) / n,
                static_cast<double>(nodes) / seconds, 100.0 * share.best / n,
                100.0 * share.move / n, wrong);
    std::printf(
        "RESULT set=%s positions=%zu mean_us=%.1f mean_nodes=%.0f rate=%.0f proved_best=%.1f "
        "proved_move=%.1f wrong=%d\n",
        name.c_str(), lines.size(), 1e6 * seconds / n, static_cast<double>(nodes) / n,
        static_cast<double>(nodes) / seconds, 100.0 * share.best / n, 100.0 * share.move / n,
        wrong);
    std::fflush(stdout);
    return wrong == 0;
}

int RunSets(int count, char** paths) {
    Solver solver(std::size_t{1} << 24);
    Solver proof(tholex::kProofTableEntries);
    std::printf("%-22s %6s %12s %14s %12s %11s %11s %6s\n", "set", "lines", "mean us",
                "mean positions", "positions/s", "best % *", "move % *", "wrong");
    bool right = true;
    for (int i = 0; i < count; ++i) right = RunSet(paths[i], solver, proof) && right;
    std::printf(
        "* of the positions, where a side that proves settles its best columns, or its "
        "move, within its budgets\n");
    return right ? 0 : 1;
}

}  // namespace
}  // namespace tholex::search

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--nodes") {
        tholex::search::PrintNodes();
        return 0;
    }
    if (argc > 2 && std::string_view(argv[1]) == "--sets")
        return tholex::search::RunSets(argc - 2, argv + 2);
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

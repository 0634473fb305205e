// Writes a test set of the solver bench: positions of one stage of the game
// and one difficulty, from seeded random play, each with its exact score.
//
// Usage: tholex_make_sets STAGE DIFFICULTY COUNT SEED [SECONDS [BUDGET]]
//   STAGE       beginning (0 to 13 tokens), middle (14 to 27) or end (28 to 41)
//   DIFFICULTY  easy (fewer than 1,000 positions searched), medium (1,000 to
//               100,000), hard (more than 100,000, and at most BUDGET,
//               100,000,000 unless given) or any (at most BUDGET): a set
//               whose positions were not chosen by what they cost, so that
//               another solver is not measured only where this one did well
//   COUNT       lines to write; fewer when SECONDS of search run out first
// One line a position on standard output, "moves score": the moves as column
// digits 1 to 7, the score for the side to move as tholex-train --solve
// prints it. The difficulty is the positions the solver of the commit that
// made the set visited from an empty table of 2^24 entries, so the sets keep
// the difficulty they had when the solver gets faster; bench/sets/make-sets
// records the command lines. A position is drawn by picking its number of
// tokens in the stage, then playing that many random columns with room; a
// game that ends on the way, a position where the side to move wins at once
// (one position searched by any solver) and a position met before are
// drawn again.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>

#include "Solve.h"
#include "search/BoardRules.h"
#include "search/Position.h"
#include "search/Solver.h"

namespace tholex::search {
namespace {

struct Stage {
    std::string_view name;
    int lowest;  // tokens
    int highest;
};
constexpr Stage kStages[] = {{"beginning", 0, 13}, {"middle", 14, 27}, {"end", 28, 41}};

struct Difficulty {
    std::string_view name;
    std::uint64_t fewest;  // positions searched
    std::uint64_t most;
};
constexpr std::uint64_t kDefaultHardBudget = 100'000'000;

// The moves of a position of `tokens` tokens from random play, as digits 1
// to 7; empty when the game ended on the way or the side to move can win at
// once.
std::string Draw(std::mt19937& random, int tokens, Position& position) {
    std::string moves;
    position = Position();
    while (static_cast<int>(moves.size()) < tokens) {
        int free[kColumns];
        int count = 0;
        for (int c = 0; c < kColumns; ++c)
            if (position.CanPlay(c)) free[count++] = c;
        const int c = free[random() % static_cast<unsigned>(count)];
        position.Play(c);
        if (HasLine(position.Enemy()) || position.PlayableCells() == 0) return {};
        moves += static_cast<char>('1' + c);
    }
    return position.CanWinAtOnce() ? std::string() : moves;
}

int Run(const Stage& stage, const Difficulty& difficulty, int count, unsigned seed,
        double seconds) {
    std::mt19937 random(seed);
    Solver solver(std::size_t{1} << 24);
    std::unordered_set<std::uint64_t> seen;
    const auto start = std::chrono::steady_clock::now();
    int written = 0;
    while (written < count &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
               seconds) {
        const int tokens =
            stage.lowest +
            static_cast<int>(random() % static_cast<unsigned>(stage.highest - stage.lowest + 1));
        Position position;
        const std::string moves = Draw(random, tokens, position);
        if (moves.size() != static_cast<std::size_t>(tokens)) continue;
        if (!seen.insert(position.Key()).second) continue;
        solver.ClearTable();
        const Value value = solver.Solve(position, difficulty.most);
        if (!value.IsProved() || solver.Nodes() < difficulty.fewest) continue;
        std::printf("%s %d\n", moves.c_str(), train::SideToMoveScore(value, tokens));
        std::fflush(stdout);
        ++written;
    }
    return written == count ? 0 : 1;
}

}  // namespace
}  // namespace tholex::search

int main(int argc, char** argv) {
    using namespace tholex::search;
    const Stage* stage = nullptr;
    const Difficulty* difficulty = nullptr;
    std::uint64_t hardBudget = kDefaultHardBudget;
    if (argc > 6) hardBudget = std::strtoull(argv[6], nullptr, 10);
    const Difficulty difficulties[] = {{"easy", 0, 999},
                                       {"medium", 1'000, 100'000},
                                       {"hard", 100'001, hardBudget},
                                       {"any", 0, hardBudget}};
    if (argc >= 5 && argc <= 7) {
        for (const Stage& s : kStages)
            if (s.name == argv[1]) stage = &s;
        for (const Difficulty& d : difficulties)
            if (d.name == argv[2]) difficulty = &d;
    }
    const int count = argc >= 5 ? std::atoi(argv[3]) : 0;
    const double seconds = argc > 5 ? std::atof(argv[5]) : 1e9;
    if (stage == nullptr || difficulty == nullptr || count <= 0 || seconds <= 0 ||
        difficulty->most < difficulty->fewest) {
        std::fprintf(stderr,
                     "usage: %s beginning|middle|end easy|medium|hard|any COUNT SEED "
                     "[SECONDS [BUDGET]]\n",
                     argv[0]);
        return 2;
    }
    return Run(*stage, *difficulty, count,
               static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)), seconds);
}

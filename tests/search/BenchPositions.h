#pragma once

// The fixed table of the search benchmark (bench/SearchBench.cpp), shared
// with the test that pins the number of positions its search visits
// (SearchNodesTest.cpp, bench-nodes.txt): any change of what the search
// does shows there, even one that keeps every value.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "SearchFixtures.h"
#include "search/Engine.h"
#include "search/Solver.h"

namespace tholex::testing {

// Positions of games still being played, from the opening to the ending
// (columns played in turn, 'O' first).
inline constexpr std::string_view kBenchTable[] = {
    "",
    "3",
    "33",
    "3324",
    "332415",
    "33241560",
    "2433132",
    "3322410",
    "15446136115306041",
    "2653050302253020",
    "40505503465103652",
    "230015550346605554",
    "064426234501145",
    "53135664052223",
    "333233151452602056365",
    "61552511005614304415350162",
    "5164553011046222624243441626060055",
    "4602165620555463164412613113352224",
};

// The depth and the table size the benchmark's table is solved with, and
// the node counts are pinned at.
inline constexpr int kBenchDepth = 12;
inline constexpr std::size_t kBenchTableEntries = std::size_t{1} << 20;

// The search of one position of the table as the benchmark makes it: a
// fresh engine, the best column only.
inline search::Analysis SearchBenchPosition(std::string_view moves, int depth = kBenchDepth) {
    search::Engine engine(kBenchTableEntries);
    return engine.Analyse(AfterMoves(moves), {depth, search::kNoBudget, search::Detail::BestOnly});
}

// The positions visited on one position of the table by the calls a side
// that proves makes: the solver's best columns, then its outcome on the
// table the first call filled, then the threat-aware search with the forced
// results (the budgets of learning/LookAhead.h, but a larger one for the
// best columns, so that more of the table is proved). Pinned in
// solver-nodes.txt (tholex_solver_bench --nodes).
struct ProofNodes {
    std::uint64_t best = 0;
    std::uint64_t outcome = 0;
    std::uint64_t threats = 0;
};

inline ProofNodes ProveBenchPosition(std::string_view moves) {
    const search::Position root = AfterMoves(moves);
    ProofNodes nodes;
    search::Solver solver(std::size_t{1} << 20);
    nodes.best = solver.SolveBest(root, 1'000'000).nodes;
    nodes.outcome = solver.SolveOutcome(root, 200'000).nodes;
    search::Engine engine(std::size_t{1} << 19);
    nodes.threats = engine
                        .Analyse(root, {kBenchDepth, 200'000, search::Detail::ForcedResults, 4,
                                        search::Leaf::Threats})
                        .nodes;
    return nodes;
}

}  // namespace tholex::testing

// The number of positions a side that proves visits on each position of the
// search benchmark's table, pinned in solver-nodes.txt: the solver's best
// columns, its outcome, and the threat-aware search with the forced results.
// Their values are checked elsewhere, but a change of the solver's move
// order, its table or its pruning, or of the threat leaf's search, shows only
// here. A change made on purpose records the new counts with
// scripts/pin-search-nodes, and its commit says why they changed.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "BenchPositions.h"

namespace tholex::search {
namespace {

// The pinned counts: "<best> <outcome> <threats> <moves>" a line, the empty
// board's line without moves, then "total <best> <outcome> <threats>".
struct PinnedProofs {
    std::map<std::string, testing::ProofNodes> byPosition;
    testing::ProofNodes total;
    bool hasTotal = false;
};

PinnedProofs ReadPinned() {
    PinnedProofs pinned;
    std::ifstream in(THOLEX_SOLVER_NODES);
    EXPECT_TRUE(in) << "cannot read " << THOLEX_SOLVER_NODES;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.empty()) continue;
        testing::ProofNodes nodes;
        std::string moves;
        if (first == "total") {
            fields >> pinned.total.best >> pinned.total.outcome >> pinned.total.threats;
            pinned.hasTotal = true;
        } else {
            nodes.best = std::stoull(first);
            fields >> nodes.outcome >> nodes.threats >> moves;
            pinned.byPosition[moves] = nodes;
        }
    }
    return pinned;
}

TEST(SolverNodesTest, TheBenchmarkTableVisitsThePinnedPositions) {
    const PinnedProofs pinned = ReadPinned();
    ASSERT_EQ(pinned.byPosition.size(), std::size(testing::kBenchTable))
        << "solver-nodes.txt does not list the benchmark's table: run scripts/pin-search-nodes";
    ASSERT_TRUE(pinned.hasTotal);
    testing::ProofNodes total;
    for (const std::string_view moves : testing::kBenchTable) {
        const testing::ProofNodes nodes = testing::ProveBenchPosition(moves);
        total.best += nodes.best;
        total.outcome += nodes.outcome;
        total.threats += nodes.threats;
        const auto found = pinned.byPosition.find(std::string(moves));
        ASSERT_NE(found, pinned.byPosition.end()) << "no pinned count for \"" << moves << "\"";
        const char* const hint =
            "; if that is meant, record it with scripts/pin-search-nodes and say why in the commit";
        EXPECT_EQ(nodes.best, found->second.best)
            << "the best columns of \"" << moves << "\" visit another number of positions" << hint;
        EXPECT_EQ(nodes.outcome, found->second.outcome)
            << "the outcome of \"" << moves << "\" visits another number of positions" << hint;
        EXPECT_EQ(nodes.threats, found->second.threats)
            << "the threat-aware search of \"" << moves << "\" visits another number of positions"
            << hint;
    }
    EXPECT_EQ(total.best, pinned.total.best);
    EXPECT_EQ(total.outcome, pinned.total.outcome);
    EXPECT_EQ(total.threats, pinned.total.threats);
}

}  // namespace
}  // namespace tholex::search

// The number of positions the search visits on each position of the
// benchmark's table, pinned in bench-nodes.txt: the values a search finds are
// checked elsewhere, but a change of its move order, its table or its pruning
// shows only here. A change made on purpose records the new counts with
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

// The pinned counts: "<positions> <moves>" a line, the empty board's line
// without moves, then "total <positions>".
struct PinnedNodes {
    std::map<std::string, std::uint64_t> byPosition;
    std::uint64_t total = 0;
};

PinnedNodes ReadPinned() {
    PinnedNodes pinned;
    std::ifstream in(THOLEX_BENCH_NODES);
    EXPECT_TRUE(in) << "cannot read " << THOLEX_BENCH_NODES;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first;
        std::string moves;
        fields >> first >> moves;
        if (first == "total") {
            pinned.total = std::stoull(moves);
        } else if (!first.empty()) {
            pinned.byPosition[moves] = std::stoull(first);
        }
    }
    return pinned;
}

TEST(SearchNodesTest, TheBenchmarkTableVisitsThePinnedPositions) {
    const PinnedNodes pinned = ReadPinned();
    ASSERT_EQ(pinned.byPosition.size(), std::size(testing::kBenchTable))
        << "bench-nodes.txt does not list the benchmark's table: run scripts/pin-search-nodes";
    std::uint64_t total = 0;
    for (const std::string_view moves : testing::kBenchTable) {
        // The search is asked only about games still being played.
        ASSERT_FALSE(testing::Finished(testing::AfterMoves(moves))) << "\"" << moves << "\"";
        const std::uint64_t nodes = testing::SearchBenchPosition(moves).nodes;
        total += nodes;
        const auto found = pinned.byPosition.find(std::string(moves));
        ASSERT_NE(found, pinned.byPosition.end()) << "no pinned count for \"" << moves << "\"";
        EXPECT_EQ(nodes, found->second)
            << "the search of \"" << moves << "\" visits another number of positions; if that "
            << "is meant, record it with scripts/pin-search-nodes and say why in the commit";
    }
    EXPECT_EQ(total, pinned.total);
}

}  // namespace
}  // namespace tholex::search

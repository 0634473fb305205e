// The leaf value that knows threats by their rows, and the search that uses it.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "SearchFixtures.h"
#include "search/Engine.h"

namespace tholex::search {
namespace {

using testing::AfterMoves;
using testing::PlainColumnValue;
using testing::RandomGame;
using testing::Rank;

// A position drawn row by row, the top row first: 'x' the side to move, 'o'
// its opponent, '-' a filled cell of nobody (so that the number of tokens,
// and with it who moved first, can be chosen freely), '.' empty.
Position Drawn(const std::array<std::string_view, kRows>& rows) {
    BitBoard own = 0, enemy = 0, occupied = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const char cell = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const BitBoard bit = CellBit(r, c);
            if (cell != '.') occupied |= bit;
            if (cell == 'x') own |= bit;
            if (cell == 'o') enemy |= bit;
        }
    }
    return Position::FromTokens(own, enemy, occupied);
}

// What the threats add to the open lines.
std::int32_t ThreatPart(const Position& p) {
    return ThreatLeafValue(p) - LeafValue(p);
}

TEST(ThreatLeafTest, AddsNothingWithoutThreats) {
    EXPECT_EQ(ThreatLeafValue(Position{}), 0);
    EXPECT_EQ(ThreatPart(AfterMoves("3322")), 0);
}

// The side to move holds a threat in row 3 (odd) or row 4 (even) of column
// 3, out of reach; column 6 decides who moved first.
struct ParityCase {
    const char* name;
    bool ownFirst;  // an even number of filled cells
};

class ThreatParityTest : public ::testing::TestWithParam<ParityCase> {};

TEST_P(ThreatParityTest, AThreatOnItsSidesParityIsWorthMore) {
    const bool ownFirst = GetParam().ownFirst;
    const char extra = ownFirst ? '.' : '-';
    const std::string last = std::string("---o..") + extra;
    const Position odd = Drawn({".......", ".......", ".......", "xxx....", "---....", last});
    const Position even = Drawn({".......", ".......", "xxx....", "---....", "---o...", last});
    ASSERT_EQ(odd.Tokens() % 2 == 0, ownFirst);
    ASSERT_EQ(even.Tokens() % 2 == 0, ownFirst);
    EXPECT_GT(ThreatPart(odd), 0);
    EXPECT_GT(ThreatPart(even), 0);
    if (ownFirst) {
        EXPECT_GT(ThreatPart(odd), ThreatPart(even));
    } else {
        EXPECT_GT(ThreatPart(even), ThreatPart(odd));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ThreatParityTest,
                         ::testing::Values(ParityCase{"FirstPlayer", true},
                                           ParityCase{"SecondPlayer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThreatLeafTest, AThreatRightAboveTheOpponentsIsWorthNothing) {
    // The opponent threatens column 3 in row 3, the side to move right above.
    const Position both = Drawn({".......", ".......", "xxx....", "---.ooo", "---o---", "---o---"});
    const Position opponentOnly =
        Drawn({".......", ".......", "---....", "---.ooo", "---o---", "---o---"});
    EXPECT_EQ(ThreatPart(both), ThreatPart(opponentOnly));
    EXPECT_LT(ThreatPart(opponentOnly), 0);
}

TEST(ThreatLeafTest, TwoThreatsOneAboveTheOtherAreWorthMoreThanApart) {
    const Position stacked =
        Drawn({".......", ".......", "xxx....", "xxx....", "---....", "---o..."});
    const Position lower =
        Drawn({".......", ".......", "---....", "xxx....", "---....", "---o..."});
    const Position upper =
        Drawn({".......", ".......", "xxx....", "---....", "---....", "---o..."});
    EXPECT_GT(ThreatPart(stacked), ThreatPart(lower) + ThreatPart(upper));
}

// The engine with the threat-aware leaves values every column as a plain
// minimax with the same leaves does, and an engine that searched with the
// other leaf value before gives what a fresh one gives.
TEST(ThreatLeafTest, TheSearchAgreesWithAPlainMinimaxOfTheSameLeaves) {
    std::mt19937 random(20);
    Engine reused(std::size_t{1} << 12);
    for (int game = 0; game < 40; ++game) {
        const std::string moves = RandomGame(random, 4 + game % 20);
        const Position root = AfterMoves(moves);
        const int depth = 1 + game % 4;
        const Request lines{depth, kNoBudget, Detail::BestOnly, 0, Leaf::Lines};
        const Request threats{depth, kNoBudget, Detail::BestOnly, 0, Leaf::Threats};
        reused.Analyse(root, lines);
        const Analysis a = reused.Analyse(root, threats);
        Engine fresh(std::size_t{1} << 12);
        const Analysis b = fresh.Analyse(root, threats);
        EXPECT_EQ(a.best, b.best) << moves;
        EXPECT_EQ(a.tieCount, b.tieCount) << moves;
        std::int64_t bestRank = std::numeric_limits<std::int64_t>::min();
        for (int c = 0; c < kColumns; ++c) {
            if (root.CanPlay(c))
                bestRank =
                    std::max(bestRank, Rank(PlainColumnValue(root, c, depth, Leaf::Threats)));
        }
        EXPECT_EQ(Rank(a.best), bestRank) << moves << " depth " << depth;
    }
}

}  // namespace
}  // namespace tholex::search

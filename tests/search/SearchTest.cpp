// The engine against a plain minimax, on forced wins and losses, and on what
// its budget and its table may and may not change.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SearchFixtures.h"
#include "search/Engine.h"

namespace tholex::search {
namespace {

using testing::AfterMoves;
using testing::PlainColumnValue;
using testing::RandomGame;
using testing::Rank;

std::string Describe(const Value& v) {
    switch (v.outcome) {
        case Outcome::Win:
            return "win in " + std::to_string(v.plies);
        case Outcome::Loss:
            return "loss in " + std::to_string(v.plies);
        case Outcome::Draw:
            return "draw";
        case Outcome::Heuristic:
            return "heuristic " + std::to_string(v.heuristic);
    }
    return "?";
}

// Checks an analysis against the plain minimax of every column.
// The best value and its columns stay the same deeper once they are proved,
// so they are those of the depth asked for; each column's verdict is that of
// the depth the engine completed.
void ExpectAgreesWithPlainMinimax(const Position& root, int depth, const Analysis& a, Detail detail,
                                  const std::string& where) {
    ASSERT_GE(a.depth, 1) << where;
    ASSERT_LE(a.depth, depth) << where;
    if (a.depth < depth) {
        ASSERT_TRUE(a.best.IsProved() || a.budgetSpent) << where;
    }
    std::array<Value, kColumns> plain{};
    std::int64_t bestRank = std::numeric_limits<std::int64_t>::min();
    for (int c = 0; c < kColumns; ++c) {
        ASSERT_EQ(a.columns[static_cast<std::size_t>(c)].playable, root.CanPlay(c)) << where;
        if (!root.CanPlay(c)) continue;
        plain[static_cast<std::size_t>(c)] = PlainColumnValue(root, c, depth);
        bestRank = std::max(bestRank, Rank(plain[static_cast<std::size_t>(c)]));
    }
    std::vector<int> ties;
    for (const int c : {3, 2, 4, 1, 5, 0, 6}) {
        if (root.CanPlay(c) && Rank(plain[static_cast<std::size_t>(c)]) == bestRank)
            ties.push_back(c);
    }
    ASSERT_EQ(std::vector<int>(a.ties.begin(), a.ties.begin() + a.tieCount), ties) << where;
    EXPECT_EQ(a.best, plain[static_cast<std::size_t>(ties.front())]) << where;

    for (int c = 0; c < kColumns; ++c) {
        if (!root.CanPlay(c)) continue;
        const ColumnVerdict& verdict = a.columns[static_cast<std::size_t>(c)];
        const Value expected = PlainColumnValue(root, c, a.depth);
        const std::string column = where + " column " + std::to_string(c) + ": engine " +
                                   Describe(verdict.value) + ", minimax " + Describe(expected);
        if (verdict.bound == Bound::Exact) {
            EXPECT_EQ(verdict.value, expected) << column;
        } else {
            EXPECT_GE(Rank(verdict.value), Rank(expected)) << column;
            EXPECT_LT(Rank(verdict.value), Rank(a.best)) << column;
        }
        // A proved loss is never claimed wrongly, whatever the detail.
        if (verdict.LosesByForce()) {
            EXPECT_EQ(expected.outcome, Outcome::Loss) << column;
        }
        if (verdict.WinsByForce()) {
            EXPECT_EQ(expected.outcome, Outcome::Win) << column;
        }
        if (detail == Detail::ForcedResults) {
            EXPECT_EQ(verdict.LosesByForce(), expected.outcome == Outcome::Loss) << column;
            EXPECT_EQ(verdict.WinsByForce(), expected.outcome == Outcome::Win) << column;
            if (expected.outcome == Outcome::Win || expected.outcome == Outcome::Loss) {
                EXPECT_EQ(verdict.value, expected) << column;
            }
        }
    }
}

struct AgreementCase {
    const char* name;
    int minMoves;  // positions from random games of this many moves and more
    int maxMoves;
    int maxDepth;  // each depth from 1 to this
    int positions;
};

class AgreementTest : public ::testing::TestWithParam<AgreementCase> {};

// Every depth, both details, a large table and a table of one entry (which
// keeps replacing itself): the values are the plain minimax's every time.
TEST_P(AgreementTest, ValuesTiesAndProofsAreThoseOfPlainMinimax) {
    const AgreementCase& c = GetParam();
    std::mt19937 random(static_cast<unsigned>(c.minMoves * 1000 + c.maxDepth));
    Engine large(1 << 14);
    Engine tiny(1);
    for (int i = 0; i < c.positions; ++i) {
        const int length =
            c.minMoves +
            static_cast<int>(random() % static_cast<unsigned>(c.maxMoves - c.minMoves + 1));
        const std::string moves = RandomGame(random, length);
        const Position root = AfterMoves(moves);
        for (int depth = 1; depth <= c.maxDepth; ++depth) {
            for (const Detail detail : {Detail::BestOnly, Detail::ForcedResults}) {
                for (Engine* engine : {&large, &tiny}) {
                    const Analysis a = engine->Analyse(root, {depth, kNoBudget, detail});
                    const std::string where =
                        "\"" + moves + "\" depth " + std::to_string(depth) +
                        (detail == Detail::BestOnly ? " best only" : " forced") +
                        (engine == &tiny ? " tiny table" : "");
                    ExpectAgreesWithPlainMinimax(root, depth, a, detail, where);
                    EXPECT_LE(a.depth, depth) << where;
                    EXPECT_FALSE(a.budgetSpent) << where;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RandomPositions, AgreementTest,
                         ::testing::Values(AgreementCase{"opening", 0, 8, 4, 12},
                                           AgreementCase{"midgame", 9, 24, 5, 25},
                                           // Few cells left: proved draws and whole endings.
                                           AgreementCase{"ending", 30, 41, 8, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a margin, every column the plain minimax puts within it of the best
// (neither of them decided) comes back exact, so a caller can tell a
// near-equal column from a clearly worse one; the rest agrees as without it.
TEST(MarginTest, EveryColumnWithinTheMarginIsExact) {
    std::mt19937 random(47);
    Engine engine(1 << 14);
    int near = 0;
    for (int i = 0; i < 30; ++i) {
        const std::string moves = RandomGame(random, static_cast<int>(random() % 20));
        const Position root = AfterMoves(moves);
        for (int depth = 1; depth <= 5; ++depth) {
            for (const Detail detail : {Detail::BestOnly, Detail::ForcedResults}) {
                for (const std::int32_t margin : {1, 4, 12}) {
                    const Analysis a = engine.Analyse(root, {depth, kNoBudget, detail, margin});
                    const std::string where = "\"" + moves + "\" depth " + std::to_string(depth) +
                                              " margin " + std::to_string(margin);
                    ExpectAgreesWithPlainMinimax(root, depth, a, detail, where);
                    std::array<Value, kColumns> plain{};
                    std::int64_t best = std::numeric_limits<std::int64_t>::min();
                    for (int c = 0; c < kColumns; ++c) {
                        if (!root.CanPlay(c)) continue;
                        plain[static_cast<std::size_t>(c)] = PlainColumnValue(root, c, a.depth);
                        best = std::max(best, Rank(plain[static_cast<std::size_t>(c)]));
                    }
                    if (best >= 1'000'000 || best <= -1'000'000) continue;  // decided
                    for (int c = 0; c < kColumns; ++c) {
                        const Value& v = plain[static_cast<std::size_t>(c)];
                        if (!root.CanPlay(c) || Rank(v) <= -1'000'000 || Rank(v) < best - margin)
                            continue;
                        near += Rank(v) < best ? 1 : 0;
                        EXPECT_EQ(a.columns[static_cast<std::size_t>(c)].bound, Bound::Exact)
                            << where << " column " << c;
                    }
                }
            }
        }
    }
    EXPECT_GT(near, 0) << "no column below the best fell within a margin";
}

// Positions whose outcome is forced, found by hand and checked by the plain
// minimax: the engine sees it at the least depth that reaches it.
struct ForcedCase {
    const char* name;
    const char* moves;
    int depth;
    Outcome outcome;
    int plies;
    std::vector<int> columns;  // the best columns, centre first
};

class ForcedTest : public ::testing::TestWithParam<ForcedCase> {};

TEST_P(ForcedTest, FindsTheForcedOutcome) {
    const ForcedCase& c = GetParam();
    const Position root = AfterMoves(c.moves);
    Engine engine(1 << 16);
    const Analysis a = engine.Analyse(root, {c.depth, kNoBudget, Detail::ForcedResults});
    EXPECT_EQ(a.best.outcome, c.outcome) << Describe(a.best);
    EXPECT_EQ(a.best.plies, c.plies) << Describe(a.best);
    EXPECT_EQ(std::vector<int>(a.ties.begin(), a.ties.begin() + a.tieCount), c.columns);
    ExpectAgreesWithPlainMinimax(root, c.depth, a, Detail::ForcedResults, c.moves);
    // A ply less and a win or loss this far is out of sight.
    if (c.outcome != Outcome::Draw && c.plies == c.depth + 1 && c.depth > 1) {
        const Analysis shallow =
            engine.Analyse(root, {c.depth - 1, kNoBudget, Detail::ForcedResults});
        EXPECT_FALSE(shallow.best.outcome == c.outcome && shallow.best.plies == c.plies);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ForcedTest,
    ::testing::ValuesIn(std::vector<ForcedCase>{
        // 'O' plays first; even length: 'O' to move.
        {"win_in_1", "001122", 1, Outcome::Win, 1, {3}},
        {"open_three_loses_in_2", "33221", 1, Outcome::Loss, 2, {3, 2, 4, 1, 5, 0, 6}},
        {"open_two_wins_in_3", "3322", 2, Outcome::Win, 3, {4, 1}},
        // From random games; the plain minimax below confirms each.
        {"win_in_5", "15446136115306041", 4, Outcome::Win, 5, {2}},
        {"win_in_5_three_ways", "61552511005614304415350162", 4, Outcome::Win, 5, {3, 2, 0}},
        {"win_in_7", "2653050302253020", 6, Outcome::Win, 7, {3}},
        {"win_in_7_three_ways", "40505503465103652", 6, Outcome::Win, 7, {3, 2, 1}},
        {"loss_in_4", "333233151452602056365", 3, Outcome::Loss, 4, {5}},
        {"loss_in_4_late", "53135664052223", 3, Outcome::Loss, 4, {3}},
        {"loss_in_6", "230015550346605554", 5, Outcome::Loss, 6, {2, 1}},
        {"loss_in_6_centre", "064426234501145", 5, Outcome::Loss, 6, {3}},
        // Seen from deeper than needed: the same, found at the depth that proves it.
        {"win_in_5_deeper", "15446136115306041", 8, Outcome::Win, 5, {2}},
        {"loss_in_6_deeper", "230015550346605554", 9, Outcome::Loss, 6, {2, 1}},
        // Eight cells left: the best columns hold a draw, another one loses.
        {"draw_and_a_loss", "5164553011046222624243441626060055", 8, Outcome::Draw, 0, {3, 5}},
        {"draw", "4602165620555463164412613113352224", 8, Outcome::Draw, 0, {3}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// The budget cuts the deepening off at the same place on every run, and the
// answer is then the last depth that was completed.
TEST(BudgetTest, StopsAtTheSameDepthEveryTimeAndAnswersFromTheLastCompletedOne) {
    const Position root = AfterMoves("3322410");
    Engine unlimited(1 << 16);
    const Analysis full = unlimited.Analyse(root, {9, kNoBudget, Detail::BestOnly});
    ASSERT_EQ(full.depth, 9);
    const std::uint64_t budget = full.nodes / 3;
    Analysis first;
    for (int run = 0; run < 3; ++run) {
        Engine engine(1 << 16);
        const Analysis a = engine.Analyse(root, {9, budget, Detail::BestOnly});
        EXPECT_TRUE(a.budgetSpent);
        EXPECT_LT(a.depth, 9);
        EXPECT_GE(a.depth, 1);
        if (run == 0) {
            first = a;
            continue;
        }
        EXPECT_EQ(a.depth, first.depth);
        EXPECT_EQ(a.nodes, first.nodes);
        EXPECT_EQ(a.best, first.best);
    }
    Engine reference(1 << 16);
    const Analysis atThatDepth =
        reference.Analyse(root, {first.depth, kNoBudget, Detail::BestOnly});
    EXPECT_EQ(first.best, atThatDepth.best);
    EXPECT_EQ(first.tieCount, atThatDepth.tieCount);
    EXPECT_EQ(first.ties, atThatDepth.ties);
}

TEST(BudgetTest, AlwaysCompletesTheFirstDepth) {
    Engine engine(1 << 10);
    const Analysis a = engine.Analyse(Position{}, {6, 1, Detail::BestOnly});
    EXPECT_EQ(a.depth, 1);
    EXPECT_TRUE(a.budgetSpent);
    EXPECT_EQ(a.BestColumn(), 3);
}

// What the table holds from earlier searches changes the work, never the result.
TEST(TableTest, EarlierSearchesChangeNoResult) {
    std::mt19937 random(31);
    Engine used(1 << 12);
    for (int i = 0; i < 40; ++i) {
        const Position root = AfterMoves(RandomGame(random, 6 + static_cast<int>(random() % 20)));
        Engine fresh(1 << 12);
        const Analysis expected = fresh.Analyse(root, {6, kNoBudget, Detail::ForcedResults});
        const Analysis again = used.Analyse(root, {6, kNoBudget, Detail::ForcedResults});
        EXPECT_EQ(again.best, expected.best);
        EXPECT_EQ(again.ties, expected.ties);
        EXPECT_EQ(again.tieCount, expected.tieCount);
        for (int c = 0; c < kColumns; ++c) {
            const auto& e = expected.columns[static_cast<std::size_t>(c)];
            const auto& g = again.columns[static_cast<std::size_t>(c)];
            EXPECT_EQ(g.WinsByForce(), e.WinsByForce());
            EXPECT_EQ(g.LosesByForce(), e.LosesByForce());
        }
    }
}

}  // namespace
}  // namespace tholex::search

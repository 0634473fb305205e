// The exact solver against an exhaustive minimax of its own: the values of
// endgames (wins, losses and draws of 1 to 13 plies), the columns that share
// the best value, a budget that runs out, and the same answers every time.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <unordered_map>

#include "CaseNames.h"
#include "SearchFixtures.h"
#include "search/Solver.h"

namespace tholex::search {
namespace {

using testing::AfterMoves;
using testing::RandomGame;

// Every line to the end of the game, every column in order, no pruning; a
// memo of positions met only saves recomputing the same exact value. The
// score is the engine's scale: 1'000'000 - plies for a win from here.
class ExhaustiveMinimax {
  public:
    std::int32_t Score(const Position& p) {
        if (const auto found = memo_.find(p.Key()); found != memo_.end()) return found->second;
        std::int32_t best = std::numeric_limits<std::int32_t>::min();
        bool any = false;
        for (int c = 0; c < kColumns; ++c) {
            if (!p.CanPlay(c)) continue;
            any = true;
            const Position next = p.After(c);
            std::int32_t score;
            if (HasLine(next.Enemy())) {
                score = kWin - 1;
            } else {
                const std::int32_t answer = Score(next);
                // One ply further from here.
                score = answer > kWin / 2 ? -(answer - 1) : answer < -kWin / 2 ? -(answer + 1) : 0;
            }
            best = std::max(best, score);
        }
        if (!any) best = 0;
        memo_.emplace(p.Key(), best);
        return best;
    }

    Value ValueOf(const Position& p) { return ToValue(Score(p)); }

    Value ColumnValue(const Position& p, int column) {
        const Position next = p.After(column);
        if (HasLine(next.Enemy())) return {Outcome::Win, 1, 0};
        return FromAnswer(ValueOf(next));
    }

    static Value ToValue(std::int32_t score) {
        if (score > kWin / 2) return {Outcome::Win, kWin - score, 0};
        if (score < -kWin / 2) return {Outcome::Loss, kWin + score, 0};
        return {Outcome::Draw, 0, 0};
    }

  private:
    static constexpr std::int32_t kWin = 1'000'000;
    std::unordered_map<std::uint64_t, std::int32_t> memo_;
};

std::string Describe(const Value& v) {
    switch (v.outcome) {
        case Outcome::Win:
            return "won in " + std::to_string(v.plies);
        case Outcome::Loss:
            return "lost in " + std::to_string(v.plies);
        case Outcome::Draw:
            return "drawn";
        case Outcome::Heuristic:
            return "unproved";
    }
    return "?";
}

// Seeded random games long enough for the exhaustive minimax: at least
// `minTokens` tokens, no line yet.
std::vector<std::string> Endgames(unsigned seed, int count, int minTokens, int maxTokens) {
    std::mt19937 random(seed);
    std::vector<std::string> games;
    while (static_cast<int>(games.size()) < count) {
        const int length =
            minTokens +
            static_cast<int>(random() % static_cast<unsigned>(maxTokens - minTokens + 1));
        const std::string moves = RandomGame(random, length);
        if (static_cast<int>(moves.size()) >= minTokens) games.push_back(moves);
    }
    return games;
}

// Every column's exact value, from the solver's value of the position after
// it seen one ply up: what a caller that wants them all asks.
ColumnValues SolveEachColumn(Solver& solver, const Position& root) {
    ColumnValues all;
    all.allProved = true;
    for (int c = 0; c < kColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!root.CanPlay(c)) continue;
        all.playable[i] = true;
        all.values[i] = FromAnswer(solver.Solve(root.After(c), kNoBudget));
        all.allProved = all.allProved && all.values[i].IsProved();
    }
    return all;
}

struct EndgameRange {
    unsigned seed;
    int minTokens;
    int maxTokens;
};

class SolverAgreementTest : public ::testing::TestWithParam<EndgameRange> {};

TEST_P(SolverAgreementTest, EveryColumnHasTheExhaustiveValue) {
    const EndgameRange range = GetParam();
    ExhaustiveMinimax minimax;
    Solver solver(std::size_t{1} << 16);
    for (const std::string& moves : Endgames(range.seed, 40, range.minTokens, range.maxTokens)) {
        SCOPED_TRACE(moves);
        const Position root = AfterMoves(moves);
        const Value expected = minimax.ValueOf(root);
        EXPECT_EQ(Describe(solver.Solve(root, kNoBudget)), Describe(expected));

        const ColumnValues all = SolveEachColumn(solver, root);
        EXPECT_TRUE(all.allProved);
        unsigned expectedBest = 0;
        for (int c = 0; c < kColumns; ++c) {
            const auto i = static_cast<std::size_t>(c);
            ASSERT_EQ(all.playable[i], root.CanPlay(c)) << c;
            if (!root.CanPlay(c)) continue;
            const Value column = minimax.ColumnValue(root, c);
            EXPECT_EQ(Describe(all.values[i]), Describe(column)) << "column " << c;
            if (column == expected) expectedBest |= 1u << c;
        }
        EXPECT_EQ(all.Best(), expected);
        EXPECT_EQ(all.BestColumns(), expectedBest);

        // The outcome alone: every column of the same outcome as the best
        // keeps it, a slower win too; when all lose, every column.
        unsigned expectedKeeping = 0;
        for (int c = 0; c < kColumns; ++c) {
            if (root.CanPlay(c) && (expected.outcome == Outcome::Loss ||
                                    minimax.ColumnValue(root, c).outcome == expected.outcome))
                expectedKeeping |= 1u << c;
        }
        const OutcomeColumns outcome = solver.SolveOutcome(root, kNoBudget);
        EXPECT_EQ(Describe({outcome.outcome, 0, 0}), Describe({expected.outcome, 0, 0}));
        EXPECT_EQ(outcome.columns, expectedKeeping);

        const ColumnValues best = solver.SolveBest(root, kNoBudget);
        EXPECT_TRUE(best.allProved);
        EXPECT_EQ(best.BestColumns(), expectedBest);
        for (int c = 0; c < kColumns; ++c) {
            const auto i = static_cast<std::size_t>(c);
            if (!root.CanPlay(c)) continue;
            const bool isBest = (expectedBest >> c) & 1u;
            EXPECT_EQ(best.worse[i], !isBest) << "column " << c;
            if (isBest) {
                EXPECT_EQ(best.values[i], expected) << "column " << c;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RandomEndgames, SolverAgreementTest,
                         ::testing::Values(EndgameRange{1, 34, 40}, EndgameRange{2, 30, 34},
                                           EndgameRange{3, 28, 31}, EndgameRange{4, 26, 28}),
                         [](const ::testing::TestParamInfo<EndgameRange>& info) {
                             return testing::CaseName({{"Seed", info.param.seed},
                                                       {"Tokens", info.param.minTokens},
                                                       {"To", info.param.maxTokens}});
                         });

// Values of every kind and distance, each from a seeded endgame that has it.
struct Wanted {
    Outcome outcome;
    int plies;
};

class SolverDistanceTest : public ::testing::TestWithParam<Wanted> {};

TEST_P(SolverDistanceTest, ProvesTheValueOfAnEndgameThatHasIt) {
    // The solver picks seeded endgames that it says have the value; the
    // exhaustive minimax then checks each, and a fresh solver agrees. Every
    // kind of value is found, so a solver that never says it would fail too.
    const Wanted wanted = GetParam();
    ExhaustiveMinimax minimax;
    Solver solver(std::size_t{1} << 16);
    std::mt19937 random(77u + static_cast<unsigned>(wanted.plies));
    int found = 0;
    for (int attempt = 0; attempt < 20000 && found < 2; ++attempt) {
        const std::string moves = RandomGame(random, 25 + static_cast<int>(random() % 10));
        if (moves.size() < 25) continue;
        const Position root = AfterMoves(moves);
        const Value said = solver.Solve(root, kNoBudget);
        if (said.outcome != wanted.outcome || said.plies != wanted.plies) continue;
        ++found;
        SCOPED_TRACE(moves);
        EXPECT_EQ(Describe(said), Describe(minimax.ValueOf(root)));
        Solver fresh(std::size_t{1} << 10);
        EXPECT_EQ(fresh.Solve(root, kNoBudget), said);
    }
    EXPECT_GT(found, 0) << "no endgame of this value among the seeded games";
}

INSTANTIATE_TEST_SUITE_P(WinsLossesAndDraws, SolverDistanceTest,
                         ::testing::Values(Wanted{Outcome::Win, 1}, Wanted{Outcome::Win, 3},
                                           Wanted{Outcome::Win, 5}, Wanted{Outcome::Win, 7},
                                           Wanted{Outcome::Win, 9}, Wanted{Outcome::Win, 11},
                                           Wanted{Outcome::Win, 13}, Wanted{Outcome::Loss, 2},
                                           Wanted{Outcome::Loss, 4}, Wanted{Outcome::Loss, 6},
                                           Wanted{Outcome::Loss, 8}, Wanted{Outcome::Loss, 10},
                                           Wanted{Outcome::Loss, 12}, Wanted{Outcome::Draw, 0}),
                         [](const ::testing::TestParamInfo<Wanted>& info) {
                             const char* kind = info.param.outcome == Outcome::Win    ? "Win"
                                                : info.param.outcome == Outcome::Loss ? "Loss"
                                                                                      : "Draw";
                             return std::string(kind) + std::to_string(info.param.plies);
                         });

TEST(SolverTest, SeveralColumnsShareTheBestValue) {
    // Seeded endgames where two or more columns reach the best value: all of
    // them are named, by both entry points, and no other.
    ExhaustiveMinimax minimax;
    Solver solver(std::size_t{1} << 16);
    int shared = 0;
    for (const std::string& moves : Endgames(11, 200, 26, 36)) {
        const Position root = AfterMoves(moves);
        const Value expected = minimax.ValueOf(root);
        unsigned expectedBest = 0;
        for (int c = 0; c < kColumns; ++c)
            if (root.CanPlay(c) && minimax.ColumnValue(root, c) == expected)
                expectedBest |= 1u << c;
        if ((expectedBest & (expectedBest - 1)) == 0) continue;
        ++shared;
        SCOPED_TRACE(moves);
        EXPECT_EQ(SolveEachColumn(solver, root).BestColumns(), expectedBest);
        EXPECT_EQ(solver.SolveBest(root, kNoBudget).BestColumns(), expectedBest);
    }
    EXPECT_GT(shared, 10);
}

TEST(SolverTest, ABudgetTooSmallSaysUnprovedAndStopsThere) {
    const Position opening = AfterMoves("3324");
    Solver solver;
    const Value value = solver.Solve(opening, 500);
    EXPECT_FALSE(value.IsProved());
    EXPECT_LE(solver.Nodes(), 501u);

    const ColumnValues best = solver.SolveBest(opening, 500);
    EXPECT_FALSE(best.allProved);
    EXPECT_LE(best.nodes, 501u);
    for (int c = 0; c < kColumns; ++c) EXPECT_TRUE(best.playable[static_cast<std::size_t>(c)]);
    EXPECT_EQ(best.BestColumns(), 0u);
    const OutcomeColumns outcome = solver.SolveOutcome(opening, 500);
    EXPECT_FALSE(outcome.Proved());
    EXPECT_LE(outcome.nodes, 501u);
}

TEST(SolverTest, TheSameCallGivesTheSameAnswerAndTheSameCount) {
    // A position the solver needs some hundred thousand positions for.
    const Position root = AfterMoves("333342565244344");
    Solver first;
    Solver second;
    const ColumnValues a = first.SolveBest(root, kNoBudget);
    const ColumnValues b = second.SolveBest(root, kNoBudget);
    ASSERT_TRUE(a.allProved);
    EXPECT_EQ(a.values, b.values);
    EXPECT_EQ(a.worse, b.worse);
    EXPECT_EQ(a.nodes, b.nodes);
    // A table filled by other calls changes the positions visited, never the values.
    const ColumnValues again = first.SolveBest(root, kNoBudget);
    EXPECT_EQ(again.values, a.values);
    EXPECT_EQ(again.worse, a.worse);
    EXPECT_LE(again.nodes, a.nodes);
    // Within the count a first call needed, a fresh solver proves it again.
    Solver third;
    EXPECT_TRUE(third.SolveBest(root, a.nodes).allProved);
    Solver fourth;
    EXPECT_FALSE(fourth.SolveBest(root, a.nodes - 1).allProved);
}

TEST(SolverTest, FinishedBoardsHaveTheirValueWithoutASearch) {
    Solver solver;
    // 'O' has four upright in column 0: the side to move ('X') has lost.
    EXPECT_EQ(solver.Solve(AfterMoves("0101010"), kNoBudget), (Value{Outcome::Loss, 0, 0}));
    const ColumnValues columns = solver.SolveBest(AfterMoves("0101010"), kNoBudget);
    EXPECT_EQ(columns.playable, (std::array<bool, kColumns>{}));
    EXPECT_TRUE(columns.allProved);
    // A game that is over has no column that keeps anything.
    const OutcomeColumns over = solver.SolveOutcome(AfterMoves("0101010"), kNoBudget);
    EXPECT_FALSE(over.Proved());
    EXPECT_EQ(over.columns, 0u);
    // A full board without a line is a draw: the first seeded random game that fills one.
    std::mt19937 random(5);
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const std::string moves = RandomGame(random, kCells);
        if (moves.size() != kCells - 1) continue;
        Position board = AfterMoves(moves);
        for (int c = 0; c < kColumns; ++c)
            if (board.CanPlay(c)) board.Play(c);
        if (HasLine(board.Enemy())) continue;
        EXPECT_EQ(solver.Solve(board, kNoBudget), (Value{Outcome::Draw, 0, 0}));
        return;
    }
    ADD_FAILURE() << "no full board among the seeded games";
}

TEST(SolverTest, BoardsWithCellsOfNobodyHaveTheirExhaustiveValue) {
    // A damaged board: one token of each endgame belongs to nobody, on one
    // side of the board only, so that its mirror image is another board. The
    // same solver goes from sound boards to damaged ones and back.
    ExhaustiveMinimax minimax;
    Solver solver(std::size_t{1} << 14);
    int checked = 0;
    for (const std::string& moves : Endgames(31, 40, 28, 34)) {
        const Position sound = AfterMoves(moves);
        const BitBoard leftHalf = ColumnCells(0) | ColumnCells(1) | ColumnCells(2);
        const BitBoard candidates = sound.Enemy() & leftHalf;
        if (candidates == 0) continue;
        const BitBoard nobody = candidates & (~candidates + 1);
        const Position damaged =
            Position::FromTokens(sound.Own(), sound.Enemy() & ~nobody, sound.Occupied());
        SCOPED_TRACE(moves);
        // Keys tell boards apart only with the same cells of nobody: a memo of its own.
        ExhaustiveMinimax damagedMinimax;
        EXPECT_EQ(Describe(solver.Solve(damaged, kNoBudget)),
                  Describe(damagedMinimax.ValueOf(damaged)));
        EXPECT_EQ(Describe(solver.Solve(sound, kNoBudget)), Describe(minimax.ValueOf(sound)));
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace tholex::search

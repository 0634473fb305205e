// The review of a game: each of the person's moves with its exact value
// before and after, and the slips that let a proved win or draw go.

#include "learning/GameReview.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "search/BoardRules.h"
#include "search/Solver.h"

namespace tholex {
namespace {

constexpr char kPerson = '#';
constexpr char kMachine = 'O';

// A random game of `length` moves that holds no line and has room left,
// the machine first.
std::vector<PlayedMove> RandomGame(std::mt19937& random, int length) {
    std::vector<PlayedMove> moves;
    search::Position position;
    for (int tries = 0; static_cast<int>(moves.size()) < length && tries < 10'000; ++tries) {
        const int c = static_cast<int>(random() % kColumns);
        if (!position.CanPlay(c)) continue;
        const search::Position next = position.After(c);
        if (HasLine(next.Enemy()) || next.CanWinAtOnce() || next.PlayableCells() == 0) continue;
        position = next;
        moves.push_back({moves.size() % 2 == 0 ? kMachine : kPerson, c});
    }
    return moves;
}

TEST(GameReviewTest, ReviewsOnlyThePersonsMovesAndAgreesWithTheSolver) {
    std::mt19937 random(4);
    const std::vector<PlayedMove> moves = RandomGame(random, 26);
    ASSERT_EQ(moves.size(), 26u);
    GameReview review(moves, kPerson, nullptr, 2'000'000);
    // Every position before a move, and the last one: the game goes on.
    EXPECT_EQ(review.Total(), 27);
    while (review.Step()) {
    }
    EXPECT_TRUE(review.Finished());
    EXPECT_EQ(review.Moves().size(), 13u);
    search::Solver solver(std::size_t{1} << 18);
    for (const ReviewedMove& m : review.Moves()) {
        EXPECT_EQ(moves[static_cast<std::size_t>(m.ply)].token, kPerson);
        EXPECT_EQ(moves[static_cast<std::size_t>(m.ply)].column, m.column);
        if (m.ply < 16) continue;  // late enough to prove here too
        search::Position before;
        for (int i = 0; i < m.ply; ++i) before.Play(moves[static_cast<std::size_t>(i)].column);
        // Each column's value from the position after it, one ply up.
        search::ColumnValues values;
        for (int c = 0; c < kColumns; ++c) {
            if (!before.CanPlay(c)) continue;
            const auto i = static_cast<std::size_t>(c);
            values.playable[i] = true;
            values.values[i] = search::FromAnswer(solver.Solve(before.After(c), 50'000'000));
            ASSERT_TRUE(values.values[i].IsProved()) << "ply " << m.ply << " column " << c;
        }
        EXPECT_EQ(m.before, values.Best()) << "ply " << m.ply;
        EXPECT_EQ(m.bestColumns, values.BestColumns()) << "ply " << m.ply;
        EXPECT_EQ(m.after, values.values[static_cast<std::size_t>(m.column)]) << "ply " << m.ply;
    }
}

// The person could win at once and played elsewhere: the review marks the
// win let go and names the winning column among those that kept it.
TEST(GameReviewTest, MarksAWinLetGoWithTheColumnThatKeptIt) {
    std::mt19937 random(8);
    bool marked = false;
    for (int game = 0; game < 200 && !marked; ++game) {
        std::vector<PlayedMove> moves = RandomGame(random, 18 + 2 * (game % 6));
        if (moves.size() % 2 != 0) continue;  // the machine to move next
        search::Position position;
        for (const PlayedMove& m : moves) position.Play(m.column);
        // A machine move that leaves the person a win at once.
        for (int c = 0; c < kColumns; ++c) {
            if (!position.CanPlay(c)) continue;
            const search::Position next = position.After(c);
            if (HasLine(next.Enemy()) || !next.CanWinAtOnce()) continue;
            moves.push_back({kMachine, c});
            position = next;
            break;
        }
        if (moves.size() % 2 == 0) continue;
        const BitBoard wins = position.OwnWinningCells() & position.PlayableCells();
        int winning = -1;
        int other = -1;
        for (int c = 0; c < kColumns; ++c) {
            if (!position.CanPlay(c)) continue;
            if ((wins & search::ColumnCells(c)) != 0) {
                if (winning < 0) winning = c;
            } else if (other < 0 && !position.After(c).CanWinAtOnce()) {
                other = c;
            }
        }
        if (winning < 0 || other < 0) continue;
        moves.push_back({kPerson, other});
        GameReview review(moves, kPerson, nullptr, 2'000'000);
        while (review.Step()) {
        }
        const ReviewedMove& last = review.Moves().back();
        EXPECT_EQ(last.before, (search::Value{search::Outcome::Win, 1, 0}));
        EXPECT_NE(last.bestColumns & (1u << winning), 0u);
        if (!last.after.IsProved() || last.after.outcome == search::Outcome::Win) continue;
        EXPECT_EQ(last.slip, Slip::WinLetGo);
        for (const ReviewedMove& m : review.Moves()) {
            if (&m != &last && m.before.IsProved() && m.after.IsProved() &&
                m.before.outcome == m.after.outcome) {
                EXPECT_EQ(m.slip, Slip::None);
            }
        }
        marked = true;
    }
    EXPECT_TRUE(marked);
}

TEST(GameReviewTest, StopsAtAMoveThatCannotBePlayed) {
    // Column 0 takes six tokens; a seventh is no move.
    std::vector<PlayedMove> moves;
    for (int i = 0; i < 7; ++i) moves.push_back({i % 2 == 0 ? kMachine : kPerson, 0});
    GameReview review(moves, kPerson, nullptr, 1000);
    while (review.Step()) {
    }
    EXPECT_EQ(review.Moves().size(), 3u);
}

// Games the person lost: the deciding mistake is the last of the person's
// moves that let the game go to a loss, not the first slip.
TEST(GameReviewTest, TheDecidingMistakeIsTheLastThatTurnedTheValueIntoTheResult) {
    std::mt19937 random(11);
    int decided = 0;
    int notTheFirstSlip = 0;
    for (int game = 0; game < 30; ++game) {
        // To the end: a win at once where there is one, else at random.
        std::vector<PlayedMove> moves;
        search::Position position;
        while (!HasLine(position.Enemy()) && position.PlayableCells() != 0) {
            int column = -1;
            for (int c = 0; c < kColumns && column < 0; ++c) {
                if (position.CanPlay(c) && HasLine(position.After(c).Enemy())) column = c;
            }
            while (column < 0) {
                const int c = static_cast<int>(random() % kColumns);
                if (position.CanPlay(c)) column = c;
            }
            moves.push_back({moves.size() % 2 == 0 ? kMachine : kPerson, column});
            position.Play(column);
        }
        GameReview review(moves, kPerson, nullptr, 200'000);
        while (review.Step()) {
        }
        const bool personLost = HasLine(position.Enemy()) && moves.back().token == kMachine;
        std::optional<std::size_t> last;
        std::optional<std::size_t> first;
        for (std::size_t i = 0; i < review.Moves().size(); ++i) {
            const ReviewedMove& m = review.Moves()[i];
            EXPECT_EQ(m.slip, SlipOf(m.before, m.after));
            if (LetsGo(m.slip) && !first) first = i;
            if (personLost && LetsGo(m.slip) && m.after.outcome == search::Outcome::Loss) last = i;
        }
        EXPECT_EQ(review.Deciding(), last) << "game " << game;
        if (last) ++decided;
        if (last && first != last) ++notTheFirstSlip;
    }
    EXPECT_GT(decided, 1);
    EXPECT_GT(notTheFirstSlip, 0);
}

// Stopped before its first proof, the review has every move unproved and no
// slip: nothing is judged that was not proved.
TEST(GameReviewTest, AStoppedReviewSaysItsMovesAreUnproved) {
    std::mt19937 random(4);
    GameReview review(RandomGame(random, 20), kPerson, nullptr);
    review.Step();
    review.Stop();
    EXPECT_TRUE(review.Finished());
    EXPECT_FALSE(review.Step());
    EXPECT_EQ(review.Moves().size(), 10u);
    EXPECT_EQ(review.Unproved(), 10);
    for (const ReviewedMove& m : review.Moves()) EXPECT_EQ(m.slip, Slip::None);
    EXPECT_FALSE(review.Deciding().has_value());
}

}  // namespace
}  // namespace tholex

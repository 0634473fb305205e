#include "Opponents.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "BoardRows.h"
#include "search/BoardRules.h"

namespace tholex::train {
namespace {

using tholex::testing::BoardFromRows;

void Drop(PositionRecord& board, int column, char token) {
    board.cells[static_cast<std::size_t>(CellIndex(LandingRow(board, column), column))] = token;
}

const std::vector<OpponentSpec> kAllOpponents = {
    {OpponentKind::Random, 0},  {OpponentKind::Greedy, 0},  {OpponentKind::Negamax, 1},
    {OpponentKind::Negamax, 2}, {OpponentKind::Negamax, 4}, {OpponentKind::Negamax, 7}};

// Positions met in random games, with every number of tokens from empty to
// one column left, including boards where most columns are full.
std::vector<PositionRecord> RandomPositions() {
    std::vector<PositionRecord> positions;
    std::mt19937 random(12345);
    for (int game = 0; game < 60; ++game) {
        PositionRecord board = EmptyPosition();
        char token = game % 2 ? kMachineToken : kPersonToken;
        for (int move = 0; move < 41; ++move) {
            positions.push_back(board);
            std::vector<int> free;
            for (int c = 0; c < kColumns; ++c)
                if (LandingRow(board, c) >= 0) free.push_back(c);
            // Fill the left columns first, so that late boards have few free ones.
            const int c = game % 3 == 0 ? free[random() % free.size()] : free.front();
            Drop(board, c, token);
            token = token == kMachineToken ? kPersonToken : kMachineToken;
        }
        positions.push_back(board);
    }
    return positions;
}

TEST(ReferenceOpponentTest, NeverPlaysAFullColumn) {
    const std::vector<PositionRecord> positions = RandomPositions();
    for (const OpponentSpec& spec : kAllOpponents) {
        ReferenceOpponent opponent(spec, 7);
        for (const PositionRecord& board : positions) {
            for (char own : {kPersonToken, kMachineToken}) {
                const int c = opponent.ChooseColumn(board, own);
                ASSERT_GE(c, 0) << OpponentName(spec);
                ASSERT_LT(c, kColumns) << OpponentName(spec);
                ASSERT_GE(LandingRow(board, c), 0)
                    << OpponentName(spec) << " played full column " << c;
            }
        }
    }
}

TEST(ReferenceOpponentTest, AnswersMinusOneOnlyOnAFullBoard) {
    const PositionRecord full =
        BoardFromRows({"O#O#O#O", "O#O#O#O", "#O#O#O#", "#O#O#O#", "O#O#O#O", "O#O#O#O"});
    for (const OpponentSpec& spec : kAllOpponents) {
        ReferenceOpponent opponent(spec, 1);
        EXPECT_EQ(opponent.ChooseColumn(full, kPersonToken), -1) << OpponentName(spec);
    }
}

struct TacticCase {
    const char* name;
    std::array<std::string_view, 6> rows;
    int column;  // the only right answer for '#'
};

// '#' to move, with one winning column.
const TacticCase kWins[] = {
    {"across", {".......", ".......", ".......", ".......", "OOO....", "###.OO."}, 3},
    {"up", {".......", ".......", "...#...", "...#..O", "...#..O", "..OO#.O"}, 3},
    {"rising", {".......", ".......", "......#", "...O#O#", "...#OOO", "..#OO##"}, 5},
    // Wins at once although the enemy threatens to win too.
    {"before blocking", {".......", ".......", ".......", "......O", "......O", "###...O"}, 3},
};

// '#' to move; 'O' wins next unless '#' takes the column.
const TacticCase kBlocks[] = {
    {"across", {".......", ".......", ".......", ".......", ".......", "#.#OOO."}, 6},
    {"up", {".......", ".......", ".......", "O......", "O......", "O.##..."}, 0},
    {"falling", {".......", ".......", ".O.....", ".#O....", ".##O...", ".#O#..."}, 4},
    {"the middle gap", {".......", ".......", ".......", ".......", ".......", ".OO.O##"}, 3},
};

TEST(ReferenceOpponentTest, NegamaxTakesAWinInOneAtEveryDepth) {
    for (int depth : {1, 2, 3, 4, 7}) {
        for (const TacticCase& c : kWins) {
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                ReferenceOpponent opponent({OpponentKind::Negamax, depth}, seed);
                EXPECT_EQ(opponent.ChooseColumn(BoardFromRows(c.rows), kPersonToken), c.column)
                    << c.name << " at depth " << depth;
            }
        }
    }
}

TEST(ReferenceOpponentTest, NegamaxBlocksALossInOneAtEveryDepth) {
    for (int depth : {1, 2, 3, 4, 7}) {
        for (const TacticCase& c : kBlocks) {
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                ReferenceOpponent opponent({OpponentKind::Negamax, depth}, seed);
                EXPECT_EQ(opponent.ChooseColumn(BoardFromRows(c.rows), kPersonToken), c.column)
                    << c.name << " at depth " << depth;
            }
        }
    }
}

TEST(ReferenceOpponentTest, GreedyWinsElseBlocks) {
    for (const auto* cases : {&kWins, &kBlocks}) {
        for (const TacticCase& c : *cases) {
            for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
                ReferenceOpponent opponent({OpponentKind::Greedy, 0}, seed);
                EXPECT_EQ(opponent.ChooseColumn(BoardFromRows(c.rows), kPersonToken), c.column)
                    << c.name;
            }
        }
    }
}

TEST(ReferenceOpponentTest, NegamaxPlaysForTheTokenItIsGiven) {
    // The same position seen from 'O': 'O' wins in column 3 at once.
    const PositionRecord board =
        BoardFromRows({".......", ".......", ".......", ".......", "###....", "OOO...."});
    ReferenceOpponent opponent({OpponentKind::Negamax, 3}, 5);
    EXPECT_EQ(opponent.ChooseColumn(board, kMachineToken), 3);
}

TEST(ReferenceOpponentTest, DeeperNegamaxSeesATwoWayThreat) {
    // '#' on 2 and 3 of the bottom row: column 1 makes two threats at once
    // (0 and 4), column 4 only one, as 'O' holds column 5.
    const PositionRecord board =
        BoardFromRows({".......", ".......", ".......", ".......", "...O...", "..##.O."});
    ReferenceOpponent opponent({OpponentKind::Negamax, 3}, 9);
    EXPECT_EQ(opponent.ChooseColumn(board, kPersonToken), 1);
}

TEST(ReferenceOpponentTest, TiesFollowTheOpponentsOwnSeed) {
    // On an empty board every random column is a tie; the same seed repeats
    // the same choices, another seed makes other games.
    auto sequence = [](OpponentSpec spec, std::uint32_t seed) {
        ReferenceOpponent opponent(spec, seed);
        std::vector<int> columns;
        for (int i = 0; i < 40; ++i)
            columns.push_back(opponent.ChooseColumn(EmptyPosition(), kPersonToken));
        return columns;
    };
    for (OpponentSpec spec :
         {OpponentSpec{OpponentKind::Random, 0}, OpponentSpec{OpponentKind::Greedy, 0}}) {
        EXPECT_EQ(sequence(spec, 3), sequence(spec, 3));
        EXPECT_NE(sequence(spec, 3), sequence(spec, 4));
        const std::vector<int> s = sequence(spec, 3);
        EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), 7u) << "every column gets chosen";
    }
}

TEST(ReferenceOpponentTest, NegamaxBreaksEqualScoresAtRandom) {
    // A mirror-symmetric position with the middle column full: each column
    // scores the same as its mirror, so the best is always a tie of two.
    const PositionRecord board =
        BoardFromRows({"...#...", "...O...", "...#...", "...O...", "...#...", "...O..."});
    std::set<int> chosen;
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        ReferenceOpponent opponent({OpponentKind::Negamax, 2}, seed);
        chosen.insert(opponent.ChooseColumn(board, kPersonToken));
    }
    EXPECT_GE(chosen.size(), 2u);
    for (int c : chosen) EXPECT_EQ(chosen.count(6 - c), 1u) << "ties come in mirror pairs";
}

}  // namespace
}  // namespace tholex::train

// The fast operations of the search position against the board rules: its
// winning cells, its moves that do not lose at once, its leaf value and its
// reading of a board, each checked on many random positions.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "BoardRows.h"
#include "SearchFixtures.h"
#include "search/BoardRules.h"
#include "search/LeafValue.h"

namespace tholex::search {
namespace {

using testing::AfterMoves;
using testing::BoardAfterMoves;
using testing::HasLineByCells;
using testing::RandomGame;

// Random token sets, sparse and dense, on a random filling of the board.
struct RandomBits {
    BitBoard tokens = 0;
    BitBoard occupied = 0;
};

RandomBits MakeRandomBits(std::mt19937_64& random) {
    RandomBits r;
    const unsigned density = 1 + static_cast<unsigned>(random() % 7);  // in eighths
    for (int c = 0; c < kColumns; ++c) {
        for (int h = 0; h < kRows; ++h) {
            if (random() % 8 < density) r.tokens |= HeightBit(c, h);
            if (random() % 8 < density) r.occupied |= HeightBit(c, h);
        }
    }
    r.occupied |= r.tokens;
    return r;
}

TEST(BitBoardLineTest, AgreesWithTheCellByCellLineTest) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const BitBoard tokens = MakeRandomBits(random).tokens;
        ASSERT_EQ(HasLine(tokens), HasLineByCells(tokens)) << std::hex << tokens;
    }
}

// A cell is a winning cell exactly when it is empty and the tokens with it
// hold a line: the mask computation and HasLine are one rule.
TEST(BitBoardLineTest, WinningCellsAreTheCellsThatCompleteALine) {
    std::mt19937 random(11);
    for (int game = 0; game < 3000; ++game) {
        const Position p = AfterMoves(RandomGame(random, static_cast<int>(random() % 42)));
        for (const BitBoard tokens : {p.Own(), p.Enemy()}) {
            const BitBoard winning =
                tokens == p.Own() ? p.OwnWinningCells() : p.EnemyWinningCells();
            for (int c = 0; c < kColumns; ++c) {
                for (int h = 0; h < kRows; ++h) {
                    const BitBoard cell = HeightBit(c, h);
                    const bool expected = (p.Occupied() & cell) == 0 && HasLine(tokens | cell);
                    ASSERT_EQ((winning & cell) != 0, expected)
                        << "column " << c << " height " << h << " tokens " << std::hex << tokens;
                }
            }
        }
    }
}

// The same on token sets no game reaches (cells in the air, dense boards).
TEST(BitBoardLineTest, WinningCellsAgreeOnArbitraryTokenSets) {
    std::mt19937_64 random(13);
    for (int i = 0; i < 20000; ++i) {
        const RandomBits r = MakeRandomBits(random);
        if (HasLine(r.tokens)) continue;  // every cell would complete a line
        PositionRecord board = EmptyPosition();
        // Build the position through the board so that its cells are consistent:
        // the tokens of the side to move as 'O', the rest of the filling as '#'.
        for (int c = 0; c < kColumns; ++c) {
            for (int h = 0; h < kRows; ++h) {
                const BitBoard cell = HeightBit(c, h);
                const int row = kRows - 1 - h;
                if (r.tokens & cell)
                    board.cells[static_cast<std::size_t>(CellIndex(row, c))] = 'O';
                else if (r.occupied & cell)
                    board.cells[static_cast<std::size_t>(CellIndex(row, c))] = '#';
            }
        }
        const Position p = Position::FromBoard(board, kMachineToken);
        for (int c = 0; c < kColumns; ++c) {
            for (int h = 0; h < kRows; ++h) {
                const BitBoard cell = HeightBit(c, h);
                const bool expected = (p.Occupied() & cell) == 0 && HasLine(p.Own() | cell);
                ASSERT_EQ((p.OwnWinningCells() & cell) != 0, expected) << std::hex << r.tokens;
            }
        }
    }
}

// The moves that do not lose at once, against trying every answer.
TEST(BitBoardLineTest, NonLosingMovesAreThoseTheOpponentCannotPunishAtOnce) {
    std::mt19937 random(17);
    for (int game = 0; game < 5000; ++game) {
        const Position p = AfterMoves(RandomGame(random, static_cast<int>(random() % 42)));
        BitBoard expected = 0;
        for (int c = 0; c < kColumns; ++c) {
            if (!p.CanPlay(c)) continue;
            const Position next = p.After(c);
            bool punished = false;
            for (int answer = 0; answer < kColumns; ++answer) {
                if (next.CanPlay(answer) && HasLine(next.After(answer).Enemy())) punished = true;
            }
            if (!punished) expected |= (p.PlayableCells() & ColumnCells(c));
        }
        ASSERT_EQ(p.NonLosingMoves(), expected);
    }
}

// The leaf value counted line by line: each of the 69 lines of four cells.
std::int32_t LeafValueByLines(const Position& p) {
    std::int32_t score = 0;
    constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int c = 0; c < kColumns; ++c) {
        for (int h = 0; h < kRows; ++h) {
            for (const auto& s : kSteps) {
                const int endC = c + 3 * s[0];
                const int endH = h + 3 * s[1];
                if (endC < 0 || endC >= kColumns || endH < 0 || endH >= kRows) continue;
                int own = 0;
                int enemy = 0;
                for (int k = 0; k < 4; ++k) {
                    const BitBoard cell = HeightBit(c + k * s[0], h + k * s[1]);
                    own += (p.Own() & cell) != 0;
                    enemy += (p.Enemy() & cell) != 0;
                }
                const auto worth = [](int n) { return n == 3 ? 10 : n == 2 ? 2 : 0; };
                if (enemy == 0) score += worth(own);
                if (own == 0) score -= worth(enemy);
            }
        }
    }
    return score;
}

TEST(LeafValueTest, AgreesWithCountingLineByLine) {
    std::mt19937 random(19);
    for (int game = 0; game < 5000; ++game) {
        const Position p = AfterMoves(RandomGame(random, static_cast<int>(random() % 42)));
        ASSERT_EQ(LeafValue(p), LeafValueByLines(p));
    }
}

TEST(LeafValueTest, IsZeroOnTheEmptyBoardAndChangesSignWithTheSide) {
    EXPECT_EQ(LeafValue(Position{}), 0);
    const PositionRecord board = BoardAfterMoves("3040");
    const std::int32_t forO = LeafValue(Position::FromBoard(board, kMachineToken));
    EXPECT_GT(forO, 0);
    EXPECT_EQ(LeafValue(Position::FromBoard(board, kPersonToken)), -forO);
}

// Reading a board gives the position that playing its moves gives, and a key
// that no other position of the games shares.
TEST(PositionTest, ReadsABoardAsPlayingItsMovesDoes) {
    std::mt19937 random(23);
    for (int game = 0; game < 2000; ++game) {
        const std::string moves = RandomGame(random, static_cast<int>(random() % 43));
        const char toMove = moves.size() % 2 == 0 ? kMachineToken : kPersonToken;
        ASSERT_EQ(Position::FromBoard(BoardAfterMoves(moves), toMove), AfterMoves(moves)) << moves;
    }
}

TEST(PositionTest, KeysTellPositionsApart) {
    std::mt19937 random(29);
    std::map<std::uint64_t, std::pair<BitBoard, BitBoard>> seen;
    for (int game = 0; game < 3000; ++game) {
        const Position p = AfterMoves(RandomGame(random, static_cast<int>(random() % 42)));
        const auto [it, fresh] = seen.emplace(p.Key(), std::pair{p.Own(), p.Enemy()});
        if (!fresh) {
            ASSERT_EQ(it->second, std::pair(p.Own(), p.Enemy()));
        }
    }
}

// A damaged board: a cell of neither token is filled but nobody's, and a
// token above an empty cell is out of reach.
TEST(PositionTest, CellsOfNobodyAndTokensInTheAirAreNotTokens) {
    PositionRecord board = EmptyPosition();
    board.cells[static_cast<std::size_t>(CellIndex(5, 0))] = 'x';
    board.cells[static_cast<std::size_t>(CellIndex(5, 1))] = 'O';
    board.cells[static_cast<std::size_t>(CellIndex(3, 2))] = 'O';  // in the air
    const Position p = Position::FromBoard(board, kMachineToken);
    EXPECT_EQ(p.Own(), HeightBit(1, 0));
    EXPECT_EQ(p.Enemy(), 0u);
    EXPECT_EQ(p.Occupied(), HeightBit(0, 0) | HeightBit(1, 0));
    EXPECT_TRUE(p.CanPlay(2));
    EXPECT_EQ(p.PlayableCells() & ColumnCells(2), HeightBit(2, 0));
}

// A board's lines as the position reads them, in each direction, and none
// across an edge of the board: the top of one column and the bottom of the
// next are neighbours in the bit order, the spare bit between them keeps them
// apart.
TEST(PositionTest, ReadsLinesInEveryDirectionAndNoneAcrossAnEdge) {
    struct Case {
        const char* name;
        std::array<std::string_view, kRows> rows;
        bool four;
    };
    const Case cases[] = {
        {"across", {".......", ".......", ".......", ".......", ".......", "...OOOO"}, true},
        {"up", {".......", ".......", "O......", "O......", "O......", "O......"}, true},
        {"rising", {".......", ".......", "...O...", "..O#...", ".O##...", "O###..."}, true},
        {"falling", {".......", ".......", "O......", "#O.....", "##O....", "###O..."}, true},
        {"three", {".......", ".......", ".......", ".......", ".......", "OOO.O.."}, false},
        {"column edge", {"O......", "O......", "O......", "#......", "#......", "#O....."}, false},
        {"row edge", {".......", ".......", ".......", ".......", "OO.....", ".....OO"}, false},
    };
    for (const Case& c : cases) {
        const Position p =
            Position::FromBoard(tholex::testing::BoardFromRows(c.rows), kMachineToken);
        EXPECT_EQ(HasLine(p.Own()), c.four) << c.name;
    }
}

}  // namespace
}  // namespace tholex::search

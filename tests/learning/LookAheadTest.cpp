#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Boards.h"
#include "CaseNames.h"
#include "learning/Learning.h"
#include "learning/LookAhead.h"
#include "learning/MoveChoice.h"
#include "learning/Tactics.h"
#include "search/BoardRules.h"

namespace tholex {
namespace {

using testing::BoardFromBottomRows;
using testing::Entry;

// The machine with the given tactics, a look-ahead and an experience that
// proposes `proposed` in the board's position (none for -1).
LearningPlayer Side(int depth, int massacre, int antiEnemiLines, int improvisation,
                    const PositionRecord& board, int proposed) {
    LearningPlayer side = testing::Machine();
    side.parameters.profondeur = depth;
    side.parameters.massacre = massacre;
    side.parameters.anti_enemi_lines = antiEnemiLines;
    side.parameters.improvisation = improvisation;
    side.parameters.filtrechoix = 1;
    side.parameters.antiperdant = 1;  // ignored by a side that looks ahead
    if (proposed >= 0) side.experience.Append(Entry(board, proposed, 1, 1));
    return side;
}

bool WinsAtOnce(const PositionRecord& board, int column, char token) {
    PositionRecord after = board;
    const int row = LandingRow(after, column);
    if (row < 0) return false;
    after.cells[CellIndex(row, column)] = token;
    return HasFourInRow(token, after);
}

// The opponent can win at once after the side plays the column.
bool LosesAtOnce(const PositionRecord& board, int column) {
    PositionRecord after = board;
    after.cells[CellIndex(LandingRow(after, column), column)] = kMachineToken;
    return FindWinningColumn(kPersonToken, after) >= 0;
}

// The two promises on one board: a win at once is never missed, and a
// column that lets the opponent win at once is never played while another
// does not.
void ExpectNoBlunder(const PositionRecord& board, int column, const std::string& where) {
    ASSERT_GE(column, 0) << where;
    ASSERT_LT(column, kColumns) << where;
    ASSERT_GE(LandingRow(board, column), 0) << where << ": a full column";
    bool canWin = false;
    bool canSurvive = false;
    for (int c = 0; c < kColumns; ++c) {
        if (LandingRow(board, c) < 0) continue;
        canWin = canWin || WinsAtOnce(board, c, kMachineToken);
        canSurvive = canSurvive || !LosesAtOnce(board, c);
    }
    if (canWin) {
        EXPECT_TRUE(WinsAtOnce(board, column, kMachineToken))
            << where << ": missed a win, played " << column;
    } else if (canSurvive) {
        EXPECT_FALSE(LosesAtOnce(board, column))
            << where << ": played the losing column " << column;
    }
}

struct BlunderCase {
    const char* name;
    PositionRecord board;  // 'O' to move
    int tempting;          // the column the experience proposes
};

class NoBlunderTest : public ::testing::TestWithParam<BlunderCase> {};

// Every depth, every combination of the table's tactics, with and without
// improvisation, and many seeds: the proofs of the search always win over
// the experience's proposal and over chance.
TEST_P(NoBlunderTest, NeverLosesAtOnceNorMissesAWinAtOnce) {
    const BlunderCase& c = GetParam();
    LookAhead lookAhead;
    for (int depth : {1, 2, 5, 9}) {
        for (int massacre : {0, 1}) {
            for (int anti : {0, 1}) {
                for (int improvisation : {-1, 2, 9}) {
                    LearningPlayer side =
                        Side(depth, massacre, anti, improvisation, c.board, c.tempting);
                    for (std::uint32_t seed = 0; seed < 4; ++seed) {
                        RandomSource random;
                        random.Seed(seed);
                        const int column = lookAhead.ChooseColumn(side, c.board, random);
                        ExpectNoBlunder(c.board, column,
                                        std::string(c.name) + " depth " + std::to_string(depth) +
                                            " massacre " + std::to_string(massacre) + " anti " +
                                            std::to_string(anti) + " improvisation " +
                                            std::to_string(improvisation) + " seed " +
                                            std::to_string(seed));
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, NoBlunderTest,
    ::testing::Values(
        // Column 3 completes the bottom row; the experience likes column 6.
        BlunderCase{"win in the bottom row", BoardFromBottomRows({"###....", "OOO.#.."}), 6},
        // Column 3 completes the row, and it is the one the tactics of a
        // side without look-ahead refuse (the opponent's row above it).
        BlunderCase{"win under the opponent's row", BoardFromBottomRows({"###....", "OOO.#OO"}), 0},
        // Column 3 lets '#' complete row 4 on top of it.
        BlunderCase{"the cell under the opponent's row",
                    BoardFromBottomRows({"###....", "O#O.#O#"}), 3},
        // '#' completes the bottom row unless column 3 is taken.
        BlunderCase{"a block", BoardFromBottomRows({"O......", "###.O.."}), 6},
        // A vertical three of '#': only column 1 holds.
        BlunderCase{"a vertical block", BoardFromBottomRows({".#.....", ".#.....", "O#O...."}), 4},
        // A diagonal win for 'O' at column 3, row 2.
        BlunderCase{"a diagonal win", BoardFromBottomRows({"..O#...", ".O#O...", "O#O#..."}), 5},
        // Two threats of '#' (columns 1 and 5): every column loses, and the
        // side still answers with a column that has room.
        BlunderCase{"a lost position", BoardFromBottomRows({"O.....O", "#.###.O"}), 1}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// Positions of games played at random, each checked as above: the promises
// hold wherever a game may lead, not only in the table's positions.
TEST(NoBlunderTest, HoldsInPositionsOfRandomGames) {
    LookAhead lookAhead;
    RandomSource games;
    games.Seed(2024);
    int checked = 0;
    for (int game = 0; game < 60; ++game) {
        PositionRecord board = EmptyPosition();
        char toMove = game % 2 == 0 ? kMachineToken : kPersonToken;
        for (int ply = 0; ply < kCells; ++ply) {
            if (HasFourInRow(kMachineToken, board) || HasFourInRow(kPersonToken, board)) break;
            if (toMove == kMachineToken) {
                LearningPlayer side =
                    Side(1 + game % 8, game % 2, (game / 2) % 2, 9, board, games.DrawMod(kColumns));
                RandomSource random;
                random.Seed(static_cast<std::uint32_t>(game * 100 + ply));
                const int column = lookAhead.ChooseColumn(side, board, random);
                ExpectNoBlunder(board, column,
                                "game " + std::to_string(game) + " ply " + std::to_string(ply));
                ++checked;
            }
            int column = games.DrawMod(kColumns);
            while (LandingRow(board, column) < 0) column = (column + 1) % kColumns;
            board.cells[CellIndex(LandingRow(board, column), column)] = toMove;
            toMove = toMove == kMachineToken ? kPersonToken : kMachineToken;
            bool full = true;
            for (int c = 0; c < kColumns; ++c) full = full && LandingRow(board, c) < 0;
            if (full) break;
        }
    }
    EXPECT_GT(checked, 0);
}

// On the empty board the search finds every column within the margin of the
// centre, so every proposal stands, even against the search's own preference
// (the centre): the experience decides there.
TEST(LookAheadTest, TheExperiencesProposalStandsWhereNothingIsProved) {
    const PositionRecord board = EmptyPosition();
    for (int proposed = 0; proposed < kColumns; ++proposed) {
        LearningPlayer side = Side(6, 1, 1, -1, board, proposed);
        LookAhead lookAhead;
        RandomSource random;
        random.Seed(1);
        EXPECT_EQ(lookAhead.ChooseColumn(side, board, random), proposed);
        EXPECT_GT(lookAhead.LastNodes(), 0u);
        EXPECT_EQ(lookAhead.LastDepth(), 6);
    }
}

// A lost game weakens the entry the side played; its ratio falls below the
// other entry's, and the next choice in that position changes.
TEST(LookAheadTest, ALostGameChangesTheNextChoice) {
    const PositionRecord board = EmptyPosition();
    LearningPlayer side = Side(6, 1, 1, -1, board, -1);
    side.experience.Append(Entry(board, 4, 1, 1));  // ratio 10
    side.experience.Append(Entry(board, 2, 3, 2));  // ratio 6
    LookAhead lookAhead;
    RandomSource random;
    random.Seed(5);
    ASSERT_EQ(lookAhead.ChooseColumn(side, board, random), 4);

    // The game: column 4 here, one later move, and '#' wins.
    ClearHistory(side);
    PositionRecord first = board;
    RecordOwnMove(side, first, 4);
    PositionRecord later = BoardFromBottomRows({"....O.#"});
    RecordOwnMove(side, later, 3);
    LearnGame(side, kPersonToken);
    const Candidates weakened = OrderedCandidates(side, board);
    ASSERT_EQ(weakened.count, 2) << "the entry is weakened, not removed";

    EXPECT_EQ(lookAhead.ChooseColumn(side, board, random), 2);
}

// A proposal the search proves to lose is refused for the search's best
// column; the same proposal without look-ahead is played.
TEST(LookAheadTest, AProposalProvedToLoseIsRefused) {
    // '#' threatens to complete row 4 once column 3 is filled.
    const PositionRecord board = BoardFromBottomRows({"###....", "O#O.#O#"});
    LearningPlayer side = Side(4, 1, 1, -1, board, 3);
    RandomSource random;
    random.Seed(3);
    LookAhead lookAhead;
    EXPECT_NE(lookAhead.ChooseColumn(side, board, random), 3);

    side.parameters.profondeur = 0;
    side.parameters.antiperdant = 0;
    EXPECT_EQ(ChooseMove(side, board, random), 3);
}

struct MarginCase {
    int proposed;
    int played;
};

class MarginTest : public ::testing::TestWithParam<MarginCase> {};

// Nothing is proved within 4 plies here, but the search values the columns
// apart (from the side to move, 4 plies deep): column 2 is worth -4, columns
// 0, 1 and 4 are worth -6, column 3 -14 and column 6 -16. A proposal within
// the margin stands, so the experience still decides among those; one
// clearly worse is refused for the search's best column. Without look-ahead
// the experience plays every one of them.
TEST_P(MarginTest, ANearEqualProposalStandsAndAClearlyWorseOneIsRefused) {
    const MarginCase& c = GetParam();
    const PositionRecord board = BoardFromBottomRows({".....#.", "OO#.#O."});
    LearningPlayer side = Side(4, 1, 1, -1, board, c.proposed);
    RandomSource random;
    random.Seed(11);
    LookAhead lookAhead;
    EXPECT_EQ(lookAhead.ChooseColumn(side, board, random), c.played);

    side.parameters.profondeur = 0;
    side.parameters.antiperdant = 0;
    EXPECT_EQ(ChooseMove(side, board, random), c.proposed);
}

INSTANTIATE_TEST_SUITE_P(Proposals, MarginTest,
                         ::testing::Values(MarginCase{2, 2}, MarginCase{0, 0}, MarginCase{1, 1},
                                           MarginCase{4, 4}, MarginCase{3, 2}, MarginCase{6, 2}),
                         [](const ::testing::TestParamInfo<MarginCase>& info) {
                             return testing::CaseName({{"Proposed", info.param.proposed},
                                                       {"Played", info.param.played}});
                         });

// A block that the search proves to lose sooner than another column is
// refused; otherwise it is played.
TEST(LookAheadTest, ABlockIsPlayedUnlessAColumnWins) {
    // 'O' threatens nothing; '#' threatens column 3 of the bottom row.
    const PositionRecord block = BoardFromBottomRows({"O......", "###.O.."});
    LookAhead lookAhead;
    RandomSource random;
    random.Seed(9);
    EXPECT_EQ(lookAhead.ChooseColumn(Side(5, 0, 1, 9, block, 6), block, random), 3);

    // Both threaten; 'O' wins at once in column 6, which massacre (off here)
    // would play: the search finds the win and refuses the block.
    const PositionRecord race = BoardFromBottomRows({"O...OO.", "###.OOO"});
    const int column = lookAhead.ChooseColumn(Side(5, 0, 1, -1, race, 3), race, random);
    EXPECT_TRUE(WinsAtOnce(race, column, kMachineToken)) << column;
}

TEST(LookAheadTest, TheDepthIsClamped) {
    LearningPlayer side = testing::Machine();
    for (const auto& [stored, used] : std::vector<std::pair<int, int>>{
             {-5, 0}, {0, 0}, {1, 1}, {kMaxLookAhead, kMaxLookAhead}, {99, kMaxLookAhead}}) {
        side.parameters.profondeur = stored;
        EXPECT_EQ(LookAheadDepth(side), used) << stored;
    }
}

// A finished game or a damaged side is left to the move choice without search.
TEST(LookAheadTest, NothingToSearchGivesNoColumn) {
    LookAhead lookAhead;
    RandomSource random;
    const PositionRecord won = BoardFromBottomRows({"OOOO###"});
    EXPECT_EQ(lookAhead.ChooseColumn(Side(4, 1, 1, 2, won, -1), won, random), -1);
    LearningPlayer odd = Side(4, 1, 1, 2, EmptyPosition(), -1);
    odd.own_token = 'X';
    EXPECT_EQ(lookAhead.ChooseColumn(odd, EmptyPosition(), random), -1);
    EXPECT_EQ(lookAhead.LastNodes(), 0u);
}

// The same side, board and seed give the same column and the same draws, with
// a fresh engine or one whose table holds earlier searches of the same game.
TEST(LookAheadTest, SameSideBoardAndSeedGiveTheSameColumn) {
    const PositionRecord board = BoardFromBottomRows({"..#O...", ".O##O.."});
    LearningPlayer side = Side(8, 1, 1, 2, board, 1);
    side.experience.Append(Entry(board, 5, 1, 1));
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        LookAhead first, second;
        RandomSource a, b;
        a.Seed(seed);
        b.Seed(seed);
        EXPECT_EQ(first.ChooseColumn(side, board, a), second.ChooseColumn(side, board, b));
        EXPECT_EQ(a.State(), b.State());
        EXPECT_EQ(first.LastNodes(), second.LastNodes());
    }
}

}  // namespace
}  // namespace tholex

// Expert's latest loss: where every column loses, the side that proves plays
// one that loses latest, as an unlimited solver values the columns, one ply
// past its book (where it chooses by the book's entries of the children)
// and further on (where it proves). The positions are those of games the
// side lost, as the second player, against perfect play.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Boards.h"
#include "learning/LookAhead.h"
#include "search/BoardRules.h"
#include "search/Book.h"
#include "search/Solver.h"

namespace tholex {
namespace {

using search::Outcome;
using search::Position;
using search::Value;

// Games the first player won in 41 plies, the fastest perfect play allows.
constexpr const char* kLostGames[] = {
    "44444432655555367233322623152766671771711",
    "44444456233333521655566216111563717777722",
    "44444333336711111166664222625532277757755",
};

// The board after the moves (digits 1 to 7), the person ('#') first.
PositionRecord BoardOf(const std::string& moves) {
    PositionRecord board = EmptyPosition();
    char token = kPersonToken;
    for (const char m : moves) {
        const int column = m - '1';
        board.cells[static_cast<std::size_t>(CellIndex(LandingRow(board, column), column))] = token;
        token = token == kPersonToken ? kMachineToken : kPersonToken;
    }
    return board;
}

Position PositionOf(const std::string& moves) {
    Position position;
    for (const char m : moves) position.Play(m - '1');
    return position;
}

LearningPlayer Expert() {
    LearningPlayer side = testing::Machine();
    side.parameters.profondeur = 12;
    side.parameters.preuve = 1;
    side.parameters.massacre = 1;
    side.parameters.anti_enemi_lines = 1;
    side.parameters.improvisation = -1;  // never fires
    side.parameters.filtrechoix = 1;
    return side;
}

struct LatestCase {
    int game;
    int plies;  // moves played before the side's move
};

class LatestLossTest : public ::testing::TestWithParam<LatestCase> {};

TEST_P(LatestLossTest, LosesLatestWhereEveryColumnLoses) {
    const std::string path = THOLEX_BOOK_PATH;
    if (!std::ifstream(path)) GTEST_SKIP() << "no book in the build tree: " << path;
    static const search::Book book = search::Book::Load(path);
    ASSERT_TRUE(book.IsLoaded()) << book.Problem();
    const std::string moves = std::string(kLostGames[GetParam().game])
                                  .substr(0, static_cast<std::size_t>(GetParam().plies));
    const Position position = PositionOf(moves);

    // The unlimited solver's value of every column.
    search::Solver solver;
    std::int64_t latest = 0;
    std::array<std::int64_t, kColumns> rank{};
    bool any = false;
    for (int c = 0; c < kColumns; ++c) {
        if (!position.CanPlay(c)) continue;
        const Value value = search::FromAnswer(solver.Solve(position.After(c), search::kNoBudget));
        ASSERT_EQ(value.outcome, Outcome::Loss) << moves << " column " << c + 1;
        rank[static_cast<std::size_t>(c)] = search::ValueRank(value);
        latest = any ? std::max(latest, rank[static_cast<std::size_t>(c)])
                     : rank[static_cast<std::size_t>(c)];
        any = true;
    }
    ASSERT_TRUE(any);

    const LearningPlayer side = Expert();
    LookAhead lookAhead;
    lookAhead.SetBookSource([] { return &book; });
    RandomSource random;
    random.Seed(41);
    const std::int32_t column = lookAhead.ChooseColumn(side, BoardOf(moves), random);
    ASSERT_GE(column, 0);
    ASSERT_TRUE(position.CanPlay(column));
    EXPECT_EQ(rank[static_cast<std::size_t>(column)], latest) << moves << ": column " << column + 1;
}

std::string CaseName(const ::testing::TestParamInfo<LatestCase>& info) {
    return "Game" + std::to_string(info.param.game) + "Ply" + std::to_string(info.param.plies);
}

INSTANTIATE_TEST_SUITE_P(LostGames, LatestLossTest,
                         ::testing::Values(LatestCase{0, 13}, LatestCase{0, 15}, LatestCase{0, 17},
                                           LatestCase{0, 21}, LatestCase{1, 13}, LatestCase{1, 15},
                                           LatestCase{1, 19}, LatestCase{2, 13}, LatestCase{2, 15},
                                           LatestCase{2, 23}),
                         CaseName);

}  // namespace
}  // namespace tholex

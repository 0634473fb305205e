// The reference opponent that plays by proof, and the analysis of a game:
// perfect against itself ends a proved position as its value says, draws
// among the best columns only, and takes the book's columns where the book
// holds the position; --analyse reads columns 1 to 7, marks the moves that
// let a value go and refuses games that cannot be played.

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "Analyse.h"
#include "Commands.h"
#include "Options.h"
#include "PerfectOpponent.h"
#include "TempFolder.h"
#include "search/Book.h"
#include "search/Solver.h"

namespace tholex::train {
namespace {

using search::Outcome;
using search::Position;

Position AfterColumns(std::string_view moves) {
    Position p;
    for (const char m : moves) p.Play(m - '1');
    return p;
}

// Middle games of both kinds of value and either side to move, columns 1 to 7.
const char* const kProvedPositions[] = {
    "4444536763554551",     // the side to move wins in 27
    "44445367635545517",    // the side to move loses in 20
    "4444536763554551723",  // wins in 17, several best columns
    "26557247226417152",    // wins at once
    "3764161413364131",     // wins in 9
};

TEST(PerfectOpponentTest, AgainstItselfEndsAProvedPositionAsItsValueSays) {
    const search::Book none;
    for (const char* moves : kProvedPositions) {
        SCOPED_TRACE(moves);
        const Position root = AfterColumns(moves);
        if (HasLine(root.Own()) || HasLine(root.Enemy())) continue;
        search::Solver solver;
        const search::Value value = solver.Solve(root, search::kNoBudget);
        ASSERT_TRUE(value.IsProved());
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            PerfectOpponent first(none);
            PerfectOpponent second(none);
            std::mt19937 random(seed);
            Position p = root;
            int plies = 0;
            while (!HasLine(p.Enemy()) && p.PlayableCells() != 0) {
                const int column = (plies % 2 == 0 ? first : second).ChooseColumn(p, random);
                ASSERT_GE(column, 0);
                p.Play(column);
                ++plies;
            }
            EXPECT_EQ(first.SearchedMoves() + second.SearchedMoves(), 0u);
            if (value.outcome == Outcome::Draw) {
                EXPECT_FALSE(HasLine(p.Enemy()));
            } else {
                ASSERT_TRUE(HasLine(p.Enemy()));
                EXPECT_EQ(plies, value.plies);
                // The winner made the last move: the side to move for a win.
                EXPECT_EQ(plies % 2 == 1, value.outcome == Outcome::Win);
            }
        }
    }
}

TEST(PerfectOpponentTest, DrawsOnlyAmongTheBestColumns) {
    const search::Book none;
    // A position of three best columns: 4, 5 and 7.
    const Position root = AfterColumns("444453676355455");
    search::Solver solver;
    const unsigned best = solver.SolveBest(root, search::kNoBudget).BestColumns();
    ASSERT_GT(std::popcount(best), 1);
    std::set<int> chosen;
    for (std::uint32_t seed = 0; seed < 24; ++seed) {
        PerfectOpponent perfect(none);
        std::mt19937 random(seed);
        const int column = perfect.ChooseColumn(root, random);
        EXPECT_TRUE((best >> column) & 1u) << column;
        chosen.insert(column);
        EXPECT_EQ(perfect.ProvedMoves(), 1u);
    }
    EXPECT_EQ(chosen.size(), static_cast<std::size_t>(std::popcount(best)));
}

TEST(PerfectOpponentTest, TakesTheBooksColumnsWhereTheBookHoldsThePosition) {
    // A book of one entry, after a first move in column 1 (or its mirror
    // image, column 7, whichever the book keeps), that names the column next
    // to it alone: the opponent plays it, from the book, without a proof, in
    // both orientations.
    const Position left = AfterColumns("1");
    const Position right = AfterColumns("7");
    const bool leftKept = left.Key() == search::BookKey(left);
    const Position kept = leftKept ? left : right;
    const int named = leftKept ? 1 : 5;
    std::vector<std::uint64_t> words = {
        search::PackBookEntry(kept.Key(), {{Outcome::Loss, 40, 0}, 1u << named})};
    std::string bytes(search::kBookHeaderBytes, '\0');
    std::copy(std::begin(search::kBookMagic), std::end(search::kBookMagic), bytes.begin());
    bytes[8] = 1;   // version
    bytes[12] = 1;  // last ply
    bytes[16] = 1;  // one entry
    bytes[20] = 1;  // mirror images share an entry
    const std::uint64_t sum = search::BookChecksum(
        reinterpret_cast<const unsigned char*>(bytes.data()), words.data(), words.size());
    for (int b = 0; b < 8; ++b) bytes[24 + b] = static_cast<char>(sum >> (8 * b));
    for (int b = 0; b < 8; ++b) bytes.push_back(static_cast<char>(words[0] >> (8 * b)));
    testing::TempFolder folder("perfect-book");
    std::ofstream(folder.File("one.book"), std::ios::binary) << bytes;
    const search::Book book = search::Book::Load(folder.File("one.book"));
    ASSERT_TRUE(book.IsLoaded()) << book.Problem();
    PerfectOpponent perfect(book);
    std::mt19937 random(1);
    EXPECT_EQ(perfect.ChooseColumn(left, random), 1);
    EXPECT_EQ(perfect.ChooseColumn(right, random), 5);
    EXPECT_EQ(perfect.BookMoves(), 2u);
    EXPECT_EQ(perfect.ProvedMoves() + perfect.SearchedMoves(), 0u);
}

TEST(PerfectOptionsTest, NamesPerfectAndReadsAnalyse) {
    ASSERT_TRUE(ParseOpponent("perfect").has_value());
    EXPECT_EQ(OpponentName(*ParseOpponent("perfect")), "perfect");
    EXPECT_FALSE(ParseOpponent("perfect:3").has_value());

    const std::vector<std::string_view> good = {"--analyse", "4453"};
    const ParseResult parsed = ParseOptions(good);
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    EXPECT_EQ(parsed.options->mode, Mode::Analyse);
    EXPECT_EQ(parsed.options->analyseMoves, "4453");

    const std::vector<std::vector<std::string_view>> bad = {
        {"--analyse", ""},
        {"--analyse", "0453"},
        {"--analyse", "4458"},
        {"--analyse", "44a"},
        {"--analyse", "44", "--seed", "1"},
        {"--analyse"},
    };
    for (const auto& args : bad) {
        const ParseResult refused = ParseOptions(args);
        EXPECT_FALSE(refused.options.has_value()) << (args.size() > 1 ? args[1] : "");
    }
    EXPECT_NE(UsageText("tholex-train").find("1 to 7"), std::string::npos);
}

struct Analysed {
    int exit = 0;
    std::string out;
    std::string err;
};

Analysed Analyse(const std::string& moves) {
    std::ostringstream out;
    std::ostringstream err;
    Console console{out, err};
    Analysed result;
    result.exit = AnalyseGame(moves, search::Book{}, std::uint64_t{1} << 21, console);
    result.out = out.str();
    result.err = err.str();
    return result;
}

TEST(AnalyseTest, GivesEachMoveItsValueAndMarksTheOnesThatLetItGo) {
    // From move 14 on every position proves within the budget: move 16 wins
    // more slowly than it could, 17 loses sooner, 18 lets a win go.
    const Analysed a = Analyse("4444536763554551723");
    EXPECT_EQ(a.exit, kExitOk) << a.err;
    std::istringstream lines(a.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_GE(rows.size(), 21u) << a.out;
    EXPECT_NE(rows[16].find("a slower win"), std::string::npos) << rows[16];
    EXPECT_NE(rows[17].find("a sooner loss"), std::string::npos) << rows[17];
    EXPECT_NE(rows[18].find("lets the win go"), std::string::npos) << rows[18];
    EXPECT_EQ(rows[15].find("<-"), std::string::npos) << rows[15];
    EXPECT_NE(rows[18].find("won in 17"), std::string::npos) << rows[18];
    // Early moves this budget cannot settle are said to be so, never guessed.
    EXPECT_NE(rows[1].find("not proved"), std::string::npos) << rows[1];
    EXPECT_EQ(a.out.find("lets the draw go"), std::string::npos);
}

TEST(AnalyseTest, ColumnsAreOneToSevenAndTheEndOfTheGameIsSaid) {
    const Analysed won = Analyse("1212121");
    EXPECT_EQ(won.exit, kExitOk);
    EXPECT_NE(won.out.find("won in 1"), std::string::npos) << won.out;
    EXPECT_NE(won.out.find("the first player wins with move 7"), std::string::npos) << won.out;

    struct Bad {
        const char* moves;
        const char* reason;
    };
    for (const Bad& bad :
         {Bad{"12121212", "move 8 comes after the end"},
          Bad{"1111111", "move 7 (1) is not a column with room"}, Bad{"408", "move 2 (0)"}}) {
        const Analysed a = Analyse(bad.moves);
        EXPECT_EQ(a.exit, kExitUsage) << bad.moves;
        EXPECT_NE(a.err.find(bad.reason), std::string::npos) << a.err;
        EXPECT_TRUE(a.out.empty()) << a.out;
    }
}

}  // namespace
}  // namespace tholex::train

// tholex-train --solve: each line's score for the side to move, its
// positions and time, against positions whose score is known (made by hand,
// and lines of the solver bench's sets); bad lines are refused by number and
// the lines after them still solved.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Commands.h"
#include "Solve.h"
#include "search/Book.h"

namespace tholex::train {
namespace {

struct Answer {
    std::string moves;
    int score = 0;
    unsigned long long nodes = 0;
    long long micros = -1;
};

// The lines of out, each read back as "moves score nodes micros".
std::vector<Answer> Answers(const std::string& out) {
    std::vector<Answer> answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Answer a;
        fields >> a.moves >> a.score >> a.nodes >> a.micros;
        EXPECT_TRUE(fields && fields.peek() == EOF) << "not four fields: " << line;
        answers.push_back(a);
    }
    return answers;
}

struct SolveRun {
    int code;
    std::string out;
    std::string err;
};

SolveRun Solve(const std::string& input, SolveSettings settings = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    Console console{out, err, false, nullptr};
    const int code = SolveLines(in, settings, console);
    return {code, out.str(), err.str()};
}

struct KnownScore {
    const char* moves;
    int score;
};

const KnownScore kKnownScores[] = {
    // By hand: the first player's fourth token in column 1 is the 7th of
    // the game, (44 - 7) / 2.
    {"121212", 18},
    // The second player's fourth in column 2, the 8th token.
    {"1212123", 18},
    // Both ends of the first player's three on the bottom row are open: the
    // second player loses to the 7th token.
    {"22334", -18},
    // From bench/sets: the end, the middle and the beginning of a game.
    {"371417447375673227236152144116663", 0},
    {"3452273263637664534236672", 6},
    {"5566143751746215553331264766", 1},
    {"57167745435361722", 0},
    {"64361162531137163763", -2},
    {"716516114652273767", 2},
    {"272377351176", 4},
    {"7543236114", -12},
    {"6423546416164345", -13},
};

TEST(SolveTest, ScoresEveryPositionOfTheTableForTheSideToMove) {
    std::string input;
    for (const KnownScore& k : kKnownScores) input += std::string(k.moves) + "\n";
    const SolveRun run = Solve(input);
    EXPECT_EQ(run.code, kExitOk);
    EXPECT_EQ(run.err, "");
    const std::vector<Answer> answers = Answers(run.out);
    ASSERT_EQ(answers.size(), std::size(kKnownScores));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(kKnownScores[i].moves);
        EXPECT_EQ(answers[i].moves, kKnownScores[i].moves);
        EXPECT_EQ(answers[i].score, kKnownScores[i].score);
        EXPECT_GE(answers[i].nodes, 1u);
        EXPECT_GE(answers[i].micros, 0);
    }
}

TEST(SolveTest, ReadsOnlyTheMovesBeforeTheFirstBlank) {
    const SolveRun run = Solve("121212 18 anything\n22334\t-18\r\n1212123\r\n");
    EXPECT_EQ(run.code, kExitOk);
    const std::vector<Answer> answers = Answers(run.out);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].moves, "121212");
    EXPECT_EQ(answers[0].score, 18);
    EXPECT_EQ(answers[1].moves, "22334");
    EXPECT_EQ(answers[1].score, -18);
    EXPECT_EQ(answers[2].moves, "1212123");
}

struct BadLine {
    const char* name;
    const char* line;
    const char* message;
};

const BadLine kBadLines[] = {
    {"letter", "12a4", "line 2: 'a' (character 3) is not a column 1 to 7"},
    {"zero", "120", "line 2: '0' (character 3) is not a column 1 to 7"},
    {"eight", "8", "line 2: '8' (character 1) is not a column 1 to 7"},
    {"fullColumn", "1111111", "line 2: move 7 (1) is not a column with room"},
    {"won", "1212121", "line 2: the game is already over"},
    {"afterTheEnd", "12121214", "line 2: move 8 comes after the end of the game"},
    {"fullBoard", "441365675334466335442232661515577771217122", "line 2: the game is already over"},
};

class SolveBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(SolveBadLineTest, IsRefusedByNumberAndTheNextLinesAreSolved) {
    const BadLine& bad = GetParam();
    const SolveRun run = Solve(std::string("22334\n") + bad.line + "\n121212\n");
    EXPECT_EQ(run.code, kExitWriteFailed);
    EXPECT_EQ(run.err, std::string("tholex-train: ") + bad.message + "\n");
    const std::vector<Answer> answers = Answers(run.out);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].moves, "22334");
    EXPECT_EQ(answers[1].moves, "121212");
    EXPECT_EQ(answers[1].score, 18);
}

INSTANTIATE_TEST_SUITE_P(Lines, SolveBadLineTest, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The same position twice: from an empty table each time the same positions
// are searched; with the table kept, the second costs less.
TEST(SolveTest, ClearsTheTableBetweenPositionsUnlessAskedToKeepIt) {
    const std::string twice = "64361162531137163763\n64361162531137163763\n";
    const std::vector<Answer> cleared = Answers(Solve(twice).out);
    ASSERT_EQ(cleared.size(), 2u);
    EXPECT_EQ(cleared[0].nodes, cleared[1].nodes);
    SolveSettings keep;
    keep.keepTable = true;
    const std::vector<Answer> kept = Answers(Solve(twice, keep).out);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].nodes, cleared[0].nodes);
    EXPECT_LT(kept[1].nodes, kept[0].nodes);
    EXPECT_EQ(kept[1].score, -2);
}

// A book that could not be read answers nothing: every position is searched.
TEST(SolveTest, AnEmptyBookLeavesEveryPositionToTheSolver) {
    const search::Book none;
    SolveSettings withBook;
    withBook.book = &none;
    const std::vector<Answer> answers = Answers(Solve("272377351176\n", withBook).out);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].score, 4);
    EXPECT_GT(answers[0].nodes, 0u);
}

}  // namespace
}  // namespace tholex::train

#include "Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Config.h"

namespace tholex::train {
namespace {

ParseResult Parse(std::vector<std::string_view> args) {
    return ParseOptions(args);
}

TEST(OptionsTest, DefaultsTrainAThousandGamesFromTheClock) {
    ParseResult result = Parse({});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->mode, Mode::Train);
    EXPECT_EQ(result.options->games, 1000);
    EXPECT_FALSE(result.options->seed);
    EXPECT_FALSE(result.options->level);
    EXPECT_TRUE(result.options->plotFile.empty());
}

TEST(OptionsTest, ReadsEveryTrainingOptionInBothSpellings) {
    for (auto args : std::vector<std::vector<std::string_view>>{
             {"--games", "25", "--seed", "4294967295", "--level", "3", "--plot", "c.svg"},
             {"--games=25", "--seed=4294967295", "--level=3", "--plot=c.svg"}}) {
        ParseResult result = Parse(args);
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->mode, Mode::Train);
        EXPECT_EQ(result.options->games, 25);
        EXPECT_EQ(result.options->seed, 4294967295u);
        EXPECT_EQ(result.options->level, 3);
        EXPECT_EQ(result.options->plotFile, "c.svg");
    }
}

TEST(OptionsTest, TrainingAgainstAReferenceNamesTheOpponent) {
    ParseResult plain = Parse({"--games", "5"});
    ASSERT_TRUE(plain.options) << plain.error;
    EXPECT_FALSE(plain.options->trainAgainst);
    ParseResult result = Parse({"--games", "5", "--against", "negamax:3"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->mode, Mode::Train);
    EXPECT_TRUE(result.options->trainAgainst);
    EXPECT_EQ(result.options->against, (OpponentSpec{OpponentKind::Negamax, 3}));
    EXPECT_NE(UsageText("t").find("[--against OPPONENT] [--seed S]"), std::string::npos);
}

TEST(OptionsTest, LevelsOutsideTheFiveAreKeptForTheNormalFolder) {
    ParseResult result = Parse({"--level", "-3"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->level, -3);
}

TEST(OptionsTest, ReadsEvaluationWithEachOpponent) {
    struct Case {
        std::string_view against;
        OpponentSpec expected;
    };
    for (const Case& c :
         {Case{"random", {OpponentKind::Random, 0}}, Case{"greedy", {OpponentKind::Greedy, 0}},
          Case{"negamax:1", {OpponentKind::Negamax, 1}},
          Case{"negamax:7", {OpponentKind::Negamax, 7}},
          Case{"negamax:12", {OpponentKind::Negamax, 12}},
          Case{"level:0", {OpponentKind::Level, 0, 0}},
          Case{"level:4", {OpponentKind::Level, 0, 4}}}) {
        ParseResult result = Parse({"--evaluate", "40", "--against", c.against, "--level", "all"});
        ASSERT_TRUE(result.options) << c.against << ": " << result.error;
        EXPECT_EQ(result.options->mode, Mode::Evaluate);
        EXPECT_EQ(result.options->evaluateGames, 40);
        EXPECT_EQ(result.options->against, c.expected);
        EXPECT_TRUE(result.options->allLevels);
        EXPECT_EQ(OpponentName(c.expected), c.against);
    }
}

TEST(OptionsTest, EvaluationDefaultsToTheRandomOpponent) {
    ParseResult result = Parse({"--evaluate", "10"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->against, (OpponentSpec{OpponentKind::Random, 0}));
    EXPECT_FALSE(result.options->allLevels);
}

TEST(OptionsTest, HelpWinsOverEverythingElse) {
    for (auto arg : {"--help", "-h"}) {
        ParseResult result = Parse({"--games", "5", arg, "--bogus"});
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->mode, Mode::Help);
    }
}

TEST(OptionsTest, RefusesBadCommandLines) {
    // The first index past the level table's items.
    const std::string pastTheLastLevel = "level:" + std::to_string(kLevelCount);
    const std::vector<std::vector<std::string_view>> bad = {
        {"--games"},                          // missing value
        {"--games", "-1"},                    // negative
        {"--games", "12x"},                   // trailing garbage
        {"--games", ""},                      // empty
        {"--games", " 5"},                    // blank
        {"--games", "99999999999999999999"},  // overflow
        {"--seed", "4294967296"},             // above 32 bits
        {"--seed", "-1"},
        {"--level", "two"},
        {"--level", "all"},  // the ladder is for evaluation only
        {"--plot="},
        {"--frobnicate"},
        {"games"},
        {"--games", "3", "--games", "4"},  // repeated
        {"--evaluate", "0"},
        {"--evaluate", "10", "--games", "5"},
        {"--evaluate", "10", "--plot", "x.svg"},
        {"--against", "oracle"},  // training against an unknown opponent
        {"--against", "random", "--level", "all"},
        {"--evaluate", "10", "--against", "oracle"},
        {"--evaluate", "10", "--against", "negamax"},
        {"--evaluate", "10", "--against", "negamax:0"},
        {"--evaluate", "10", "--against", "negamax:13"},
        {"--evaluate", "10", "--against", "negamax:3x"},
        {"--evaluate", "10", "--against", "level"},
        {"--evaluate", "10", "--against", "level:"},
        {"--evaluate", "10", "--against", pastTheLastLevel},
        {"--evaluate", "10", "--against", "level:-1"},
        {"--evaluate", "10", "--against", "level:2x"},
        {"--keep-table"},                      // belongs to --solve
        {"--no-book", "--games", "3"},         // belongs to --solve
        {"--solve", "--games", "3"},           // --solve takes its own two only
        {"--solve", "--analyse", "44"},        //
        {"--solve=yes"},                       // a flag takes no value
        {"--solve", "--keep-table=1"},         //
        {"--solve", "--no-book", "--no-book"}  // repeated
    };
    for (const auto& args : bad) {
        ParseResult result = Parse(args);
        std::string shown;
        for (auto a : args) shown += std::string(a) + " ";
        EXPECT_FALSE(result.options) << shown;
        EXPECT_FALSE(result.error.empty()) << shown;
    }
}

TEST(OptionsTest, SolveTakesItsTwoFlagsInAnyOrder) {
    const struct {
        std::vector<std::string_view> args;
        bool keepTable;
        bool noBook;
    } cases[] = {
        {{"--solve"}, false, false},
        {{"--solve", "--keep-table"}, true, false},
        {{"--no-book", "--solve"}, false, true},
        {{"--keep-table", "--solve", "--no-book"}, true, true},
    };
    for (const auto& c : cases) {
        ParseResult result = Parse(c.args);
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->mode, Mode::Solve);
        EXPECT_EQ(result.options->keepTable, c.keepTable);
        EXPECT_EQ(result.options->noBook, c.noBook);
    }
    EXPECT_NE(UsageText("t").find("t --solve [--keep-table] [--no-book]"), std::string::npos)
        << UsageText("t");
}

TEST(OptionsTest, UsageNamesTheProgramAndBothCommands) {
    const std::string usage = UsageText("tholex-train");
    EXPECT_NE(usage.find("tholex-train [--games N]"), std::string::npos);
    EXPECT_NE(usage.find("tholex-train --evaluate M"), std::string::npos);
    EXPECT_NE(usage.find("negamax:D"), std::string::npos);
}

TEST(OptionsTest, UsageGivesTheLevelsOfTheLevelTable) {
    // The level table's last row is "normal", the level of no item.
    const std::string last = std::to_string(kLevels.size() - 2);
    const std::string usage = UsageText("tholex-train");
    EXPECT_NE(usage.find("one row per level 0 to " + last + "\n"), std::string::npos);
    EXPECT_NE(usage.find("K 0 to " + last + ", with"), std::string::npos);
}

}  // namespace
}  // namespace tholex::train

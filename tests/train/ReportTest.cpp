#include "Report.h"

#include "TempFolder.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace tholex::train {
namespace {

TEST(WilsonIntervalTest, MatchesKnownValues) {
    struct Case {
        double successes;
        std::int64_t trials;
        double low, high;
    };
    // Reference values of the Wilson score interval with z = 1.96.
    const Case cases[] = {
        {50, 100, 0.40383, 0.59617},   {0, 10, 0.0, 0.27753},      {10, 10, 0.72247, 1.0},
        {812, 1000, 0.78661, 0.83501}, {0.5, 1, 0.05463, 0.94537},  // one draw scored as half a win
    };
    for (const Case& c : cases) {
        const Interval i = WilsonInterval(c.successes, c.trials);
        EXPECT_NEAR(i.low, c.low, 5e-5) << c.successes << "/" << c.trials;
        EXPECT_NEAR(i.high, c.high, 5e-5) << c.successes << "/" << c.trials;
    }
}

TEST(WilsonIntervalTest, NoTrialsGiveTheWholeRange) {
    const Interval i = WilsonInterval(0, 0);
    EXPECT_EQ(i.low, 0.0);
    EXPECT_EQ(i.high, 1.0);
}

// The cells every table of results shows the score in, the same to the
// byte wherever they are printed: the score, two spaces, the interval.
TEST(ScoreCellsTest, ScoreAndIntervalInFixedColumns) {
    struct Case {
        std::int64_t wins, draws, games;
        const char* cells;
    };
    for (const Case& c : {
             Case{50, 0, 100, "   50.0%   40.4%-59.6% "}, Case{0, 0, 10, "    0.0%    0.0%-27.8% "},
             Case{10, 0, 10, "  100.0%   72.2%-100.0%"},
             Case{0, 1, 1, "   50.0%    5.5%-94.5% "},  // a draw is half a win
             Case{0, 0, 0, "    0.0%    0.0%-100.0%"},  // no game: the whole range
         }) {
        SCOPED_TRACE(c.cells);
        EXPECT_EQ(ScoreCells(c.wins, c.draws, c.games), c.cells);
    }
    EXPECT_EQ(PadLeft("abc", 2), "abc");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
}

TEST(CountFormatTest, ShortAndGrouped) {
    EXPECT_EQ(ShortCount(0), "0");
    EXPECT_EQ(ShortCount(950), "950");
    EXPECT_EQ(ShortCount(1000), "1k");
    EXPECT_EQ(ShortCount(2500), "2.5k");
    EXPECT_EQ(ShortCount(250000), "250k");
    EXPECT_EQ(ShortCount(1.5e6), "1.5M");
    EXPECT_EQ(GroupedCount(0), "0");
    EXPECT_EQ(GroupedCount(999), "999");
    EXPECT_EQ(GroupedCount(1000), "1,000");
    EXPECT_EQ(GroupedCount(1234567), "1,234,567");
    EXPECT_EQ(GroupedCount(-45000), "-45,000");
}

std::vector<CurvePoint> ThreeBlocks() {
    return {{100, 100, 30, 60, 10, 1200, 1500},
            {200, 100, 45, 45, 10, 2100, 2600},
            {250, 50, 30, 15, 5, 2500, 3100}};
}

// The (x, y) pairs of the SVG's polylines, in document order.
std::vector<std::vector<std::pair<double, double>>> Polylines(const std::string& svg) {
    std::vector<std::vector<std::pair<double, double>>> lines;
    std::regex polyline("<polyline[^>]* points=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline);
         it != std::sregex_iterator(); ++it) {
        std::istringstream points((*it)[1].str());
        std::vector<std::pair<double, double>> line;
        double x, y;
        char comma;
        while (points >> x >> comma >> y) line.emplace_back(x, y);
        lines.push_back(line);
    }
    return lines;
}

TEST(LearningCurveSvgTest, DrawsFiveSeriesWithOnePointPerBlock) {
    const std::vector<CurvePoint> points = ThreeBlocks();
    const std::string svg = LearningCurveSvg(points, "training <seed 1>");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_NE(svg.find("training &lt;seed 1&gt;"), std::string::npos) << "title escaped";
    EXPECT_EQ(svg.find("<seed"), std::string::npos);

    const auto lines = Polylines(svg);
    ASSERT_EQ(lines.size(), 5u);  // draws, trainer, machine; two experience counts
    for (const auto& line : lines) {
        ASSERT_EQ(line.size(), 3u);
        EXPECT_LT(line[0].first, line[1].first) << "x grows with the games played";
        EXPECT_LT(line[1].first, line[2].first);
    }
    // Shares: the machine's 30 % then 45 % then 60 % rise on the screen
    // (smaller y); the last block's share is over its own 50 games.
    const auto& machine = lines[2];
    EXPECT_GT(machine[0].second, machine[1].second);
    EXPECT_GT(machine[1].second, machine[2].second);
    // The draws stay at 10 % in every block: a level line.
    EXPECT_DOUBLE_EQ(lines[0][0].second, lines[0][2].second);
    // Experience counts grow: the lines rise.
    for (int i : {3, 4})
        EXPECT_GT(lines[static_cast<std::size_t>(i)][0].second,
                  lines[static_cast<std::size_t>(i)][2].second);
    EXPECT_NE(svg.find("blocks of 100 games"), std::string::npos);
    for (const char* label : {"machine O wins", "trainer # wins", "draws", "machine O experience",
                              "trainer # experience", "games played"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
}

TEST(LearningCurveSvgTest, EmptyAndSingleBlockCurvesStillDraw) {
    const std::string empty = LearningCurveSvg({}, "nothing");
    EXPECT_NE(empty.find("no game played"), std::string::npos);
    EXPECT_TRUE(Polylines(empty).empty());
    EXPECT_EQ(empty.find("nan"), std::string::npos);

    const std::vector<CurvePoint> one = {{1, 1, 1, 0, 0, 0, 0}};
    const std::string svg = LearningCurveSvg(one, "one game");
    for (const auto& line : Polylines(svg)) EXPECT_EQ(line.size(), 2u);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
}

TEST(WriteFileAtomicallyTest, WritesOrLeavesNothingBehind) {
    const tholex::testing::TempFolder temp("train-write");
    const std::filesystem::path& folder = temp.Path();
    const std::string path = (folder / "curve.svg").string();
    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "second");

    EXPECT_FALSE(WriteFileAtomically((folder / "missing" / "curve.svg").string(), "x"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1) << "no temporary file is left";
}

}  // namespace
}  // namespace tholex::train

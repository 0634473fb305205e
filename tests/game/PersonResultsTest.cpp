#include <gtest/gtest.h>

#include <string>

#include "TableTestSupport.h"
#include "game/PersonResults.h"

namespace tholex {
namespace {

// --- Which finished games count, and as what ---

struct CountCase {
    const char* name;
    bool keep;
    bool personPlayed;
    bool autoplayAtStart;
    bool autoplayStartedLater;
    bool autoplayNow;
    char winner;
    bool boardFull;
    LevelResults expected;  // at level 2
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

const CountCase kCountCases[] = {
    {"AWin", true, true, false, false, false, '#', false, {1, 0, 0}},
    {"ALoss", true, true, false, false, false, 'O', false, {0, 0, 1}},
    {"ADraw", true, true, false, false, false, ' ', true, {0, 1, 0}},
    {"AGameUnderWay", true, true, false, false, false, ' ', false, {}},
    {"NotKept", false, true, false, false, false, '#', false, {}},
    {"ThePersonDidNotPlay", true, false, false, false, false, '#', false, {}},
    {"AutoplayAtTheStart", true, true, true, false, false, '#', false, {}},
    {"AutoplayDuringTheGame", true, true, false, true, false, '#', false, {}},
    {"AutoplayAtTheEnd", true, true, false, false, true, '#', false, {}},
};

class CountTest : public testing::TempFolderTest,
                  public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountTest, CountsOnlyTheFinishedGamesThePersonPlayedOutsideAutoplay) {
    const CountCase& c = GetParam();
    const std::string folder = Folder().string();
    PersonResults results(nullptr, folder);
    results.KeepPersonStatistics(c.keep);
    results.GameStarted(c.autoplayAtStart);
    if (c.personPlayed) results.PersonPlayed();
    if (c.autoplayStartedLater) results.AutoplayStarted();
    results.CountIfFinished(c.winner, c.boardFull, c.autoplayNow, 2);
    // A game is counted once, however often its end is seen.
    results.CountIfFinished(c.winner, c.boardFull, c.autoplayNow, 2);
    EXPECT_EQ(results.Statistics()[StatisticsSlot(2)], c.expected);
    EXPECT_EQ(results.Statistics()[StatisticsSlot(1)], LevelResults{});
}

INSTANTIATE_TEST_SUITE_P(PersonResults, CountTest, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex

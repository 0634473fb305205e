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
    bool newGameAfter;      // a new game follows what was seen
    LevelResults expected;  // at level 2
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

const CountCase kCountCases[] = {
    {"AWin", true, true, false, false, false, '#', false, false, {1, 0, 0, 0}},
    {"ALoss", true, true, false, false, false, 'O', false, false, {0, 0, 1, 0}},
    {"ADraw", true, true, false, false, false, ' ', true, false, {0, 1, 0, 0}},
    {"AGameUnderWay", true, true, false, false, false, ' ', false, false, {}},
    {"NotKept", false, true, false, false, false, '#', false, false, {}},
    {"ThePersonDidNotPlay", true, false, false, false, false, '#', false, false, {}},
    {"AutoplayAtTheStart", true, true, true, false, false, '#', false, false, {}},
    {"AutoplayDuringTheGame", true, true, false, true, false, '#', false, false, {}},
    {"AutoplayAtTheEnd", true, true, false, false, true, '#', false, false, {}},
    {"AWinThenANewGame", true, true, false, false, false, '#', false, true, {1, 0, 0, 0}},
    {"ADrawThenANewGame", true, true, false, false, false, ' ', true, true, {0, 1, 0, 0}},
    {"AbandonedUnderWay", true, true, false, false, false, ' ', false, true, {0, 0, 0, 1}},
    {"AbandonedNotKept", false, true, false, false, false, ' ', false, true, {}},
    {"AbandonedWithoutAToken", true, false, false, false, false, ' ', false, true, {}},
    {"AbandonedInAutoplay", true, true, true, false, false, ' ', false, true, {}},
    {"AbandonedAfterAutoplay", true, true, false, true, false, ' ', false, true, {}},
};

class CountTest : public testing::TempFolderTest,
                  public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountTest, CountsOnlyTheGamesThePersonPlayedOutsideAutoplay) {
    const CountCase& c = GetParam();
    const std::string folder = Folder().string();
    PersonResults results(nullptr, folder);
    results.KeepPersonStatistics(c.keep);
    results.GameStarted(c.autoplayAtStart);
    if (c.personPlayed) results.PersonPlayed(2);
    if (c.autoplayStartedLater) results.AutoplayStarted();
    results.CountIfFinished(c.winner, c.boardFull, c.autoplayNow, 2);
    // A game is counted once, however often its end is seen.
    results.CountIfFinished(c.winner, c.boardFull, c.autoplayNow, 2);
    // The new game is at another level: the game it replaces counts where it
    // was played.
    if (c.newGameAfter) results.GameStarted(false);
    EXPECT_EQ(results.Statistics()[StatisticsSlot(2)], c.expected);
    EXPECT_EQ(results.Statistics()[StatisticsSlot(1)], LevelResults{});
}

INSTANTIATE_TEST_SUITE_P(PersonResults, CountTest, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex

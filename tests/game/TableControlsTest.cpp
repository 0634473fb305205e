#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "config/Config.h"
#include "game/TableControls.h"

namespace tholex {
namespace {

using testing::RecordingView;

// --- The level item: clamped, and a click only when an item is newly chosen ---

struct LevelCase {
    const char* name;
    int selected;  // before
    int asked;
    int expected;  // selected after
    bool click;    // what the table then answers as a click (ChangeLevel)
    bool told;     // whether the view heard of it
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

const LevelCase kLevelCases[] = {
    {"AnotherItem", 0, 3, 3, true, true},
    {"TheSameItem", 2, 2, 2, false, false},
    {"AboveTheLastIsTheLast", 1, kLevelCount + 4, kLevelCount - 1, true, true},
    {"AboveTheLastWhenTheLastIsSelected", kLevelCount - 1, kLevelCount, kLevelCount - 1, false,
     false},
    {"BelowNoneIsNone", 2, -7, -1, false, true},
    {"NoneIsNoClick", 3, -1, -1, false, true},
    {"AnItemAfterNone", -1, 0, 0, true, true},
};

class LevelItemTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelItemTest, IsClampedAndClicksOnlyOnANewItem) {
    const LevelCase& c = GetParam();
    RecordingView view;
    TableControls controls(&view);
    controls.SelectLevelItem(c.selected);
    view.Clear();
    EXPECT_EQ(controls.SelectLevelItem(c.asked), c.click);
    EXPECT_EQ(controls.SelectedLevelItem(), c.expected);
    const std::vector<std::string> told{"level " + std::to_string(c.expected)};
    EXPECT_EQ(view.events, c.told ? told : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Controls, LevelItemTest, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Every writer tells the view a real change only ---

struct WriterCase {
    const char* name;
    bool (*changes)(TableControls&);  // runs the writer; what it returns
    bool real;
};

void PrintTo(const WriterCase& c, std::ostream* os) {
    *os << c.name;
}

const WriterCase kWriterCases[] = {
    {"TickABox", [](TableControls& c) { return c.SetChecked(CheckBox::Autoraz, true); }, true},
    {"UntickAnUntickedBox",
     [](TableControls& c) { return c.SetChecked(CheckBox::Autoformation, false); }, false},
    {"TheSameScore",
     [](TableControls& c) {
         c.SetText(TextBox::Ordi, "0");
         return false;
     },
     false},
    {"AnotherScore",
     [](TableControls& c) {
         c.SetText(TextBox::Ordi, "3");
         return true;
     },
     true},
    {"EnableEnabledColumns",
     [](TableControls& c) {
         c.EnableColumns();
         return false;
     },
     false},
    {"DisableColumns",
     [](TableControls& c) {
         c.DisableColumns();
         return true;
     },
     true},
    {"StartTheRunningResetTimer",
     [](TableControls& c) {
         c.StartTimer(TimerId::AutoReset);
         return false;
     },
     false},
    {"StopTheStoppedTrainerTimer",
     [](TableControls& c) {
         c.StopTimer(TimerId::TrainerMove);
         return false;
     },
     false},
    {"TheSameInterval",
     [](TableControls& c) {
         c.SetTimerInterval(TimerId::MachineMove, 500);
         return false;
     },
     false},
    {"AnotherInterval",
     [](TableControls& c) {
         c.SetTimerInterval(TimerId::MachineMove, 300);
         return true;
     },
     true},
    {"TheSameMessage",
     [](TableControls& c) {
         c.SetInfo(Message::LayoutText);
         return false;
     },
     false},
};

class WriterTest : public ::testing::TestWithParam<WriterCase> {};

TEST_P(WriterTest, TellsTheViewARealChangeOnly) {
    RecordingView view;
    TableControls controls(&view);
    EXPECT_EQ(GetParam().changes(controls), GetParam().real);
    const bool told = !view.events.empty() || view.textChanges > 0 || view.timerChanges > 0;
    EXPECT_EQ(told, GetParam().real);
}

INSTANTIATE_TEST_SUITE_P(Controls, WriterTest, ::testing::ValuesIn(kWriterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableControls, ASecondDisableTellsNothingMore) {
    RecordingView view;
    TableControls controls(&view);
    controls.DisableColumns();
    controls.DisableColumns();
    EXPECT_FALSE(controls.ColumnsEnabled());
    EXPECT_EQ(view.events, std::vector<std::string>{"disable"});
}

TEST(TableControls, AnIntervalChangeKeepsTheTimerStopped) {
    RecordingView view;
    TableControls controls(&view);
    controls.SetTimerInterval(TimerId::MachineMove, 300);
    EXPECT_EQ(view.timerChanges, 1);
    EXPECT_EQ(controls.Timer(TimerId::MachineMove), (TimerState{false, 300}));
}

TEST(TableControls, TheStatusLineTextFollowsItsMessage) {
    RecordingView view;
    TableControls controls(&view);
    controls.SetInfo(Message::YourMove);
    EXPECT_EQ(controls.InfoMessage(), Message::YourMove);
    EXPECT_EQ(controls.Text(TextBox::Info), TextOf(Message::YourMove));
}

}  // namespace
}  // namespace tholex

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "GameTestPeer.h"
#include "TableTestSupport.h"
#include "game/Game.h"
#include "search/BoardRules.h"

namespace tholex {
namespace {

using testing::RecordingView;

class AutoplayTest : public testing::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        testing::PrepareTable(game);
        GameTestPeer::StopTimer(game, TimerId::AutoReset);
        game.Match().NewGame();
    }

    int Tokens() const {
        const auto& cells = game.Match().State().Board.cells;
        return static_cast<int>(kCells - std::count(cells.begin(), cells.end(), kEmpty));
    }
    bool GameOver() const {
        return game.Match().State().LastWinner != ' ' || BoardFull(game.Match().State().Board);
    }
    std::uintmax_t ExpectedFileSize(const LearningPlayer& side) const {
        return (static_cast<std::uintmax_t>(ExperienceCount(side)) + 1) * kRecordSize;
    }

    RecordingView view;
    Game game{&view};
};

TEST_F(AutoplayTest, TickingAutoplayStartsTheThreeTimersFromTheTemporisation) {
    game.SetTemporisation(100);
    game.SetChecked(CheckBox::Autoformation, true);
    EXPECT_EQ(game.Controls().Timer(TimerId::TrainerMove), (TimerState{true, 100}));
    EXPECT_EQ(game.Controls().Timer(TimerId::MachineMove), (TimerState{true, 200}));
    EXPECT_EQ(game.Controls().Timer(TimerId::AutoReset), (TimerState{true, 300}))
        << "finished games are replaced whether autoreset is ticked or not";
}

TEST_F(AutoplayTest, AbsurdTemporisationSaturatesInsteadOfOverflowing) {
    game.SetTemporisation(0x7fffffff);
    game.SetChecked(CheckBox::Autoformation, true);
    EXPECT_EQ(game.Controls().Timer(TimerId::MachineMove).interval, 0x7fffffff);
    EXPECT_EQ(game.Controls().Timer(TimerId::AutoReset).interval, 0x7fffffff);
}

TEST_F(AutoplayTest, TrainerAndMachineAlternateAndSeeEachOthersMoves) {
    game.SetChecked(CheckBox::Autoformation, true);

    game.Match().Tick(TimerId::MachineMove);  // the trainer is to move first
    EXPECT_EQ(Tokens(), 0);

    game.Match().Tick(TimerId::TrainerMove);
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(game.Match().State().MachineToMove, 1);
    game.Match().Tick(TimerId::TrainerMove);
    EXPECT_EQ(Tokens(), 1) << "the trainer waits for the machine";

    game.Match().Tick(TimerId::MachineMove);
    EXPECT_EQ(Tokens(), 2);
    EXPECT_EQ(game.Match().State().MachineToMove, 0);

    // Each side records the other's moves while its timer runs.
    EXPECT_EQ(game.Match().State().MachineSide.opponent_move_count, 1);
    EXPECT_EQ(game.Match().State().TrainerSide.opponent_move_count, 1);
    EXPECT_EQ(game.Match().State().TrainerSide.own_move_count, 1);
    EXPECT_EQ(game.Match().State().MachineSide.own_move_count, 1);
}

TEST_F(AutoplayTest, FinishedGameIsReplacedAtTheNextResetTick) {
    game.SetChecked(CheckBox::Autoformation, true);
    game.Match().Tick(TimerId::AutoReset);
    EXPECT_EQ(view.Count("erase"), 1) << "no new game while one is under way";

    for (int tick = 0; tick < 100 && !GameOver(); ++tick) {
        game.Match().Tick(TimerId::TrainerMove);
        game.Match().Tick(TimerId::MachineMove);
    }
    ASSERT_TRUE(GameOver());
    const int tokens = Tokens();
    // Neither side moves once the game is over.
    game.Match().Tick(TimerId::TrainerMove);
    game.Match().Tick(TimerId::MachineMove);
    if (game.Match().State().LastWinner != ' ') {
        EXPECT_EQ(Tokens(), tokens);
    }

    game.Match().Tick(TimerId::AutoReset);
    EXPECT_EQ(view.Count("erase"), 2);
    EXPECT_LE(Tokens(), 1) << "a new game, with the machine's first token when it starts";
    EXPECT_EQ(game.Match().State().MachineToMove, 0);
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu),
              std::to_string(ExperienceCount(game.Match().State().MachineSide)));
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu2),
              std::to_string(ExperienceCount(game.Match().State().TrainerSide)));
    EXPECT_GT(ExperienceCount(game.Match().State().MachineSide) +
                  ExperienceCount(game.Match().State().TrainerSide),
              0)
        << "the finished game was learnt";
}

TEST_F(AutoplayTest, ManyGamesInAutoplayKeepEveryHistoryWithinItsBounds) {
    game.SetChecked(CheckBox::Autoformation, true);
    int games = 0;
    for (int tick = 0; tick < 5000 && games < 30; ++tick) {
        game.Match().Tick(TimerId::TrainerMove);
        game.Match().Tick(TimerId::MachineMove);
        if (GameOver()) {
            game.Match().Tick(TimerId::AutoReset);
            ++games;
        }
        ASSERT_LE(game.Match().State().MachineSide.own_move_count, kHistorySize);
        ASSERT_LE(game.Match().State().TrainerSide.own_move_count, kHistorySize);
    }
    EXPECT_EQ(games, 30);
    EXPECT_EQ(game.Controls().Text(TextBox::Ordi),
              std::to_string(game.Match().State().MachineScore));
    EXPECT_EQ(game.Controls().Text(TextBox::Scorecli),
              std::to_string(game.Match().State().TrainerScore));
    EXPECT_EQ(game.Match().State().PersonScore, 0)
        << "in autoplay the trainer plays the person's tokens";
}

struct UntickCase {
    const char* name;
    bool autoreset;
};

void PrintTo(const UntickCase& tc, std::ostream* os) {
    *os << tc.name;
}

class UntickingAutoplay : public AutoplayTest, public ::testing::WithParamInterface<UntickCase> {};

TEST_P(UntickingAutoplay, SavesBothExperienceFilesAndKeepsTheResetTimerOnlyWithAutoreset) {
    game.SetChecked(CheckBox::Autoraz, GetParam().autoreset);
    game.SetChecked(CheckBox::Autoformation, true);
    for (int tick = 0; tick < 100 && !GameOver(); ++tick) {
        game.Match().Tick(TimerId::TrainerMove);
        game.Match().Tick(TimerId::MachineMove);
    }
    ASSERT_FALSE(Exists("new.npm"));

    game.SetChecked(CheckBox::Autoformation, false);
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::TrainerMove));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::MachineMove));
    EXPECT_EQ(game.Controls().TimerRunning(TimerId::AutoReset), GetParam().autoreset);
    ASSERT_TRUE(Exists("new.npm"));
    ASSERT_TRUE(Exists("new.npc"));
    EXPECT_EQ(Size("new.npm"), ExpectedFileSize(game.Match().State().MachineSide));
    EXPECT_EQ(Size("new.npc"), ExpectedFileSize(game.Match().State().TrainerSide));

    // A tick the window had queued before the timer stopped moves nothing.
    game.Match().NewGame();
    game.Match().Tick(TimerId::TrainerMove);
    game.Match().Tick(TimerId::MachineMove);
    EXPECT_EQ(Tokens(), 0);
}

INSTANTIATE_TEST_SUITE_P(Autoreset, UntickingAutoplay,
                         ::testing::Values(UntickCase{"Off", false}, UntickCase{"On", true}),
                         [](const ::testing::TestParamInfo<UntickCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AutoplayTest, UntickingAutoresetStopsAutoplayAndSavesBothFiles) {
    game.SetChecked(CheckBox::Autoraz, true);
    game.SetChecked(CheckBox::Autoformation, true);
    game.SetChecked(CheckBox::Autoraz, false);
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoformation));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::TrainerMove));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::MachineMove));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::AutoReset));
    EXPECT_TRUE(Exists("new.npm"));
    EXPECT_TRUE(Exists("new.npc"));
}

TEST_F(AutoplayTest, ResetTimerUpdateSavesOnlyWhenItReallyUnticksAutoplay) {
    GameTestPeer::UpdateAutoResetTimer(game);
    EXPECT_FALSE(Exists("new.npm")) << "autoplay was off: its handler does not run";
    EXPECT_FALSE(Exists("new.npc"));

    game.SetChecked(CheckBox::Autoformation, true);
    GameTestPeer::UpdateAutoResetTimer(game);
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoformation));
    EXPECT_TRUE(Exists("new.npm"));
    EXPECT_TRUE(Exists("new.npc"));
}

TEST_F(AutoplayTest, AutoresetAloneReplacesAFinishedGameWithinThreePeriods) {
    game.SetTemporisation(400);
    game.SetChecked(CheckBox::Autoraz, true);
    EXPECT_EQ(game.Controls().Timer(TimerId::AutoReset), (TimerState{true, 1200}));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::TrainerMove));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::MachineMove));

    GameTestPeer::State(game).Board = testing::BoardFromRows(testing::kDrawnRows);
    game.Match().Tick(TimerId::AutoReset);
    EXPECT_EQ(Tokens(), 0);
}

}  // namespace
}  // namespace tholex

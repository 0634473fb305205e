#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestPeer.h"
#include "TableTestSupport.h"
#include "game/Game.h"

namespace tholex {
namespace {

using testing::RecordingView;

TEST(Controls, StartAsTheWindowLayoutCreatesThem) {
    Game game;
    EXPECT_EQ(game.Controls().Text(TextBox::Info), "info");
    EXPECT_EQ(game.Controls().Text(TextBox::Ordi), "0");
    EXPECT_EQ(game.Controls().Text(TextBox::Joueur), "0");
    EXPECT_EQ(game.Controls().Text(TextBox::Scorecli), "0");
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu), "");
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu2), "");
    EXPECT_TRUE(game.Controls().ColumnsEnabled());
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoraz));
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoformation));
    EXPECT_EQ(game.Controls().SelectedLevelItem(), 0);
    EXPECT_EQ(game.Controls().Timer(TimerId::TrainerMove), (TimerState{false, 250}));
    EXPECT_EQ(game.Controls().Timer(TimerId::MachineMove), (TimerState{false, 500}));
    EXPECT_EQ(game.Controls().Timer(TimerId::AutoReset), (TimerState{true, 750}));
}

// The controls' own writers are tested on TableControls (TableControlsTest).
TEST(Controls, OperationsThatChangeNoControlTellTheViewNothing) {
    RecordingView view;
    Game game(&view);
    game.SetChecked(CheckBox::Autoraz, false);
    game.Match().ResetScores();  // the score boxes already show "0"
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(view.timerChanges, 0);
    EXPECT_EQ(view.textChanges, 0);
}

TEST(Controls, ChangingACheckBoxRunsItsHandlerOnceAndOnlyOnChange) {
    RecordingView view;
    Game game(&view);
    game.SetChecked(CheckBox::Autoraz, true);
    EXPECT_TRUE(game.Controls().Checked(CheckBox::Autoraz));
    EXPECT_EQ(view.events, std::vector<std::string>{"autoraz on"});
    // Its handler applied the autoreset option.
    EXPECT_TRUE(game.Controls().TimerRunning(TimerId::AutoReset));
    GameTestPeer::StopTimer(game, TimerId::AutoReset);
    game.SetChecked(CheckBox::Autoraz, true);
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::AutoReset)) << "no change, no handler";
}

TEST(Controls, ShowAndRepaintDrawTheBoardInTheirOwnOrders) {
    RecordingView view;
    Game game(&view);
    game.SetPicture(Picture::Grid, "g.bmp");
    game.SetPicture(Picture::MachineToken, "m.bmp");
    game.SetPicture(Picture::PersonToken, "p.bmp");
    game.Match().DrawBoardOnShow();
    EXPECT_EQ(view.events, (std::vector<std::string>{"tokens m.bmp p.bmp", "grid g.bmp"}));
    view.Clear();
    game.Match().RepaintBoard();
    EXPECT_EQ(view.events, (std::vector<std::string>{"grid g.bmp", "tokens m.bmp p.bmp"}));
    EXPECT_TRUE(view.flashes.empty()) << "a repaint shows no flash";
}

TEST(Controls, AboutShowsItsWindowAndChangesNothingElse) {
    RecordingView view;
    Game game(&view);
    game.Open(Dialog::About);
    EXPECT_EQ(view.events, std::vector<std::string>{"dialog About"});
    EXPECT_EQ(view.timerChanges, 0);
}

TEST(Controls, AGameWithoutViewShowsNothingAndStillPlays) {
    Game game;
    testing::PrepareTable(game);
    game.Match().NewGame();
    game.Match().PersonMove(3);
    EXPECT_EQ(game.Match().State().Board.cells[CellIndex(5, 3)], '#');
    EXPECT_EQ(game.Controls().Text(TextBox::Info), "à toi de jouer");
}

}  // namespace
}  // namespace tholex

#include <gtest/gtest.h>

#include "Boards.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"

namespace tholex {
namespace {

using testing::BoardFromBottomRows;
using testing::Machine;

// A game won by 'O' along the bottom row: O plays columns 0, 1, 2, 3 and
// '#' answers 0, 1, 2 on top. Histories as the table records them.
class LearnGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        machine = Machine();
        trainer = LearningPlayer{};
        InitPlayer(trainer, '#', 'O', "new.npc");
        PositionRecord board = EmptyPosition();
        for (int move = 0; move < 4; ++move) {
            RecordOwnMove(machine, board, move);
            RecordOpponentMove(trainer, board, move);
            board.cells[CellIndex(5, move)] = 'O';
            if (move == 3) break;
            RecordOpponentMove(machine, board, move);
            RecordOwnMove(trainer, board, move);
            board.cells[CellIndex(4, move)] = '#';
        }
    }
    LearningPlayer machine, trainer;
};

TEST_F(LearnGameTest, TheWinnerReinforcesItsMovesOnAnEmptyBase) {
    const auto opponentBefore = machine.opponent_moves;
    LearnGame(machine, 'O');
    const auto entries = machine.experience.Entries();
    ASSERT_EQ(entries.size(), 4u);  // the three weakened moves were unknown
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i].plays, 1);
        EXPECT_EQ(entries[i].wins, 1);
    }
    EXPECT_EQ(entries[3].plays, 10);
    EXPECT_EQ(entries[3].wins, 10);
    EXPECT_EQ(entries[3].column, 3);
    // The opponent's history now has the tokens exchanged.
    for (int i = 0; i < 3; ++i) {
        for (int cell = 0; cell < kCells; ++cell) {
            const char was = opponentBefore[i].cells[cell];
            const char now = machine.opponent_moves[i].cells[cell];
            EXPECT_EQ(now, was == 'O' ? '#' : (was == '#' ? 'O' : was));
        }
    }
    EXPECT_EQ(machine.opponent_moves[2].plays, 10);  // loser's last move counted ten
    EXPECT_EQ(machine.opponent_moves[2].wins, 0);
}

TEST_F(LearnGameTest, TheLoserLearnsTheWinnersMovesMirroredAndForgetsItsLast) {
    // The trainer knew its last move; learning the lost game removes it.
    PositionRecord last = trainer.own_moves[2];
    last.plays = 4;
    last.wins = 4;
    trainer.experience.Append(last);
    LearnGame(trainer, 'O');
    const auto entries = trainer.experience.Entries();
    ASSERT_EQ(entries.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Stored as if the trainer had played the winner's moves: the
        // exchanged positions, with '#' where 'O' stood.
        EXPECT_EQ(entries[i].cells, trainer.opponent_moves[i].cells) << i;
        EXPECT_EQ(entries[i].column, i);
    }
    EXPECT_EQ(entries[1].cells[CellIndex(5, 0)], '#');
    EXPECT_EQ(entries[3].plays, 10);
    EXPECT_EQ(entries[3].wins, 10);
}

TEST_F(LearnGameTest, ASpaceAsWinnerOnlyExchangesTheTokens) {
    const auto before = machine.opponent_moves;
    LearnGame(machine, ' ');
    EXPECT_EQ(ExperienceCount(machine), 0);
    EXPECT_NE(machine.opponent_moves[0].cells, before[0].cells);
}

TEST_F(LearnGameTest, LearningTwiceTreatsTheOpponentMovesAsRecordedTheSecondTime) {
    // Give the machine the opponent's moves as known entries in their
    // exchanged form, so that only the first learning finds and weakens them.
    LearningPlayer copy = machine;
    LearnGame(copy, 'O');
    LearnGame(copy, 'O');
    const auto entries = copy.experience.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].plays, 2);  // own moves treated twice alike
    EXPECT_EQ(entries[0].wins, 2);
    EXPECT_EQ(entries[3].plays, 10);
    // After two exchanges the opponent's history is back as recorded.
    EXPECT_EQ(copy.opponent_moves[1].cells, machine.opponent_moves[1].cells);
}

TEST_F(LearnGameTest, OnlyTheCountedEntriesAreLearnt) {
    machine.own_move_count = 2;
    LearnGame(machine, 'O');
    const auto entries = machine.experience.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].plays, 10);  // the last counted move is the winning one
}

TEST_F(LearnGameTest, DamagedHistoryCountsStayInsideTheHistories) {
    machine.own_move_count = 1000;
    machine.opponent_move_count = -5;
    LearnGame(machine, 'O');
    // The cleared entries past the fourth all match the first move (the empty
    // board, column 0), so four entries are learnt.
    EXPECT_EQ(ExperienceCount(machine), 4);
}

}  // namespace
}  // namespace tholex

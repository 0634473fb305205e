// Take-back, hint and the person's results, on the table alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "GameTestPeer.h"
#include "TableTestSupport.h"
#include "config/GlobalConfig.h"
#include "game/Game.h"
#include "learning/LookAhead.h"
#include "platform/IniFile.h"
#include "search/BoardRules.h"
#include "search/Solver.h"

namespace tholex {
namespace {

using testing::BoardFromRows;
using testing::RecordingView;

// Byte for byte, padding included.
bool Same(const PositionRecord& a, const PositionRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool Same(const std::array<PositionRecord, kHistorySize>& a,
          const std::array<PositionRecord, kHistorySize>& b) {
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](const PositionRecord& x, const PositionRecord& y) { return Same(x, y); });
}

// What a take-back must restore: the board and both sides' histories, with
// their counts.
struct Snapshot {
    PositionRecord board;
    LearningPlayer machine;
    LearningPlayer trainer;
    std::string info;

    static Snapshot Of(const Game& game) {
        return {game.Match().State().Board, game.Match().State().MachineSide,
                game.Match().State().TrainerSide, game.Controls().Text(TextBox::Info)};
    }
};

void ExpectSameHistories(const LearningPlayer& a, const LearningPlayer& b, const char* who) {
    EXPECT_EQ(a.own_move_count, b.own_move_count) << who;
    EXPECT_EQ(a.opponent_move_count, b.opponent_move_count) << who;
    EXPECT_TRUE(Same(a.own_moves, b.own_moves)) << who << ": own moves";
    EXPECT_TRUE(Same(a.opponent_moves, b.opponent_moves)) << who << ": opponent's moves";
}

void ExpectRestored(const Game& game, const Snapshot& before) {
    EXPECT_TRUE(Same(game.Match().State().Board, before.board));
    ExpectSameHistories(game.Match().State().MachineSide, before.machine, "machine");
    ExpectSameHistories(game.Match().State().TrainerSide, before.trainer, "trainer");
    EXPECT_EQ(game.Controls().Text(TextBox::Info), before.info);
}

class PlayerAidsTest : public testing::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        game.Match().Results().KeepPersonStatistics(true);
        game.Start(7);
        // The person opens every game, so each take-back has a '#' to take.
        game.SetWhoStarts(0);
        game.Match().NewGame();
        view.Clear();
    }

    std::string GlobalFile() const { return GlobalFileIn(Folder().string()); }
    std::string FileText() const {
        std::ifstream in(GlobalFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A board where the person wins at once in column 3.
    void PlantPersonWinInColumnThree() {
        GameTestPeer::State(game).Board = BoardFromRows({
            ".......",
            ".......",
            ".......",
            ".......",
            "....O..",
            "###.OO.",
        });
    }

    RecordingView view;
    Game game{&view};
};

TEST_F(PlayerAidsTest, TakeBackRestoresTheBoardBothHistoriesAndTheStatus) {
    game.Match().PersonMove(3);
    game.Match().PersonMove(2);
    const Snapshot beforeSecondPair = Snapshot::Of(game);
    const int marker = game.Match().MarkerColumn();
    // A trainer's '#' (su&ggestion), then the person's with its answer.
    game.Match().TrainerMove();
    game.Match().PersonMove(4);
    ASSERT_TRUE(game.Match().CanTakeBack());

    ASSERT_TRUE(game.Match().TakeBack());  // the person's '#' and the machine's 'O'
    ASSERT_TRUE(game.Match().TakeBack());  // the trainer's '#'
    ExpectRestored(game, beforeSecondPair);
    EXPECT_EQ(game.Match().MarkerColumn(), marker);
    EXPECT_TRUE(game.Controls().ColumnsEnabled());

    // The first pair too, back to the empty board of the new game.
    ASSERT_TRUE(game.Match().TakeBack());
    ASSERT_TRUE(game.Match().TakeBack());
    EXPECT_EQ(game.Match().State().MachineSide.own_move_count, 0);
    EXPECT_EQ(game.Match().State().MachineSide.opponent_move_count, 0);
    EXPECT_FALSE(game.Match().CanTakeBack());
    EXPECT_FALSE(game.Match().TakeBack());
}

TEST_F(PlayerAidsTest, TakeBackLeavesTheRandomSourceWhereItIs) {
    game.Match().PersonMove(3);
    const std::uint32_t drawn = game.Match().Random().State();
    ASSERT_TRUE(game.Match().TakeBack());
    EXPECT_EQ(game.Match().Random().State(), drawn);
}

TEST_F(PlayerAidsTest, NoTakeBackAfterALineNorInAutoplay) {
    PlantPersonWinInColumnThree();
    game.Match().PersonMove(3);
    ASSERT_EQ(game.Match().State().LastWinner, kPersonToken);
    const PositionRecord won = game.Match().State().Board;
    EXPECT_FALSE(game.Match().TakeBack());
    EXPECT_TRUE(Same(game.Match().State().Board, won));

    game.Match().NewGame();
    game.Match().PersonMove(1);
    game.SetChecked(CheckBox::Autoraz, true);
    game.SetChecked(CheckBox::Autoformation, true);
    EXPECT_FALSE(game.Match().TakeBack());
}

TEST_F(PlayerAidsTest, HintChangesNothingAndTheSuggestionPlaysIt) {
    game.Match().PersonMove(3);
    // Improvisation on: the trainer's choice draws from the random source.
    GameTestPeer::Side(game, SideId::Trainer).parameters.improvisation = 10;
    const Snapshot before = Snapshot::Of(game);
    const std::uint32_t state = game.Match().Random().State();

    const std::optional<int> hint = game.Match().ShowHint();
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(game.Match().HintColumn(), *hint);
    EXPECT_EQ(view.Count("hint " + std::to_string(*hint)), 1);
    ExpectRestored(game, before);
    EXPECT_EQ(game.Match().Random().State(), state) << "the hint drew from a copy";

    const int row = LandingRow(game.Match().State().Board, *hint);
    game.Match().TrainerMove();
    EXPECT_EQ(game.Match().State().Board.cells[CellIndex(row, *hint)], kPersonToken);
    EXPECT_EQ(game.Match().HintColumn(), -1) << "a token takes the hint away";
}

// A trainer that proves hints a column of the best proved value; the same
// trainer without proof may hint any other.
TEST_F(PlayerAidsTest, AProvingTrainerHintsAProvenBestColumn) {
    LearningPlayer& trainer = GameTestPeer::Side(game, SideId::Trainer);
    trainer.parameters.preuve = 1;
    trainer.parameters.profondeur = 0;
    trainer.parameters.improvisation = -1;
    trainer.parameters.massacre = 0;
    trainer.parameters.anti_enemi_lines = 0;
    std::mt19937 random(3);
    search::Solver solver(std::size_t{1} << 16);
    int checked = 0;
    for (int attempt = 0; attempt < 200 && checked < 12; ++attempt) {
        // A position of a random game, 14 to 23 tokens, '#' to move, with no
        // line yet and no win at once.
        PositionRecord board = EmptyPosition();
        char token = kMachineToken;
        const int tokens = 14 + 2 * (attempt % 5);
        bool sound = true;
        for (int t = 0; t < tokens && sound; ++t) {
            int column = static_cast<int>(random() % kColumns);
            for (int k = 0; k < kColumns && LandingRow(board, column) < 0; ++k)
                column = (column + 1) % kColumns;
            board.cells[static_cast<std::size_t>(CellIndex(LandingRow(board, column), column))] =
                token;
            token = token == kMachineToken ? kPersonToken : kMachineToken;
            sound = !HasLine(TokenBits(kMachineToken, board)) &&
                    !HasLine(TokenBits(kPersonToken, board));
        }
        const search::Position position = search::Position::FromBoard(board, kPersonToken);
        if (!sound || position.CanWinAtOnce()) continue;
        // Positions the trainer can prove within its own budget.
        const search::ColumnValues values = solver.SolveBest(position, kProofNodeBudget / 2);
        if (!values.allProved) continue;
        GameTestPeer::State(game).Board = board;
        const std::optional<int> hint = game.Match().ShowHint();
        ASSERT_TRUE(hint.has_value());
        EXPECT_NE(values.BestColumns() & (1u << *hint), 0u)
            << "column " << *hint << " after " << tokens << " tokens";
        ++checked;
    }
    EXPECT_GE(checked, 6);
}

TEST_F(PlayerAidsTest, NoHintOnceTheGameIsOver) {
    PlantPersonWinInColumnThree();
    game.Match().PersonMove(3);
    EXPECT_FALSE(game.Match().ShowHint().has_value());
}

TEST_F(PlayerAidsTest, ResultsAreWrittenOnlyOnceAGameWasCounted) {
    // A new game over a board the person never played on counts nothing.
    game.Match().NewGame();
    game.Match().NewGame();
    EXPECT_EQ(FileText().find("[statistiques]"), std::string::npos);
    // A reset with nothing counted writes nothing either.
    game.Match().Results().ResetStatistics();
    EXPECT_FALSE(Exists(GlobalFile()));

    PlantPersonWinInColumnThree();
    game.Match().PersonMove(3);
    EXPECT_EQ(game.Match().Results().Statistics()[0].wins, 1);
    const IniFile file(GlobalFile());
    EXPECT_EQ(file.ReadInteger("statistiques", "debutant_gagnees", -1), 1);
    EXPECT_EQ(file.ReadInteger("statistiques", "debutant_perdues", -1), 0);

    // A later request repeats the result; it is not counted again.
    game.Match().MachineMove();
    EXPECT_EQ(game.Match().Results().Statistics()[0].wins, 1);

    game.Match().Results().ResetStatistics();
    EXPECT_EQ(game.Match().Results().Statistics()[0], LevelResults{});
    EXPECT_EQ(IniFile(GlobalFile()).ReadInteger("statistiques", "debutant_gagnees", -1), 0);
}

// A game left for a new one before its end counts as abandoned, at the level
// it was played at; its key joins the file only once such a game was counted,
// so a file of finished games alone stays as it was.
TEST_F(PlayerAidsTest, AGameLeftForANewOneCountsAsAbandoned) {
    PlantPersonWinInColumnThree();
    game.Match().PersonMove(3);
    EXPECT_EQ(FileText().find("_abandonnees"), std::string::npos) << FileText();

    game.Match().NewGame();
    EXPECT_EQ(game.Match().Results().Statistics()[0].abandoned, 0) << "it had ended";
    game.Match().PersonMove(0);
    game.Match().NewGame();
    EXPECT_EQ(game.Match().Results().Statistics()[0].abandoned, 1);
    // The level's change starts a new game, which leaves the one under way.
    game.Match().PersonMove(1);
    game.SelectLevelItem(2);
    EXPECT_EQ(game.Match().Results().Statistics()[0].abandoned, 2);
    EXPECT_EQ(game.Match().Results().Statistics()[StatisticsSlot(2)].abandoned, 0);
    const IniFile file(GlobalFile());
    EXPECT_EQ(file.ReadInteger("statistiques", "debutant_abandonnees", -1), 2);
    EXPECT_EQ(file.ReadInteger("statistiques", "debutant_gagnees", -1), 1);

    Game next;
    next.Match().Results().KeepPersonStatistics(true);
    next.Start(1);
    EXPECT_EQ(next.Match().Results().Statistics()[0].abandoned, 2);
}

TEST_F(PlayerAidsTest, ResultsLastFromOneRunToTheNext) {
    PlantPersonWinInColumnThree();
    game.Match().PersonMove(3);
    Game next;
    next.Match().Results().KeepPersonStatistics(true);
    next.Start(1);
    EXPECT_EQ(next.Match().Results().Statistics()[0].wins, 1);
}

TEST_F(PlayerAidsTest, GamesThePersonDidNotPlayCountNothing) {
    // The trainer's lines without a token of the person.
    GameTestPeer::State(game).Board = BoardFromRows({
        ".......",
        ".......",
        ".......",
        ".......",
        "....O..",
        "###.OO.",
    });
    GameTestPeer::State(game).TrainerSide.parameters.massacre = 1;
    game.Match().TrainerMove();
    ASSERT_EQ(game.Match().State().LastWinner, kPersonToken);
    EXPECT_EQ(game.Match().Results().Statistics()[0], LevelResults{});

    // A game that autoplay touched.
    game.Match().NewGame();
    game.SetChecked(CheckBox::Autoraz, true);
    game.SetChecked(CheckBox::Autoformation, true);
    game.SetChecked(CheckBox::Autoformation, false);
    PlantPersonWinInColumnThree();
    game.Match().PersonMove(3);
    EXPECT_EQ(game.Match().Results().Statistics()[0], LevelResults{});
    EXPECT_EQ(FileText().find("[statistiques]"), std::string::npos);
}

TEST_F(PlayerAidsTest, ATableThatKeepsNoResultsWritesNone) {
    Game tool;
    tool.Start(3);
    GameTestPeer::State(tool).Board = game.Match().State().Board;
    PlantPersonWinInColumnThree();
    GameTestPeer::State(tool).Board = game.Match().State().Board;
    tool.Match().PersonMove(3);
    EXPECT_EQ(tool.Match().Results().Statistics()[0], LevelResults{});
    EXPECT_FALSE(Exists(GlobalFile()));
}

// --- The timers follow the boxes ---

struct BoxesCase {
    const char* name;
    bool autoraz;
    bool autoplay;
};

class TimersFollowTheBoxes : public PlayerAidsTest,
                             public ::testing::WithParamInterface<BoxesCase> {};

TEST_P(TimersFollowTheBoxes, AfterEveryTemporisationChange) {
    const BoxesCase& tc = GetParam();
    game.SetChecked(CheckBox::Autoraz, tc.autoraz);
    game.SetChecked(CheckBox::Autoformation, tc.autoplay);
    for (const std::int32_t t : {400, 120}) {
        game.SetTemporisation(t);
        EXPECT_EQ(game.Controls().Timer(TimerId::TrainerMove), (TimerState{tc.autoplay, t}));
        EXPECT_EQ(game.Controls().Timer(TimerId::MachineMove), (TimerState{tc.autoplay, 2 * t}));
        EXPECT_EQ(game.Controls().Timer(TimerId::AutoReset),
                  (TimerState{tc.autoplay || tc.autoraz, 3 * t}));
    }
    // The settings bar ends autoplay; autoreset runs on.
    game.TemporisationBarMoved();
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoformation));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::TrainerMove));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::MachineMove));
    EXPECT_EQ(game.Controls().TimerRunning(TimerId::AutoReset), tc.autoraz);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TimersFollowTheBoxes,
                         ::testing::Values(BoxesCase{"None", false, false},
                                           BoxesCase{"Autoreset", true, false},
                                           BoxesCase{"Autoplay", true, true}),
                         [](const ::testing::TestParamInfo<BoxesCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tholex

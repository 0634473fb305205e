#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "GameTestPeer.h"
#include "TableTestSupport.h"
#include "game/Game.h"
#include "search/BoardRules.h"

namespace tholex {
namespace {

using testing::BoardFromRows;
using testing::Exchanged;
using testing::FollowScript;
using testing::PositionAfter;
using testing::RecordingView;
using testing::Script;

int CountTokens(const PositionRecord& board, char token) {
    return static_cast<int>(std::count(board.cells.begin(), board.cells.end(), token));
}

class TurnsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::PrepareTable(game);
        game.Match().NewGame();
        view.Clear();
    }

    // Plays the person's moves of the script; the machine follows it.
    void PlayPerson(const Script& script) {
        FollowScript(GameTestPeer::Side(game, SideId::Machine), script);
        for (const auto& [token, column] : script) {
            if (token == kPersonToken) game.Match().PersonMove(column);
        }
    }

    // The board as a fixture; the game on it is under way unless told.
    void SetBoard(const std::array<std::string_view, kRows>& rows, char lastWinner = ' ') {
        GameTestPeer::State(game).Board = BoardFromRows(rows);
        GameTestPeer::State(game).LastWinner = lastWinner;
    }

    const std::string& Info() const { return game.Controls().Text(TextBox::Info); }

    RecordingView view;
    Game game{&view};
};

// --- The person's move ---

TEST_F(TurnsTest, PersonsWinIsCountedAnnouncedAndLearntOnce) {
    const Script script = {{'#', 0}, {'O', 0}, {'#', 1}, {'O', 1}, {'#', 2}, {'O', 2}, {'#', 3}};
    PlayPerson(script);

    EXPECT_EQ(Info(), "tu as gagné!");
    EXPECT_EQ(game.Match().State().PersonScore, 1);
    EXPECT_EQ(game.Controls().Text(TextBox::Joueur), "1");
    EXPECT_EQ(game.Controls().Text(TextBox::Ordi), "0");
    EXPECT_FALSE(game.Controls().ColumnsEnabled());
    EXPECT_EQ(game.Match().State().LastWinner, '#');
    EXPECT_EQ(CountTokens(game.Match().State().Board, 'O'), 3)
        << "the machine does not answer a win";
    EXPECT_EQ(view.flashes, (std::vector<std::array<int, 4>>{{5, 0, 5, 1}}));
    // The machine saw the person's four moves; learning once exchanged their
    // tokens once.
    const LearningPlayer& machine = game.Match().State().MachineSide;
    ASSERT_EQ(machine.opponent_move_count, 4);
    EXPECT_EQ(machine.own_move_count, 3);
    EXPECT_EQ(machine.opponent_moves[2].cells, Exchanged(PositionAfter(script, 4).cells));
    // The trainer records nothing of the person's moves.
    EXPECT_EQ(game.Match().State().TrainerSide.opponent_move_count, 0);
}

TEST_F(TurnsTest, EachMoveIsDrawnWithItsSidesPictureAfterTheBoardHoldsIt) {
    game.SetPicture(Picture::PersonToken, "p.bmp");
    game.SetPicture(Picture::MachineToken, "m.bmp");
    PlayPerson({{'#', 3}, {'O', 3}});
    EXPECT_EQ(view.Count("token"), 2);
    EXPECT_NE(std::find(view.events.begin(), view.events.end(), "token # 5 3 p.bmp"),
              view.events.end());
    EXPECT_NE(std::find(view.events.begin(), view.events.end(), "token O 4 3 m.bmp"),
              view.events.end());
    EXPECT_EQ(game.Match().State().Board.cells[CellIndex(5, 3)], '#');
    EXPECT_EQ(game.Match().State().Board.cells[CellIndex(4, 3)], 'O');
    EXPECT_EQ(Info(), "à toi de jouer");
    EXPECT_TRUE(game.Controls().ColumnsEnabled());
}

TEST_F(TurnsTest, ClickOnAFullColumnDuringAGameChangesNothing) {
    SetBoard({"#......", "O......", "#......", "O......", "#O.....", "O#....."});
    game.Match().PersonMove(1);  // one legal move, so that the texts are not the initial ones
    const PositionRecord board = game.Match().State().Board;
    const std::uint32_t randomState = game.Match().Random().State();
    const std::string info = Info();
    const int machineMoves = game.Match().State().MachineSide.own_move_count;
    view.Clear();

    game.Match().PersonMove(0);

    EXPECT_EQ(game.Match().State().Board.cells, board.cells);
    EXPECT_EQ(game.Match().Random().State(), randomState);
    EXPECT_EQ(Info(), info);
    EXPECT_EQ(game.Match().State().LastWinner, ' ');
    EXPECT_TRUE(game.Controls().ColumnsEnabled());
    EXPECT_EQ(game.Match().State().MachineSide.own_move_count, machineMoves);
    EXPECT_TRUE(view.events.empty());
    EXPECT_TRUE(view.flashes.empty());
    EXPECT_EQ(view.textChanges, 0);
}

TEST_F(TurnsTest, ColumnOutsideTheBoardOrDisabledButtonsDropNothing) {
    const PositionRecord board = game.Match().State().Board;
    game.Match().PersonMove(-1);
    game.Match().PersonMove(7);
    EXPECT_EQ(game.Match().State().Board.cells, board.cells);
    GameTestPeer::DisableColumns(game);
    game.Match().PersonMove(3);
    EXPECT_EQ(game.Match().State().Board.cells, board.cells);
    EXPECT_EQ(game.Match().State().MachineSide.opponent_move_count, 0);
}

TEST_F(TurnsTest, DrawByThePersonsTokenIsAnnouncedByTheNextClick) {
    std::array<std::string_view, kRows> rows = testing::kDrawnRows;
    rows[0] = "OO.#OO#";
    SetBoard(rows);

    game.Match().PersonMove(2);
    EXPECT_TRUE(BoardFull(game.Match().State().Board));
    EXPECT_EQ(Info(), "") << "no message for the draw yet";
    EXPECT_TRUE(game.Controls().ColumnsEnabled());
    EXPECT_EQ(game.Match().State().MachineSide.own_move_count, 0);

    game.Match().PersonMove(5);
    EXPECT_EQ(Info(), "nous sommes à égalité");
    EXPECT_FALSE(game.Controls().ColumnsEnabled());
    EXPECT_EQ(game.Match().State().PersonScore, 0);
}

TEST_F(TurnsTest, DrawByTheMachinesTokenLeavesTheColumnsOnUntilTheNextClick) {
    std::array<std::string_view, kRows> rows = testing::kDrawnRows;
    rows[0] = ".O.#OO#";
    SetBoard(rows);

    game.Match().PersonMove(2);  // the machine answers in the last free column
    EXPECT_TRUE(BoardFull(game.Match().State().Board));
    EXPECT_EQ(game.Match().State().Board.cells[CellIndex(0, 0)], 'O');
    EXPECT_EQ(Info(), "à toi de jouer");
    EXPECT_TRUE(game.Controls().ColumnsEnabled());

    game.Match().PersonMove(0);
    EXPECT_EQ(Info(), "nous sommes à égalité");
    EXPECT_FALSE(game.Controls().ColumnsEnabled());
}

// --- The machine's move ---

TEST_F(TurnsTest, MachinesWinThenMachinePlaysAgainRepeatsTheResultAndLearnsAgain) {
    const Script script = {{'#', 6}, {'O', 0}, {'#', 6}, {'O', 1},
                           {'#', 5}, {'O', 2}, {'#', 5}, {'O', 3}};
    PlayPerson(script);

    EXPECT_EQ(Info(), "j'ai gagné");
    EXPECT_EQ(game.Match().State().MachineScore, 1);
    EXPECT_EQ(game.Controls().Text(TextBox::Ordi), "1");
    EXPECT_FALSE(game.Controls().ColumnsEnabled());
    EXPECT_EQ(view.flashes, (std::vector<std::array<int, 4>>{{5, 0, 5, 1}}));
    const LearningPlayer& machine = game.Match().State().MachineSide;
    ASSERT_EQ(machine.opponent_move_count, 4);
    EXPECT_EQ(machine.opponent_moves[1].cells, Exchanged(PositionAfter(script, 2).cells));

    const PositionRecord board = game.Match().State().Board;
    game.Match().MachineMove();  // "&machine plays"
    EXPECT_EQ(Info(), "J'ai gagné!");
    EXPECT_FALSE(game.Controls().ColumnsEnabled());
    EXPECT_EQ(game.Match().State().Board.cells, board.cells);
    EXPECT_EQ(game.Match().State().MachineScore, 1);
    EXPECT_EQ(view.flashes.size(), 2u) << "the line is flashed again";
    EXPECT_EQ(machine.opponent_moves[1].cells, PositionAfter(script, 2).cells)
        << "a second learning exchanges the tokens back";
}

TEST_F(TurnsTest, MachineMovesWheneverAskedAndTakesAWinningColumn) {
    SetBoard({".......", ".......", ".......", ".......", ".......", "OOO.###"});
    game.Match().MachineMove();
    EXPECT_EQ(game.Match().State().Board.cells[CellIndex(5, 3)], 'O');
    EXPECT_EQ(Info(), "j'ai gagné");
}

TEST_F(TurnsTest, MachineBlocksTheOpponentWhenItsFlagAsksForIt) {
    GameTestPeer::Side(game, SideId::Machine).parameters.anti_enemi_lines = 1;
    SetBoard({".......", ".......", ".......", ".......", ".......", "###...O"});
    game.Match().MachineMove();
    EXPECT_EQ(game.Match().State().Board.cells[CellIndex(5, 3)], 'O');
    EXPECT_EQ(Info(), "à toi de jouer");
    EXPECT_TRUE(game.Controls().ColumnsEnabled());
}

TEST_F(TurnsTest, ChoiceThatOnlyNamesAFullColumnFallsBackToTheLeftmostPlayable) {
    // A damaged base: the one entry of this position names its full column,
    // and no tactic or improvisation ever proposes another.
    SetBoard({"#......", "O......", "#......", "O......", "#......", "O......"});
    PositionRecord entry = game.Match().State().Board;
    entry.column = 0;
    entry.plays = 1;
    entry.wins = 1;
    LearningPlayer& machine = GameTestPeer::Side(game, SideId::Machine);
    FollowScript(machine, {});
    machine.experience.Append(entry);

    game.Match().MachineMove();
    EXPECT_EQ(game.Match().State().Board.cells[CellIndex(5, 1)], 'O');
    EXPECT_EQ(machine.own_moves[0].column, 1);
}

TEST_F(TurnsTest, TwentySecondMoveOfASideIsPlayedButNotRecorded) {
    LearningPlayer& machine = GameTestPeer::Side(game, SideId::Machine);
    machine.own_move_count = kHistorySize;
    const PositionRecord last = machine.own_moves[kHistorySize - 1];
    game.Match().MachineMove();
    EXPECT_EQ(CountTokens(game.Match().State().Board, 'O'), 1);
    EXPECT_EQ(machine.own_move_count, kHistorySize);
    EXPECT_TRUE(SameBytes(machine.own_moves[kHistorySize - 1], last));
}

// --- The trainer's move ---

TEST_F(TurnsTest, SuggestionPlaysForThePersonAndTheMachineWaits) {
    FollowScript(GameTestPeer::Side(game, SideId::Trainer), {{'#', 4}});
    game.Match().TrainerMove();  // "su&ggestion"
    EXPECT_EQ(game.Match().State().Board.cells[CellIndex(5, 4)], '#');
    EXPECT_EQ(CountTokens(game.Match().State().Board, '#'), 1);
    EXPECT_EQ(CountTokens(game.Match().State().Board, 'O'), 0);
    EXPECT_EQ(Info(), "à moi de jouer");
    EXPECT_TRUE(game.Controls().ColumnsEnabled());
    EXPECT_EQ(game.Match().State().TrainerSide.own_move_count, 1);
    // Outside autoplay the machine does not see the trainer's moves.
    EXPECT_EQ(game.Match().State().MachineSide.opponent_move_count, 0);
}

TEST_F(TurnsTest, TrainersWinIsCountedApart) {
    SetBoard({".......", ".......", ".......", ".......", "OOO....", "###...."});
    game.Match().TrainerMove();
    EXPECT_EQ(Info(), "il a gagné");
    EXPECT_EQ(game.Match().State().TrainerScore, 1);
    EXPECT_EQ(game.Controls().Text(TextBox::Scorecli), "1");
    EXPECT_EQ(game.Controls().Text(TextBox::Joueur), "0");
    EXPECT_FALSE(game.Controls().ColumnsEnabled());
}

// --- Requests on a finished board ---

enum class Request : std::uint8_t { PersonOnColumn0, Machine, Trainer };

struct FinishedCase {
    const char* name;
    Request request;
    std::array<std::string_view, kRows> rows;
    char lastWinner;
    const char* info;
    std::size_t flashes;
};

constexpr std::array<std::string_view, kRows> kPersonWonColumn0Full = {
    "#......", "O......", "#......", "O......", "OOO....", "####...",
};
constexpr std::array<std::string_view, kRows> kMachineWonColumn0Full = {
    "O......", "#......", "O......", "#......", "###....", "OOOO...",
};

void PrintTo(const FinishedCase& tc, std::ostream* os) {
    *os << tc.name;
}

class FinishedBoard : public TurnsTest, public ::testing::WithParamInterface<FinishedCase> {};

TEST_P(FinishedBoard, RepeatsTheResultAndDisablesTheColumns) {
    const FinishedCase& tc = GetParam();
    SetBoard(tc.rows, tc.lastWinner);
    const PositionRecord board = game.Match().State().Board;
    switch (tc.request) {
        case Request::PersonOnColumn0:
            game.Match().PersonMove(0);
            break;
        case Request::Machine:
            game.Match().MachineMove();
            break;
        case Request::Trainer:
            game.Match().TrainerMove();
            break;
    }
    EXPECT_EQ(Info(), tc.info);
    EXPECT_FALSE(game.Controls().ColumnsEnabled());
    EXPECT_EQ(game.Match().State().Board.cells, board.cells);
    EXPECT_EQ(view.flashes.size(), tc.flashes);
    EXPECT_EQ(game.Match().State().MachineScore + game.Match().State().PersonScore +
                  game.Match().State().TrainerScore,
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FinishedBoard,
    ::testing::Values(FinishedCase{"PersonAfterPersonsWin", Request::PersonOnColumn0,
                                   kPersonWonColumn0Full, '#', "Tu as gagné!", 1},
                      FinishedCase{"PersonAfterMachinesWin", Request::PersonOnColumn0,
                                   kMachineWonColumn0Full, 'O', "J'ai gagné!", 1},
                      FinishedCase{"PersonOnDraw", Request::PersonOnColumn0, testing::kDrawnRows,
                                   ' ', "nous sommes à égalité", 0},
                      FinishedCase{"MachineAfterPersonsWin", Request::Machine,
                                   kPersonWonColumn0Full, '#', "Tu as gagné!", 1},
                      FinishedCase{"MachineAfterMachinesWin", Request::Machine,
                                   kMachineWonColumn0Full, 'O', "J'ai gagné!", 1},
                      FinishedCase{"MachineOnDraw", Request::Machine, testing::kDrawnRows, ' ',
                                   "mous sommes à égalitéeu!", 0},
                      FinishedCase{"TrainerAfterPersonsWin", Request::Trainer,
                                   kPersonWonColumn0Full, '#', "Tu as gagné!", 1},
                      FinishedCase{"TrainerAfterMachinesWin", Request::Trainer,
                                   kMachineWonColumn0Full, 'O', "J'ai gagné!", 1},
                      FinishedCase{"TrainerOnDraw", Request::Trainer, testing::kDrawnRows, ' ',
                                   "mous sommes à égalitéeu!", 0}),
    [](const ::testing::TestParamInfo<FinishedCase>& info) {
        return std::string(info.param.name);
    });

// --- New game and scores ---

TEST_F(TurnsTest, NewGameMidGameEmptiesTheBoardWithoutLearning) {
    PlayPerson({{'#', 3}, {'O', 3}, {'#', 2}, {'O', 2}});
    const std::int32_t machineCount = ExperienceCount(game.Match().State().MachineSide);
    GameTestPeer::DisableColumns(game);
    view.Clear();

    game.Match().NewGame();
    EXPECT_EQ(view.events, (std::vector<std::string>{"erase", "grid trame.bmp",
                                                     "tokens jetonj.bmp jetonr.bmp", "enable"}));
    EXPECT_EQ(CountTokens(game.Match().State().Board, ' '), kCells);
    EXPECT_EQ(Info(), "");
    EXPECT_EQ(ExperienceCount(game.Match().State().MachineSide), machineCount);
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu), std::to_string(machineCount));
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu2), "0");
    EXPECT_EQ(game.Match().State().MachineSide.own_move_count, 0);
    EXPECT_EQ(game.Match().State().MachineSide.opponent_move_count, 0);
    EXPECT_TRUE(view.flashes.empty());
}

TEST_F(TurnsTest, NewGameLetsTheMachineStartWhenItNeverLetsThePersonStart) {
    game.SetWhoStarts(1);
    game.Match().NewGame();
    EXPECT_EQ(CountTokens(game.Match().State().Board, 'O'), 1);
    EXPECT_EQ(CountTokens(game.Match().State().Board, '#'), 0);
    EXPECT_EQ(Info(), "à toi de jouer");
    EXPECT_EQ(game.Match().State().MachineToMove, 0);
    EXPECT_TRUE(game.Controls().ColumnsEnabled());
}

TEST_F(TurnsTest, ResetScoresThenTheNextWinCountsFromOne) {
    const std::array<std::string_view, kRows> personToWin = {
        ".......", ".......", ".......", ".......", "OOO....", "###....",
    };
    SetBoard(personToWin);
    game.Match().PersonMove(3);
    game.Match().NewGame();
    SetBoard(personToWin);
    game.Match().PersonMove(3);
    ASSERT_EQ(game.Controls().Text(TextBox::Joueur), "2");
    GameTestPeer::State(game).MachineScore = 4;
    GameTestPeer::State(game).TrainerScore = 5;

    game.Match().ResetScores();
    EXPECT_EQ(game.Controls().Text(TextBox::Ordi), "0");
    EXPECT_EQ(game.Controls().Text(TextBox::Joueur), "0");
    EXPECT_EQ(game.Controls().Text(TextBox::Scorecli), "0");
    EXPECT_EQ(game.Match().State().MachineScore, 0);
    EXPECT_EQ(game.Match().State().PersonScore, 0);
    EXPECT_EQ(game.Match().State().TrainerScore, 0);

    game.Match().NewGame();
    SetBoard(personToWin);
    game.Match().PersonMove(3);
    EXPECT_EQ(game.Controls().Text(TextBox::Joueur), "1");
}

// --- Who plays first ---

enum class Starts : std::uint8_t { Person, Machine, ByDraw };

struct StartCase {
    std::int32_t whoStarts;
    char lastWinner;
    Starts expected;
};

void PrintTo(const StartCase& tc, std::ostream* os) {
    *os << "WhoStarts " << tc.whoStarts << ", LastWinner '" << tc.lastWinner << "'";
}

class MachineStartsCases : public ::testing::TestWithParam<StartCase> {};

TEST_P(MachineStartsCases, DecidesByTheModeAndTheLastWinnerAndResetsIt) {
    const StartCase& tc = GetParam();
    Game game;
    GameTestPeer::Random(game).Seed(777);
    game.SetWhoStarts(tc.whoStarts);
    GameTestPeer::State(game).LastWinner = tc.lastWinner;
    RandomSource copy = game.Match().Random();

    const bool machineStarts = GameTestPeer::MachineStarts(game);
    EXPECT_EQ(game.Match().State().LastWinner, ' ');
    switch (tc.expected) {
        case Starts::Person:
            EXPECT_FALSE(machineStarts);
            EXPECT_EQ(game.Match().Random().State(), copy.State()) << "no draw";
            break;
        case Starts::Machine:
            EXPECT_TRUE(machineStarts);
            EXPECT_EQ(game.Match().Random().State(), copy.State()) << "no draw";
            break;
        case Starts::ByDraw:
            EXPECT_EQ(machineStarts, (copy.Draw() & 1) != 0);
            EXPECT_EQ(game.Match().Random().State(), copy.State()) << "exactly one draw";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MachineStartsCases,
    ::testing::Values(StartCase{0, ' ', Starts::Person}, StartCase{0, 'O', Starts::Person},
                      StartCase{1, ' ', Starts::Machine}, StartCase{1, '#', Starts::Machine},
                      StartCase{2, ' ', Starts::ByDraw}, StartCase{2, 'O', Starts::ByDraw},
                      StartCase{3, 'O', Starts::Machine}, StartCase{3, '#', Starts::Person},
                      StartCase{3, ' ', Starts::ByDraw}, StartCase{4, '#', Starts::Machine},
                      StartCase{4, 'O', Starts::Person}, StartCase{4, ' ', Starts::ByDraw},
                      StartCase{9, 'O', Starts::ByDraw}, StartCase{-1, '#', Starts::ByDraw}),
    [](const ::testing::TestParamInfo<StartCase>& info) {
        const StartCase& tc = info.param;
        const char* winner = tc.lastWinner == 'O'   ? "Machine"
                             : tc.lastWinner == '#' ? "Person"
                                                    : "None";
        return "Mode" + std::string(tc.whoStarts < 0 ? "Minus" : "") +
               std::to_string(tc.whoStarts < 0 ? -tc.whoStarts : tc.whoStarts) + "LastWinner" +
               winner;
    });

TEST(MachineStarts, AfterEachVictoryDrawsAgainOnceTheWinnerWasReset) {
    Game game;
    GameTestPeer::Random(game).Seed(31);
    game.SetWhoStarts(3);
    GameTestPeer::State(game).LastWinner = 'O';
    EXPECT_TRUE(GameTestPeer::MachineStarts(game));
    const std::uint32_t before = game.Match().Random().State();
    GameTestPeer::MachineStarts(game);
    EXPECT_NE(game.Match().Random().State(), before) << "the second new game decides by a draw";
}

}  // namespace
}  // namespace tholex

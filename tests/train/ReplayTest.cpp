// A person who has beaten a level and plays the very same moves again meets
// another answer before the end: learning (and, at the top, the experience's
// choice among moves of the same proved value) makes the level deviate, so no
// level loses the same game twice.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Opponents.h"
#include "TrainTestSupport.h"
#include "Training.h"
#include "game/Game.h"
#include "game/TableView.h"

namespace tholex::train {
namespace {

using testing::PlayFolder;

// The board after each of the person's moves, the machine's answer included.
struct PlayedGame {
    std::vector<int> personColumns;
    std::vector<PositionRecord> boards;
};

// One game with the person's side played by `choose`, the person first.
template <class Choose>
PlayedGame PlayGame(Game& game, Choose&& choose) {
    PlayedGame played;
    game.Match().NewGame();
    for (int ply = 0; ply < 2 * kCells && !GameOver(game); ++ply) {
        const int column = choose(game.Match().State().Board, played.personColumns.size());
        if (column < 0) break;
        game.Match().PersonMove(column);
        played.personColumns.push_back(column);
        played.boards.push_back(game.Match().State().Board);
    }
    return played;
}

struct ReplayCase {
    const char* name;
    int level;
    OpponentSpec opponent;  // the person that wins first
};

class ReplayTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayTest, TheLevelDeviatesBeforeTheSameLoss) {
    const ReplayCase& c = GetParam();
    PlayFolder folder;
    std::filesystem::copy(std::filesystem::path(THOLEX_SOURCE_DIR) / "assets/skinz", "skinz",
                          std::filesystem::copy_options::recursive);
    NullTableView view;
    auto game = std::make_unique<Game>(&view);
    game->ForceLevel(c.level);
    game->Start(7);
    game->SetWhoStarts(0);  // the person starts every game
    ASSERT_NE(game->Match().Side(SideId::Machine).parameters.apprentissage, 0)
        << "the level learns";

    ReferenceOpponent opponent(c.opponent, 11);
    PlayedGame lost;
    bool found = false;
    for (int attempt = 0; attempt < 60 && !found; ++attempt) {
        lost = PlayGame(*game, [&](const PositionRecord& board, std::size_t) {
            return opponent.ChooseColumn(board, kPersonToken);
        });
        found = game->Match().State().LastWinner == kPersonToken;
    }
    ASSERT_TRUE(found) << "the opponent never beat the level";
    ASSERT_GE(lost.personColumns.size(), 4u);

    // The same person moves, as long as the machine answers as before.
    const PlayedGame again = PlayGame(*game, [&](const PositionRecord&, std::size_t i) {
        return i < lost.personColumns.size() ? lost.personColumns[i] : -1;
    });
    std::size_t same = 0;
    while (same < again.boards.size() && same + 1 < lost.boards.size() &&
           again.boards[same].cells == lost.boards[same].cells)
        ++same;
    EXPECT_LT(same + 1, lost.boards.size())
        << "the machine answered every move as in the lost game of " << lost.personColumns.size()
        << " person moves";
}

INSTANTIATE_TEST_SUITE_P(Levels, ReplayTest,
                         ::testing::Values(ReplayCase{"Beginner", 0, {OpponentKind::Negamax, 2}},
                                           ReplayCase{"Easy", 1, {OpponentKind::Negamax, 2}},
                                           ReplayCase{"Medium", 2, {OpponentKind::Negamax, 4}},
                                           ReplayCase{"Hard", 3, {OpponentKind::Negamax, 6}},
                                           ReplayCase{"Expert", 4, {OpponentKind::Perfect}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex::train

// The status line speaks in message identifiers: the table keeps the source
// text, tells the window which message it is, and a
// view that does not translate still gets that text.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameTestPeer.h"
#include "TableTestSupport.h"
#include "game/Game.h"
#include "game/Messages.h"
#include "game/TableView.h"

namespace tholex {
namespace {

using testing::FollowScript;
using testing::PrepareTable;
using testing::Script;

struct DescribedText {
    const char* name;
    Message message;
    const char* text;
};

// Word for word, accents and spelling as the source texts have them:
// the C locale shows these, and they are the source texts of the catalogues.
const DescribedText kDescribed[] = {
    {"LayoutText", Message::LayoutText, "info"},
    {"Empty", Message::Empty, ""},
    {"YourMove", Message::YourMove, "à toi de jouer"},
    {"MyMove", Message::MyMove, "à moi de jouer"},
    {"MachineWon", Message::MachineWon, "j'ai gagné"},
    {"PersonWon", Message::PersonWon, "tu as gagné!"},
    {"TrainerWon", Message::TrainerWon, "il a gagné"},
    {"PersonHasWon", Message::PersonHasWon, "Tu as gagné!"},
    {"MachineHasWon", Message::MachineHasWon, "J'ai gagné!"},
    {"DrawOnClick", Message::DrawOnClick, "nous sommes à égalité"},
    {"DrawOnRequest", Message::DrawOnRequest, "mous sommes à égalitéeu!"},
};

class MessageTextTest : public ::testing::TestWithParam<DescribedText> {};

TEST_P(MessageTextTest, KeepsTheTextAsTheGameHasAlwaysShownIt) {
    EXPECT_EQ(TextOf(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(EveryMessage, MessageTextTest, ::testing::ValuesIn(kDescribed),
                         [](const ::testing::TestParamInfo<DescribedText>& info) {
                             return std::string(info.param.name);
                         });

// Records what the table tells of its text boxes. TranslatingView takes the
// messages as identifiers; PlainView leaves them to the default, which
// hands their text to ShowText.
class PlainView : public NullTableView {
  public:
    std::vector<std::pair<TextBox, std::string>> texts;

    void ShowText(TextBox box, const std::string& text) override { texts.emplace_back(box, text); }
};

class TranslatingView final : public PlainView {
  public:
    std::vector<Message> messages;
    void ShowInfo(Message message) override { messages.push_back(message); }
};

// The person wins along the bottom row, then asks the machine to move on the
// won board.
const Script kPersonWins = {{'#', 0}, {'O', 0}, {'#', 1}, {'O', 1}, {'#', 2}, {'O', 2}, {'#', 3}};

template <class View>
void PlayPersonsWinThenAskTheMachine(Game& game, View& view) {
    PrepareTable(game);
    game.Match().NewGame();
    view.texts.clear();
    FollowScript(GameTestPeer::Side(game, SideId::Machine), kPersonWins);
    for (const auto& [token, column] : kPersonWins) {
        if (token == kPersonToken) game.Match().PersonMove(column);
    }
    game.Match().MachineMove();
}

TEST(StatusMessagesTest, TheWindowIsToldTheMessageAndTheTableKeepsItsText) {
    TranslatingView view;
    Game game(&view);
    EXPECT_EQ(game.Controls().InfoMessage(), Message::LayoutText);
    EXPECT_EQ(game.Controls().Text(TextBox::Info), "info");
    PlayPersonsWinThenAskTheMachine(game, view);

    // Each real change once, in order: the new game (which the first token
    // leaves empty), the machine's answers and the person's next tokens, the
    // win, and the win found again.
    const std::vector<Message> expected = {
        Message::Empty,    Message::YourMove,  Message::Empty,
        Message::YourMove, Message::Empty,     Message::YourMove,
        Message::Empty,    Message::PersonWon, Message::PersonHasWon};
    EXPECT_EQ(view.messages, expected);
    EXPECT_EQ(game.Controls().InfoMessage(), Message::PersonHasWon);
    EXPECT_EQ(game.Controls().Text(TextBox::Info), "Tu as gagné!");
    // The number boxes keep showing numbers, and never the status line.
    for (const auto& [box, text] : view.texts) EXPECT_NE(box, TextBox::Info) << text;
    EXPECT_EQ(game.Controls().Text(TextBox::Joueur), "1");
}

TEST(StatusMessagesTest, AViewThatDoesNotTranslateGetsTheTablesText) {
    PlainView view;
    Game game(&view);
    PlayPersonsWinThenAskTheMachine(game, view);
    std::vector<std::string> info;
    for (const auto& [box, text] : view.texts) {
        if (box == TextBox::Info) info.push_back(text);
    }
    ASSERT_GE(info.size(), 2u);
    EXPECT_EQ(info[info.size() - 2], "tu as gagné!");
    EXPECT_EQ(info.back(), "Tu as gagné!");
}

}  // namespace
}  // namespace tholex

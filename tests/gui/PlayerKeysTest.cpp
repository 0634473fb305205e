// The window as a player uses it from the keyboard: Enter, the cursor, the
// hint, take-back, the help and its results, the timers that the boxes
// promise, and one box for one broken picture. Real key and mouse events go
// to the real widgets.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTreeWidget>
#include <QtTest>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "BoardMenu.h"
#include "GameTestPeer.h"
#include "GameWindows.h"
#include "GuiFixture.h"
#include "LayoutChecks.h"
#include "app/MainWindow.h"
#include "app/Windows.h"
#include "dialogs/ReviewWindow.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/Landing.h"
#include "platform/LinkOpener.h"
#include "search/BoardRules.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

struct Table : GameWindows {
    // Active, not only shown: the keys go to the window that has the focus.
    void Start() {
        Create();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }
    QPushButton* Button(const char* name) {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QLabel* Marker(int column) {
        return window->findChild<QLabel*>(QStringLiteral("Image%1").arg(column + 1));
    }
    int Count(char token) const {
        int n = 0;
        for (int i = 0; i < kCells; ++i) n += game.Match().State().Board.cells[i] == token;
        return n;
    }
    // A key as the person presses it: to whatever has the focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        QCoreApplication::processEvents();
    }
    std::string GlobalFile() {
        std::ifstream in(folder.File("tholex.ini"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The person wins with a token in column 3 of the bottom row.
    void PlantPersonWinInColumnThree() {
        PositionRecord& board = GameTestPeer::State(game).Board;
        for (int c : {0, 1, 2}) board.cells[CellIndex(5, c)] = kPersonToken;
        for (int c : {4, 5}) board.cells[CellIndex(5, c)] = kMachineToken;
        board.cells[CellIndex(4, 4)] = kMachineToken;
    }
};

bool SameRecord(const PositionRecord& a, const PositionRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

class PlayerKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void enterAfterAComputerMoveStartsANewGameAndTheWindowStaysOpen();
    void enterOnAFreshStartStartsANewGame();
    void arrowsMoveTheCursorAndSpaceDropsThere();
    void tabWalksTheButtonsAndSpacePressesTheOneReached();
    void digitsStillDropAtOnce();
    void aClickOnTheBoardDropsInTheColumnClicked();
    void keypadKeysActWithoutAScreenReaderAndTheFocusFollowsTheGame();
    void functionKeysOpenHelpSkinsAndAbout();
    void takeBackRestoresTheBoardAndBothHistories();
    void hintChangesNothingAndTheSuggestionPlaysTheTrainersMove();
    void boardMenuListsTheCommandsWithTheirKeys();
    void reviewListsThePersonsMovesAfterAGame();
    void theHelpFollowsAGameThatEndsWhileItIsOpen();
    void resultsAreKeptShownAndReset();
    void autoresetWorksAfterARestartAndAfterTheTemporisationChanges();
    void oneBoxForOneBrokenPicture();
    void layoutStillHolds();
};

void PlayerKeysTest::enterAfterAComputerMoveStartsANewGameAndTheWindowStaysOpen() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");  // the person opens
    table.Start();
    QTest::mouseClick(table.Button("Bt2"), Qt::LeftButton);
    QCOMPARE(table.Count(kMachineToken), 1);
    // The machine's move disabled the column buttons for a moment: the focus
    // is back on the board, on the cursor's column button, not on "&Quit".
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table.Button("Bt4")));
    table.Press(Qt::Key_Return);
    QCOMPARE(table.endRequests, 0);
    QVERIFY(table.window->isVisible());
    QCOMPARE(table.Count(kPersonToken) + table.Count(kMachineToken), 0);

    // Enter with the focus on "&Quit" itself still starts a new game.
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    table.Button("Button1")->setFocus();
    table.Press(Qt::Key_Enter);
    QCOMPARE(table.endRequests, 0);
    QCOMPARE(table.Count(kPersonToken), 0);
}

void PlayerKeysTest::enterOnAFreshStartStartsANewGame() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    table.Press(Qt::Key_Return);
    QCOMPARE(table.Count(kPersonToken), 0);  // no token dropped in column 1
    QCOMPARE(table.endRequests, 0);
}

void PlayerKeysTest::arrowsMoveTheCursorAndSpaceDropsThere() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    QCOMPARE(table.window->CursorColumn(), 3);
    const QColor unlit = table.Button("Bt1")->palette().color(QPalette::Button);
    QVERIFY(table.Button("Bt4")->palette().color(QPalette::Button) != unlit);
    for (int i = 0; i < 5; ++i) table.Press(Qt::Key_Left);
    QCOMPARE(table.window->CursorColumn(), 0);  // stops at the edge
    QVERIFY(table.Button("Bt1")->palette().color(QPalette::Button) != unlit);
    table.Press(Qt::Key_Right);
    table.Press(Qt::Key_Space);
    QCOMPARE(table.game.Match().State().Board.cells[CellIndex(5, 1)], kPersonToken);
    QCOMPARE(table.Count(kMachineToken), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table.Button("Bt2")));
    // The arrows act on the board whatever has the focus.
    table.Button("Button3")->setFocus();
    table.Press(Qt::Key_Right);
    QCOMPARE(table.window->CursorColumn(), 2);
}

void PlayerKeysTest::tabWalksTheButtonsAndSpacePressesTheOneReached() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    QWidget* reached = nullptr;
    for (int i = 0; i < 40 && reached != table.Button("Button2"); ++i) {
        table.Press(Qt::Key_Tab);
        reached = QApplication::focusWidget();
    }
    QCOMPARE(reached, static_cast<QWidget*>(table.Button("Button2")));
    table.Press(Qt::Key_Space);
    QCOMPARE(table.Count(kMachineToken), 1);  // "&machine plays" pressed
    QCOMPARE(table.Count(kPersonToken), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table.Button("Bt4")));
}

void PlayerKeysTest::digitsStillDropAtOnce() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    table.Press(Qt::Key_7);
    QCOMPARE(table.game.Match().State().Board.cells[CellIndex(5, 6)], kPersonToken);
    QCOMPARE(table.window->CursorColumn(), 3);
}

void PlayerKeysTest::aClickOnTheBoardDropsInTheColumnClicked() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    // The cells are 72 pixels wide from x = 8: the middle of column 6's top
    // cell, far from where its token lands.
    const auto cellCentre = [](int column, int row) {
        return QPoint(8 + 72 * column + 36, 8 + 72 * row + 36);
    };
    QTest::mouseClick(table.window.get(), Qt::LeftButton, {}, cellCentre(5, 0));
    QCOMPARE(table.game.Match().State().Board.cells[CellIndex(5, 5)], kPersonToken);
    QCOMPARE(table.Count(kMachineToken), 1);  // the machine answered, as after Bt6

    // A press in one column released in another drops nothing, nor does
    // another button, nor a click beside the board.
    QTest::mousePress(table.window.get(), Qt::LeftButton, {}, cellCentre(1, 3));
    QTest::mouseRelease(table.window.get(), Qt::LeftButton, {}, cellCentre(2, 3));
    QTest::mouseClick(table.window.get(), Qt::RightButton, {}, cellCentre(1, 3));
    QTest::mouseClick(table.window.get(), Qt::LeftButton, {}, QPoint(8 + 7 * 72 + 4, 40));
    QCoreApplication::processEvents();
    QCOMPARE(table.Count(kPersonToken), 1);

    // While the columns are off (the game is won), a click does nothing.
    table.Press(Qt::Key_Return);
    table.PlantPersonWinInColumnThree();
    QTest::mouseClick(table.window.get(), Qt::LeftButton, {}, cellCentre(3, 2));
    QCOMPARE(table.game.Match().State().LastWinner, kPersonToken);
    const int tokens = table.Count(kPersonToken);
    QVERIFY(!table.Button("Bt1")->isEnabled());
    QTest::mouseClick(table.window.get(), Qt::LeftButton, {}, cellCentre(0, 2));
    QCOMPARE(table.Count(kPersonToken), tokens);
}

void PlayerKeysTest::keypadKeysActWithoutAScreenReaderAndTheFocusFollowsTheGame() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    // The keys are read from the key events, which a screen reader is
    // offered first: no shortcut of the window takes a press before it.
    QVERIFY(table.window->findChildren<QShortcut*>().isEmpty());
    table.Press(Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(table.game.Match().State().Board.cells[CellIndex(5, 4)], kPersonToken);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table.Button("Bt4")));
    // Without a screen reader the keypad's Enter starts a new game, as Enter
    // does.
    table.Press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(table.Count(kPersonToken) + table.Count(kMachineToken), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table.Button("Bt4")));
    // After the winning move the column buttons are off: the focus waits on
    // "&Reset game", never on "&Quit".
    table.PlantPersonWinInColumnThree();
    table.Press(Qt::Key_4);
    QCOMPARE(table.game.Match().State().LastWinner, kPersonToken);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table.Button("BtRAZ")));
}

void PlayerKeysTest::functionKeysOpenHelpSkinsAndAbout() {
    Table table;
    table.Start();
    QWidget* help = table.window->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    QVERIFY(help != nullptr);
    table.Press(Qt::Key_F1);
    QVERIFY(help->isVisible());
    help->close();
    table.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table.window.get()));
    table.Press(Qt::Key_F2);
    QVERIFY(table.others.skins->isVisible());
    table.others.skins->close();
    table.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table.window.get()));
    table.Press(Qt::Key_F3);
    QVERIFY(table.others.about->isVisible());
    QVERIFY(!table.others.settings->isVisible());
}

void PlayerKeysTest::takeBackRestoresTheBoardAndBothHistories() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    const GameState before = table.game.Match().State();
    const QString info = table.window->findChild<QPlainTextEdit*>("info")->toPlainText();
    QTest::mouseClick(table.Button("Bt3"), Qt::LeftButton);
    QTest::mouseClick(table.Button("Button3"), Qt::LeftButton);  // the trainer's '#'
    QCOMPARE(table.Count(kPersonToken), 3);

    table.Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table.Count(kPersonToken), 2);
    table.Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table.Count(kPersonToken), 1);
    const GameState& after = table.game.Match().State();
    QVERIFY(SameRecord(after.Board, before.Board));
    QCOMPARE(after.MachineSide.own_move_count, before.MachineSide.own_move_count);
    QCOMPARE(after.MachineSide.opponent_move_count, before.MachineSide.opponent_move_count);
    QCOMPARE(after.TrainerSide.own_move_count, before.TrainerSide.own_move_count);
    QCOMPARE(after.TrainerSide.opponent_move_count, before.TrainerSide.opponent_move_count);
    for (int i = 0; i < kHistorySize; ++i) {
        QVERIFY(SameRecord(after.MachineSide.own_moves[i], before.MachineSide.own_moves[i]));
        QVERIFY(
            SameRecord(after.MachineSide.opponent_moves[i], before.MachineSide.opponent_moves[i]));
        QVERIFY(SameRecord(after.TrainerSide.own_moves[i], before.TrainerSide.own_moves[i]));
    }
    QCOMPARE(table.window->findChild<QPlainTextEdit*>("info")->toPlainText(), info);
    // The marker is back over the machine's answer to the first token.
    const int answer = before.MachineSide.own_moves[0].column;
    QVERIFY(table.Marker(answer)->isVisibleTo(table.window.get()));
}

void PlayerKeysTest::hintChangesNothingAndTheSuggestionPlaysTheTrainersMove() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    GameTestPeer::Side(table.game, SideId::Trainer).parameters.improvisation = 10;
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    const PositionRecord board = table.game.Match().State().Board;
    const std::uint32_t random = table.game.Match().Random().State();
    const std::int32_t own = table.game.Match().State().TrainerSide.own_move_count;

    table.Press(Qt::Key_H);
    const int hint = table.game.Match().HintColumn();
    QVERIFY(hint >= 0);
    QLabel* marker = table.Marker(hint);
    QVERIFY(marker->isVisibleTo(table.window.get()));
    // Another colour than the green marker of the last move.
    const QImage picture = marker->pixmap().toImage();
    const QRgb body = picture.pixel(8, 1);
    QVERIFY2(qRed(body) > qGreen(body), "the hint's marker is not green");
    QVERIFY(SameRecord(table.game.Match().State().Board, board));
    QCOMPARE(table.game.Match().Random().State(), random);
    QCOMPARE(table.game.Match().State().TrainerSide.own_move_count, own);

    // The suggestion plays the trainer's own choice from this very state,
    // hint or not; the hint is that choice where it is not a proved column.
    RandomSource draws = table.game.Match().Random();
    LookAhead lookAhead;
    const Landing trainers = LandingFor(table.game.Match().State().TrainerSide,
                                        table.game.Match().State().Board, draws, lookAhead);
    if (!table.game.Match().HintProved()) QCOMPARE(trainers.column, hint);
    QTest::mouseClick(table.Button("Button3"), Qt::LeftButton);
    QCOMPARE(table.game.Match().State().Board.cells[CellIndex(trainers.row, trainers.column)],
             kPersonToken);
    QCOMPARE(table.game.Match().Random().State(), draws.State());
}

void PlayerKeysTest::boardMenuListsTheCommandsWithTheirKeys() {
    Table table;
    table.Start();
    const QString all = BoardMenuTexts(*table.window).join(QLatin1Char('|'));
    for (const char* key : {"\tSpace", "\tH", "\tCtrl+Z", "\tEnter", "\tF1", "\tF2", "\tF3"}) {
        QVERIFY2(all.contains(QString::fromLatin1(key)), key);
    }
}

// Whether the board's menu can choose the entry of that text; orElse when it
// has none.
bool MenuEntryEnabled(QWidget& window, const QString& text, bool orElse) {
    for (const MenuEntry& entry : BoardMenuEntries(window)) {
        if (entry.text == text) return entry.enabled;
    }
    return orElse;
}

void PlayerKeysTest::reviewListsThePersonsMovesAfterAGame() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    const QString review = QStringLiteral("Review the game");
    QCOMPARE(MenuEntryEnabled(*table.window, review, true), false);

    // The person plays the middle column, or the next one with room, until
    // the game is over; the machine answers each move.
    std::vector<int> personColumns;
    for (int move = 0; move < kCells && !CanReviewGame(table.game); ++move) {
        int column = 3;
        while (LandingRow(table.game.Match().State().Board, column) < 0)
            column = (column + 1) % kColumns;
        QTest::mouseClick(table.Button(("Bt" + std::to_string(column + 1)).c_str()),
                          Qt::LeftButton);
        personColumns.push_back(column);
    }
    QVERIFY(CanReviewGame(table.game));
    QCOMPARE(MenuEntryEnabled(*table.window, review, false), true);

    table.Press(Qt::Key_F1);
    QWidget* help = table.window->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    auto* button = help->findChild<QPushButton*>(QStringLiteral("HelpReview"));
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    auto* window = table.window->findChild<ReviewWindow*>(QStringLiteral("ReviewWindow"));
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    window->Finish();
    QVERIFY(window->Finished());
    auto* moves = window->findChild<QTreeWidget*>(QStringLiteral("ReviewMoves"));
    QCOMPARE(moves->topLevelItemCount(), static_cast<int>(personColumns.size()));
    for (int i = 0; i < moves->topLevelItemCount(); ++i) {
        QCOMPARE(moves->topLevelItem(i)->text(1), QString::number(personColumns[i] + 1));
        // A screen reader reads each cell with its header.
        QCOMPARE(moves->topLevelItem(i)->data(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Column %1").arg(personColumns[i] + 1));
        // One side's moves: every other ply.
        QCOMPARE(moves->topLevelItem(i)->text(0).toInt() % 2,
                 moves->topLevelItem(0)->text(0).toInt() % 2);
    }
    QVERIFY(!window->findChild<QProgressBar*>(QStringLiteral("ReviewProgress"))->isVisible());
    QVERIFY(!window->findChild<QProgressBar*>()->accessibleName().isEmpty());
    QCOMPARE(moves->accessibleName(), review);
    // Every column has a header a listener hears.
    for (int column = 0; column < moves->columnCount(); ++column)
        QVERIFY(!moves->headerItem()->text(column).isEmpty());
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("ReviewSummary"))->text().isEmpty());

    // Stopped before its first proof: every move is unproved, and the
    // summary says so rather than that no move let anything go.
    ReviewWindow stopped(table.game);
    auto* stop = stopped.findChild<QPushButton*>(QStringLiteral("ReviewStop"));
    QVERIFY(stop != nullptr);
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(stopped.Finished());
    const QString summary = stopped.findChild<QLabel*>(QStringLiteral("ReviewSummary"))->text();
    QVERIFY2(summary.contains(QStringLiteral("could not be proved")), qPrintable(summary));
    QVERIFY2(!summary.contains(QStringLiteral("No move let")), qPrintable(summary));
    QCOMPARE(stopped.findChild<QTreeWidget*>(QStringLiteral("ReviewMoves"))->topLevelItemCount(),
             static_cast<int>(personColumns.size()));
}

void PlayerKeysTest::theHelpFollowsAGameThatEndsWhileItIsOpen() {
    // The help is shown before the game and stays open to its end: its
    // review button and results follow without the help being shown again.
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    table.Press(Qt::Key_F1);
    QWidget* help = table.window->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    QVERIFY(help != nullptr && help->isVisible());
    auto* button = help->findChild<QPushButton*>(QStringLiteral("HelpReview"));
    QVERIFY(!button->isEnabled());
    auto* results = help->findChild<QLabel*>(QStringLiteral("HelpResults"));
    QVERIFY(results != nullptr);
    const QString before = results->text();
    for (int move = 0; move < kCells && !CanReviewGame(table.game); ++move) {
        int column = 3;
        while (LandingRow(table.game.Match().State().Board, column) < 0)
            column = (column + 1) % kColumns;
        QTest::mouseClick(table.Button(("Bt" + std::to_string(column + 1)).c_str()),
                          Qt::LeftButton);
    }
    QVERIFY(CanReviewGame(table.game));
    QVERIFY(help->isVisible());
    QVERIFY(button->isEnabled());
    QVERIFY(results->text() != before);
}

void PlayerKeysTest::resultsAreKeptShownAndReset() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    // A new game before the first token leaves nothing to count.
    table.Press(Qt::Key_Return);
    QVERIFY(table.GlobalFile().find("statistiques") == std::string::npos);
    // A game left for a new one after a token of the person's is abandoned.
    QTest::mouseClick(table.Button("Bt1"), Qt::LeftButton);
    table.Press(Qt::Key_Return);
    QVERIFY(table.GlobalFile().find("debutant_abandonnees=1") != std::string::npos);

    table.PlantPersonWinInColumnThree();
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    QCOMPARE(table.game.Match().State().LastWinner, kPersonToken);
    QVERIFY(table.GlobalFile().find("debutant_gagnees=1") != std::string::npos);

    table.Press(Qt::Key_F1);
    QWidget* help = table.window->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    auto* results = help->findChild<QLabel*>(QStringLiteral("HelpResults"));
    QVERIFY(results->text().contains(QStringLiteral("Beginer")));
    QVERIFY(results->text().contains(QStringLiteral(">1<")));
    // The reset asks first: No, the default, keeps every result.
    auto* reset = help->findChild<QPushButton*>(QStringLiteral("HelpResetStatistics"));
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(table.prompts.questions.size(), 1);
    QVERIFY2(table.prompts.questions.front().contains(QStringLiteral("cannot be undone")),
             qPrintable(table.prompts.questions.front()));
    QCOMPARE(table.game.Match().Results().Statistics()[0].wins, 1);
    QVERIFY(table.GlobalFile().find("debutant_gagnees=1") != std::string::npos);
    QVERIFY(results->text().contains(QStringLiteral(">1<")));
    table.prompts.askAnswers = {Answer::Yes};
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(table.prompts.questions.size(), 2);
    QCOMPARE(table.game.Match().Results().Statistics()[0], LevelResults{});
    QVERIFY(table.GlobalFile().find("debutant_gagnees=0") != std::string::npos);
    QVERIFY(table.GlobalFile().find("debutant_abandonnees=0") != std::string::npos);
    QVERIFY(!results->text().contains(QStringLiteral(">1<")));
}

void PlayerKeysTest::autoresetWorksAfterARestartAndAfterTheTemporisationChanges() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.folder.SetPresetValue("debutant", "autoreset", "1");
    // Not the bar's design value: creating the settings dialog moves its bar.
    table.folder.SetPresetValue("debutant", "temps", "40");
    table.Start();
    QVERIFY(table.game.Controls().Checked(CheckBox::Autoraz));
    QVERIFY(table.window->findChild<QTimer*>(QStringLiteral("Timer3"))->isActive());
    table.PlantPersonWinInColumnThree();
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    QCOMPARE(table.game.Match().State().LastWinner, kPersonToken);
    QTRY_COMPARE_WITH_TIMEOUT(table.Count(kPersonToken), 0, 3000);

    // A new temporisation through the dialog: the timer runs at once, at it.
    auto* settings = table.others.settings;
    table.Button("ButtonReglage")->click();  // unticks autoreset, as it always did
    settings->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), settings);
    table.game.SetChecked(CheckBox::Autoraz, true);
    auto* edit = settings->findChild<QLineEdit*>(QStringLiteral("v_temp"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("60"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Enter went to the edit: the main window's keys stay in the main
    // window.
    QCOMPARE(settings->findChild<QSlider*>(QStringLiteral("temporisation"))->value(), 60);
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("ButtonValidate")),
                      Qt::LeftButton);
    QCOMPARE(table.game.Config().Temporisation, 60);
    auto* timer3 = table.window->findChild<QTimer*>(QStringLiteral("Timer3"));
    QVERIFY(timer3->isActive());
    QCOMPARE(timer3->interval(), 180);
    table.PlantPersonWinInColumnThree();
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(table.Count(kPersonToken), 0, 3000);
}

void PlayerKeysTest::oneBoxForOneBrokenPicture() {
    Table table;
    table.Start();
    const QString broken = table.folder.QFile("broken.bmp");
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("BM not a picture");
    }
    table.Press(Qt::Key_F2);
    auto* skins = table.others.skins;
    QVERIFY(QTest::qWaitForWindowExposed(skins));
    table.prompts.pictureAnswers = {broken};
    QTest::mouseClick(skins->findChild<QPushButton*>(QStringLiteral("ButtonGrid")), Qt::LeftButton);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        skins->repaint();
        table.window->repaint();
    }
    // The board draws the grid as well ("OK" starts a new game).
    QTest::mouseClick(skins->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCOMPARE(table.prompts.messages,
             QStringList{QString::fromLatin1(kPictureFailureMessage) + QLatin1Char('\n') + broken});
}

void PlayerKeysTest::layoutStillHolds() {
    Table table;
    table.Start();
    // The given places that the main window's own test names.
    GivenPlaces described;
    described.sharing = {{QStringLiteral("autoraz"), QStringLiteral("autoformation")}};
    described.narrowerThanCaption = {QStringLiteral("autoraz")};
    // With the cursor's bold caption, the last move's marker and the hint's.
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    table.Press(Qt::Key_H);
    const QStringList faults = LayoutFaults(*table.window, described);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(PlayerKeysTest)
#include "PlayerKeysTest.moc"

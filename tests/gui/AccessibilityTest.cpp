// What assistive technology finds in the windows: a name and a description
// for every control, the board as a table whose cells say what lies in them,
// column buttons that count their free cells, each move told as one sentence
// on the status bar, the roles and values of the window, the fields and the
// bars, and the high-contrast look, chosen once and kept across levels and
// runs.

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextBrowser>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "GameTestPeer.h"
#include "GameWindows.h"
#include "GuiFixture.h"
#include "app/MainWindow.h"
#include "app/Windows.h"
#include "dialogs/AccessibleBoard.h"
#include "game/Game.h"
#include "platform/LinkOpener.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

// The play folder, the game and its four windows.
struct Table : GameWindows {
    // personStarts: the first game is the person's to open, so that the
    // board is empty when the test begins.
    explicit Table(bool personStarts = false) {
        if (personStarts) folder.SetPresetValue("debutant", "cas_gagnant", "0");
        Create();
    }
    QWidget* Window(const QString& which) const {
        if (which == QLatin1String("Form2")) return others.settings;
        if (which == QLatin1String("Form3")) return others.skins;
        if (which == QLatin1String("AboutBox")) return others.about;
        if (which == QLatin1String("HelpWindow")) {
            return window->findChild<QWidget*>(QStringLiteral("HelpWindow"));
        }
        return window.get();
    }
    template <typename T>
    T* Child(const QString& name) const {
        return window->findChild<T*>(name);
    }
    QAccessibleInterface* Face(QObject* object) const {
        return QAccessible::queryAccessibleInterface(object);
    }
    QAccessibleInterface* Board() const {
        QAccessibleInterface* frame = Face(window.get());
        return frame != nullptr && frame->childCount() > 0 ? frame->child(0) : nullptr;
    }
    char Cell(int row, int column) const {
        return game.Match().State().Board.cells[CellIndex(row, column)];
    }
    void SetCell(int row, int column, char token) {
        GameTestPeer::State(game).Board.cells[CellIndex(row, column)] = token;
    }
    // The board set by a test, drawn as a repaint would.
    void Redraw() {
        game.Match().RepaintBoard();
        QCoreApplication::processEvents();
    }
    int Free(int column) const {
        int free = 0;
        for (int r = 0; r < kRows; ++r) free += Cell(r, column) == kEmpty ? 1 : 0;
        return free;
    }
};

// The events the accessibility layer was given, by their object.
QList<QPair<QObject*, QAccessible::Event>>& SeenEvents() {
    static QList<QPair<QObject*, QAccessible::Event>> events;
    return events;
}
QStringList& SeenTexts() {
    static QStringList texts;
    return texts;
}
// The names of the notifications shown, which a screen reader speaks.
QStringList& SeenNotices() {
    static QStringList notices;
    return notices;
}

void Record(QAccessibleEvent* event) {
    SeenEvents().append({event->object(), event->type()});
    QAccessibleInterface* face = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && face != nullptr &&
        face->role() == QAccessible::Notification) {
        SeenNotices() << face->text(QAccessible::Name);
    }
    if (event->type() == QAccessible::TextUpdated) {
        SeenTexts() << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The controls of a window: its named widgets, the window's own parts and
// the frames that only hold others left out.
QList<QWidget*> Controls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || widget->isWindow()) {
            continue;
        }
        if (name.startsWith(QLatin1String("panel_"))) continue;
        // The windows the main window owns are looked at on their own rows.
        if (widget->window() != window) continue;
        controls << widget;
    }
    return controls;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlHasANameAndADescription_data();
    void everyControlHasANameAndADescription();
    void controlsAreNamedForWhatTheyDo_data();
    void controlsAreNamedForWhatTheyDo();
    void statusChangesAreTold();
    void eachWindowHasTheRoleOfItsKind_data();
    void eachWindowHasTheRoleOfItsKind();
    void partsOfAWindowAreNamedGroups_data();
    void partsOfAWindowAreNamedGroups();
    void theSidesOfTheSettingsAreNamedByTheirHeadings_data();
    void theSidesOfTheSettingsAreNamedByTheirHeadings();
    void theMainWindowIsAFrameWhoseFirstChildIsTheBoard();
    void everyCellSaysWhatLiesInIt();
    void aCellsActionDropsInItsColumn();
    void columnButtonsCountTheirFreeCells();
    void aFullColumnSaysSoAndKeepsItsLookAndState();
    void aWinNamesItsLine_data();
    void aWinNamesItsLine();
    void aNewGameAHintAndATakeBackAreTold();
    void readOnlyFieldsAreReadOnly_data();
    void readOnlyFieldsAreReadOnly();
    void barsReportTheValueTheirBoxShows_data();
    void barsReportTheValueTheirBoxShows();
    void theHelpAndTheBoardMenuReadAsTheyLook();
    void theFirstSentenceWaitsForTheWindowToBeActive();
    void theSettingsOpenOnTheCheckedChoiceAndReadTheFileNames();
    void highContrastIsKeptAcrossLevelsAndRuns();
    void withoutTheChoiceTheFilesStayAsTheyWere();
};

void AccessibilityTest::everyControlHasANameAndADescription_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("Form1");
    QTest::newRow("settings dialog") << QStringLiteral("Form2");
    QTest::newRow("skins dialog") << QStringLiteral("Form3");
    QTest::newRow("about box") << QStringLiteral("AboutBox");
    QTest::newRow("help window") << QStringLiteral("HelpWindow");
}

void AccessibilityTest::everyControlHasANameAndADescription() {
    QFETCH(QString, window);
    Table table;
    const QList<QWidget*> controls = Controls(table.Window(window));
    QVERIFY(!controls.isEmpty());
    QStringList faults;
    for (QWidget* control : controls) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (face == nullptr) {
            faults << control->objectName() + QStringLiteral(": no interface");
            continue;
        }
        if (face->text(QAccessible::Name).trimmed().isEmpty()) {
            faults << control->objectName() + QStringLiteral(": no name");
        }
        if (face->text(QAccessible::Description).trimmed().isEmpty()) {
            faults << control->objectName() + QStringLiteral(": no description");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void AccessibilityTest::controlsAreNamedForWhatTheyDo_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Bt1") << "Form1"
                         << "Bt1"
                         << "Column 1, 6 free";
    QTest::newRow("Bt4") << "Form1"
                         << "Bt4"
                         << "Column 4, 6 free";
    QTest::newRow("ordi") << "Form1"
                          << "ordi"
                          << "Machine score";
    QTest::newRow("joueur") << "Form1"
                            << "joueur"
                            << "Player score";
    QTest::newRow("scorecli") << "Form1"
                              << "scorecli"
                              << "Trainer score";
    QTest::newRow("info") << "Form1"
                          << "info"
                          << "Status";
    QTest::newRow("level item") << "Form1"
                                << "BoxLevelItem3"
                                << "Hard";
    QTest::newRow("machine bar") << "Form2"
                                 << "cur_force_mac"
                                 << "Force";
    QTest::newRow("trainer bar") << "Form2"
                                 << "cur_force_cli"
                                 << "Force";
    QTest::newRow("contrast") << "Form3"
                              << "CheckContrast"
                              << "High contrast";
}

void AccessibilityTest::controlsAreNamedForWhatTheyDo() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Table table(true);
    auto* widget = table.Window(window)->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face != nullptr);
    QCOMPARE(face->text(QAccessible::Name), name);
}

void AccessibilityTest::statusChangesAreTold() {
    Table table(true);
    table.Show();
    auto* info = table.Child<QPlainTextEdit>(QStringLiteral("info"));
    SeenEvents().clear();
    SeenTexts().clear();
    SeenNotices().clear();
    // Qt drops events unless a screen reader's bridge is on, which no test
    // platform has: the board's events are caught where it sends them.
    const auto send = BoardAccessibility::send;
    BoardAccessibility::send = &Record;
    // The person's token, then the machine's answer: one sentence, told
    // once the event loop comes back.
    QTest::mouseClick(table.Child<QPushButton>(QStringLiteral("Bt4")), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    BoardAccessibility::send = send;

    // The status line shows the described text...
    QCOMPARE(info->toPlainText(), QString::fromUtf8("à toi de jouer"));
    int machine = -1;
    for (int c = 0; c < kColumns; ++c) {
        if (table.Cell(kRows - 1, c) == kMachineToken ||
            table.Cell(kRows - 2, c) == kMachineToken) {
            machine = c;
        }
    }
    QVERIFY(machine >= 0);
    const QString sentence =
        QStringLiteral("You played column 4. Machine played column %1. Your move.")
            .arg(machine + 1);
    // ...and a listener hears the whole move once, on the status bar.
    int told = 0;
    for (const auto& [object, type] : SeenEvents()) {
        told += object == info && type == QAccessible::TextUpdated ? 1 : 0;
    }
    QCOMPARE(told, 1);
    QCOMPARE(SeenTexts(), QStringList{sentence});
    // A screen reader speaks only what has the focus, or a notification
    // shown: the window's last child shows itself with the sentence.
    QCOMPARE(SeenNotices(), QStringList{sentence});
    QAccessibleInterface* frame = table.Face(table.window.get());
    QAccessibleInterface* notice = frame->child(frame->childCount() - 1);
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), sentence);
    QCOMPARE(frame->indexOfChild(notice), frame->childCount() - 1);
    QCOMPARE(notice->parent(), frame);
    QAccessibleInterface* face = table.Face(info);
    QVERIFY(face != nullptr && face->textInterface() != nullptr);
    QCOMPARE(face->role(), QAccessible::StatusBar);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Status"));
    QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()), sentence);
    QCOMPARE(face->childCount(), 0);
}

void AccessibilityTest::eachWindowHasTheRoleOfItsKind_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("role");
    QTest::newRow("main window") << QStringLiteral("Form1") << int(QAccessible::Window);
    QTest::newRow("settings dialog") << QStringLiteral("Form2") << int(QAccessible::Dialog);
    QTest::newRow("skins dialog") << QStringLiteral("Form3") << int(QAccessible::Dialog);
    QTest::newRow("about box") << QStringLiteral("AboutBox") << int(QAccessible::Dialog);
    QTest::newRow("help window") << QStringLiteral("HelpWindow") << int(QAccessible::Dialog);
}

void AccessibilityTest::partsOfAWindowAreNamedGroups_data() {
    everyControlHasANameAndADescription_data();
}

// A frame that only holds controls must not tell itself as a window (Qt's
// border role, which the bridge tells as a frame), and a group is named, so
// that a listener hears which part of the window a control is in.
void AccessibilityTest::partsOfAWindowAreNamedGroups() {
    QFETCH(QString, window);
    Table table(true);
    QWidget* top = table.Window(window);
    QVERIFY(top != nullptr);
    QStringList faults;
    int groups = 0;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        // Other windows (the help is the main window's) are rows of their own.
        if (widget->isWindow() || widget->window() != top) continue;
        QAccessibleInterface* face = table.Face(widget);
        if (face == nullptr) continue;
        const QString what = QString::fromLatin1(widget->metaObject()->className()) +
                             QLatin1Char(' ') + widget->objectName();
        if (face->role() == QAccessible::Border || face->role() == QAccessible::Window) {
            faults << what + QStringLiteral(": told as a window");
        }
        // A row of dialog buttons is a row, not a part that needs a name.
        if (face->role() == QAccessible::Grouping &&
            qobject_cast<QDialogButtonBox*>(widget) == nullptr) {
            ++groups;
            if (face->text(QAccessible::Name).trimmed().isEmpty()) {
                faults << what + QStringLiteral(": a group without a name");
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // The settings dialog's game column and its two sides.
    if (window == QLatin1String("Form2")) QCOMPARE(groups >= 3, true);
}

void AccessibilityTest::theSidesOfTheSettingsAreNamedByTheirHeadings_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::newRow("machine") << QStringLiteral("panel_mac") << QStringLiteral("Machine");
    QTest::newRow("trainer") << QStringLiteral("panel_cli") << QStringLiteral("coach");
}

void AccessibilityTest::theSidesOfTheSettingsAreNamedByTheirHeadings() {
    QFETCH(QString, panel);
    QFETCH(QString, name);
    Table table(true);
    auto* frame = table.Window(QStringLiteral("Form2"))->findChild<QWidget*>(panel);
    QVERIFY(frame != nullptr);
    QAccessibleInterface* face = table.Face(frame);
    QVERIFY(face != nullptr);
    QCOMPARE(int(face->role()), int(QAccessible::Grouping));
    QCOMPARE(face->text(QAccessible::Name), name);
}

void AccessibilityTest::eachWindowHasTheRoleOfItsKind() {
    QFETCH(QString, window);
    QFETCH(int, role);
    Table table(true);
    QAccessibleInterface* face = table.Face(table.Window(window));
    QVERIFY(face != nullptr);
    QCOMPARE(int(face->role()), role);
}

void AccessibilityTest::theMainWindowIsAFrameWhoseFirstChildIsTheBoard() {
    Table table(true);
    QAccessibleInterface* frame = table.Face(table.window.get());
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Tholex x4"));
    QAccessibleInterface* board = table.Board();
    QVERIFY(board != nullptr && board->tableInterface() != nullptr);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->parent(), frame);
    QCOMPARE(frame->indexOfChild(board), 0);
    QCOMPARE(board->tableInterface()->rowCount(), 6);
    QCOMPARE(board->tableInterface()->columnCount(), 7);
    QCOMPARE(board->childCount(), 42);
    // The widgets follow the board, each at its own index.
    auto* bt1 = table.Child<QPushButton>(QStringLiteral("Bt1"));
    const int index = frame->indexOfChild(table.Face(bt1));
    QVERIFY(index > 0);
    QCOMPARE(frame->child(index)->object(), bt1);
    // The table's rows follow the screen; its headers count as a listener
    // does, row 1 at the bottom.
    QCOMPARE(board->tableInterface()->rowDescription(0), QStringLiteral("row 6"));
    QCOMPARE(board->tableInterface()->rowDescription(5), QStringLiteral("row 1"));
    QCOMPARE(board->tableInterface()->columnDescription(0), QStringLiteral("column 1"));
    // A point of the board finds its cell.
    table.Show();
    const QPoint bottomLeft = table.window->mapToGlobal(QPoint(8 + 36, 8 + 5 * 72 + 36));
    QAccessibleInterface* hit = frame->childAt(bottomLeft.x(), bottomLeft.y());
    QCOMPARE(hit, board);
    QAccessibleInterface* cell = board->childAt(bottomLeft.x(), bottomLeft.y());
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("column 1, row 1: empty"));
}

void AccessibilityTest::everyCellSaysWhatLiesInIt() {
    Table table(true);
    table.Show();
    QTest::mouseClick(table.Child<QPushButton>(QStringLiteral("Bt4")), Qt::LeftButton);
    QTest::mouseClick(table.Child<QPushButton>(QStringLiteral("Bt4")), Qt::LeftButton);
    QAccessibleTableInterface* board = table.Board()->tableInterface();
    QCOMPARE(board->cellAt(5, 3)->text(QAccessible::Name),
             QStringLiteral("column 4, row 1: player"));
    QStringList faults;
    int tokens = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const char token = table.Cell(r, c);
            tokens += token != kEmpty ? 1 : 0;
            const QString what = token == kMachineToken  ? QStringLiteral("machine")
                                 : token == kPersonToken ? QStringLiteral("player")
                                                         : QStringLiteral("empty");
            const QString expected =
                QStringLiteral("column %1, row %2: %3").arg(c + 1).arg(kRows - r).arg(what);
            QAccessibleInterface* cell = board->cellAt(r, c);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            if (cell->text(QAccessible::Name) != expected || place == nullptr ||
                place->rowIndex() != r || place->columnIndex() != c ||
                table.Board()->indexOfChild(cell) != r * kColumns + c ||
                cell->role() != QAccessible::Cell) {
                faults
                    << QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(cell->text(QAccessible::Name));
            }
        }
    }
    QCOMPARE(tokens, 4);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void AccessibilityTest::aCellsActionDropsInItsColumn() {
    Table table(true);
    table.Show();
    QAccessibleInterface* cell = table.Board()->tableInterface()->cellAt(0, 1);
    QAccessibleActionInterface* action = cell->actionInterface();
    QVERIFY(action != nullptr);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    // The token falls to the bottom of the cell's column.
    QCOMPARE(table.Cell(kRows - 1, 1), kPersonToken);
    QCOMPARE(table.Board()->tableInterface()->cellAt(kRows - 1, 1)->text(QAccessible::Name),
             QStringLiteral("column 2, row 1: player"));
}

void AccessibilityTest::columnButtonsCountTheirFreeCells() {
    Table table(true);
    table.Show();
    for (const char* name : {"Bt3", "Bt3", "Bt5"}) {
        QTest::mouseClick(table.Child<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    QStringList faults;
    for (int c = 0; c < kColumns; ++c) {
        QAccessibleInterface* button =
            table.Face(table.Child<QPushButton>(QStringLiteral("Bt%1").arg(c + 1)));
        const QString expected = QStringLiteral("Column %1, %2 free").arg(c + 1).arg(table.Free(c));
        if (button->text(QAccessible::Name) != expected) {
            faults << button->text(QAccessible::Name) + QStringLiteral(" for ") + expected;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QVERIFY(table.Free(2) <= 4);
}

void AccessibilityTest::aFullColumnSaysSoAndKeepsItsLookAndState() {
    Table table(true);
    table.Show();
    auto* bt1 = table.Child<QPushButton>(QStringLiteral("Bt1"));
    auto* bt2 = table.Child<QPushButton>(QStringLiteral("Bt2"));
    // A column full of alternate tokens: no line, the game goes on.
    for (int r = 0; r < kRows; ++r) table.SetCell(r, 0, r % 2 == 0 ? kMachineToken : kPersonToken);
    table.Redraw();
    QAccessibleInterface* face = table.Face(bt1);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Column 1, full"));
    QCOMPARE(face->text(QAccessible::Description),
             QStringLiteral("Column 1 is full: no token can go there"));
    QCOMPARE(table.Face(bt2)->text(QAccessible::Description),
             QStringLiteral("Drops your token in column 2"));
    // The button looks and behaves as the other six do.
    QVERIFY(bt1->isEnabled());
    QVERIFY(!face->state().disabled);
    QCOMPARE(bt1->text(), QStringLiteral("1"));
    QCOMPARE(bt1->palette().color(QPalette::Button), bt2->palette().color(QPalette::Button));
    QCOMPARE(bt1->font(), bt2->font());
    // Pressing it changes nothing, and nothing is told.
    SeenTexts().clear();
    const auto send = BoardAccessibility::send;
    BoardAccessibility::send = &Record;
    const PositionRecord before = table.game.Match().State().Board;
    QTest::mouseClick(bt1, Qt::LeftButton);
    QCoreApplication::processEvents();
    BoardAccessibility::send = send;
    QVERIFY(table.game.Match().State().Board.cells == before.cells);
    QVERIFY(SeenTexts().isEmpty());
}

void AccessibilityTest::aWinNamesItsLine_data() {
    QTest::addColumn<char>("token");
    QTest::addColumn<QList<QPoint>>("cells");  // (column, row index) of the line
    QTest::addColumn<QString>("sentence");
    QTest::newRow("row") << kMachineToken << QList<QPoint>{{2, 4}, {3, 4}, {4, 4}, {5, 4}}
                         << "Machine wins: row 2, columns 3 to 6.";
    QTest::newRow("column") << kMachineToken << QList<QPoint>{{0, 2}, {0, 3}, {0, 4}, {0, 5}}
                            << "Machine wins: column 1, rows 1 to 4.";
    QTest::newRow("falling diagonal")
        << kMachineToken << QList<QPoint>{{0, 2}, {1, 3}, {2, 4}, {3, 5}}
        << "Machine wins: diagonal from column 1, row 4 to column 4, row 1.";
    QTest::newRow("rising diagonal")
        << kMachineToken << QList<QPoint>{{3, 2}, {4, 3}, {5, 4}, {6, 5}}
        << "Machine wins: diagonal from column 4, row 4 to column 7, row 1.";
    QTest::newRow("rising diagonal from the left")
        << kPersonToken << QList<QPoint>{{0, 5}, {1, 4}, {2, 3}, {3, 2}}
        << "You win: diagonal from column 1, row 1 to column 4, row 4.";
    QTest::newRow("your row") << kPersonToken << QList<QPoint>{{0, 5}, {1, 5}, {2, 5}, {3, 5}}
                              << "You win: row 1, columns 1 to 4.";
}

void AccessibilityTest::aWinNamesItsLine() {
    QFETCH(char, token);
    QFETCH(QList<QPoint>, cells);
    QFETCH(QString, sentence);
    Table table(true);
    table.Show();
    for (const QPoint& cell : cells) table.SetCell(cell.y(), cell.x(), token);
    GameTestPeer::State(table.game).LastWinner = token;
    table.Redraw();
    SeenTexts().clear();
    const auto send = BoardAccessibility::send;
    BoardAccessibility::send = &Record;
    // "machine plays" on a won game announces the winner again.
    QTest::mouseClick(table.Child<QPushButton>(QStringLiteral("Button2")), Qt::LeftButton);
    QCoreApplication::processEvents();
    BoardAccessibility::send = send;
    QCOMPARE(SeenTexts(), QStringList{sentence});
}

void AccessibilityTest::aNewGameAHintAndATakeBackAreTold() {
    Table table(true);
    table.Show();
    QTest::mouseClick(table.Child<QPushButton>(QStringLiteral("Bt2")), Qt::LeftButton);
    QCoreApplication::processEvents();
    SeenTexts().clear();
    SeenNotices().clear();
    const auto send = BoardAccessibility::send;
    BoardAccessibility::send = &Record;
    // The first move taken back leaves an empty board: still a take-back.
    QTest::keyClick(table.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QTest::mouseClick(table.Child<QPushButton>(QStringLiteral("Bt6")), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseClick(table.Child<QPushButton>(QStringLiteral("BtRAZ")), Qt::LeftButton);
    QCoreApplication::processEvents();
    const std::optional<int> hint = table.game.Match().ShowHint();
    QCoreApplication::processEvents();
    BoardAccessibility::send = send;
    QVERIFY(hint.has_value());
    QCOMPARE(SeenTexts().size(), 4);
    QCOMPARE(SeenTexts()[0], QStringLiteral("Moves taken back. Your move."));
    QVERIFY2(
        SeenTexts()[1].startsWith(QStringLiteral("You played column 6. Machine played column ")),
        qPrintable(SeenTexts()[1]));
    QCOMPARE(SeenTexts()[2], QStringLiteral("New game. Your move."));
    // The empty board is in the book: the hint is a proved column.
    QVERIFY(table.game.Match().HintProved());
    QCOMPARE(SeenTexts()[3], QStringLiteral("Hint: column %1 (proved).").arg(*hint + 1));
    QCOMPARE(SeenNotices(), SeenTexts());
    for (int c = 0; c < kColumns; ++c) {
        QCOMPARE(table.Face(table.Child<QPushButton>(QStringLiteral("Bt%1").arg(c + 1)))
                     ->text(QAccessible::Name),
                 QStringLiteral("Column %1, 6 free").arg(c + 1));
    }
}

void AccessibilityTest::theHelpAndTheBoardMenuReadAsTheyLook() {
    Table table(true);
    table.Show();
    // The help: its text as shown, without the document's private marks of
    // its frames, and a caret that follows the cursor.
    auto* text = table.Window(QStringLiteral("HelpWindow"))->findChild<QTextBrowser*>();
    QVERIFY(text != nullptr);
    QAccessibleTextInterface* read = table.Face(text)->textInterface();
    QVERIFY(read != nullptr);
    const QString whole = read->text(0, read->characterCount());
    QVERIFY(!whole.contains(QChar(0xfdd0)) && !whole.contains(QChar(0xfdd1)));
    QVERIFY(whole.contains(QStringLiteral("Ctrl+Z")));
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    const int keys = static_cast<int>(whole.indexOf(QStringLiteral("Ctrl+Z")));
    read->setCursorPosition(keys);
    QCOMPARE(text->textCursor().position(), keys);
    QCOMPARE(read->cursorPosition(), keys);
    QCOMPARE(read->text(keys, keys + 6), QStringLiteral("Ctrl+Z"));

    // The board's menu, opened by a key: in the window's tree, its first
    // command lit, each item named by its command with its key as shortcut.
    QStringList items;
    bool inTree = false;
    QTimer::singleShot(400, [&] {
        auto* menu = table.window->findChild<QMenu*>(QStringLiteral("BoardMenu"));
        if (menu == nullptr) return;
        QAccessibleInterface* frame = table.Face(table.window.get());
        inTree = frame->child(frame->childCount() - 1) == table.Face(menu);
        QVERIFY(menu->activeAction() != nullptr && menu->activeAction()->isEnabled());
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            QAccessibleInterface* item = table.Face(action);
            const QStringList bindings = item->actionInterface()->keyBindingsForAction(
                QAccessibleActionInterface::pressAction());
            items << item->text(QAccessible::Name) + QLatin1Char('|') +
                         bindings.value(2, QStringLiteral("-"));
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(200, 200),
                            table.window->mapToGlobal(QPoint(200, 200)));
    QApplication::sendEvent(table.window.get(), &event);
    QVERIFY(inTree);
    QCOMPARE(items, (QStringList{"Drop a token in the lit column|Space", "Hint|H",
                                 "Take back|Ctrl+Z", "New game|Enter", "Review the game|-",
                                 "Help|F1", "Skins|F2", "A propos|F3"}));
}

void AccessibilityTest::theFirstSentenceWaitsForTheWindowToBeActive() {
    SeenTexts().clear();
    // The first sentence (after the machine's opening move, if it opens) is
    // made with the window, before a screen reader listens to it: its
    // notice waits for the window to become active.
    SeenNotices().clear();
    const auto send = BoardAccessibility::send;
    BoardAccessibility::send = &Record;
    Table table(true);
    QCoreApplication::processEvents();
    QVERIFY(!SeenTexts().isEmpty());
    QVERIFY(SeenNotices().isEmpty());
    table.window->show();
    table.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table.window.get()));
    QCoreApplication::processEvents();
    // Once, as the window becomes active; not at later activations.
    table.window->activateWindow();
    QCoreApplication::processEvents();
    BoardAccessibility::send = send;
    QCOMPARE(SeenNotices(), QStringList{QStringLiteral("Your move.")});
}

void AccessibilityTest::theSettingsOpenOnTheCheckedChoiceAndReadTheFileNames() {
    Table table;  // the beginner's preset: chance decides who starts
    QWidget* settings = table.Window(QStringLiteral("Form2"));
    auto* checked = settings->findChild<QRadioButton*>(QStringLiteral("RadioGroup1_2"));
    QVERIFY(checked->isChecked());
    settings->show();
    settings->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(settings));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(checked));
    // The label of a file's name has a text interface with the whole name.
    auto* file = settings->findChild<QLabel*>(QStringLiteral("fichier_exp_mac"));
    QVERIFY(file != nullptr && !file->text().isEmpty());
    QAccessibleTextInterface* text = table.Face(file)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), file->text());
    QCOMPARE(table.Face(file)->text(QAccessible::Name), QStringLiteral("Machine experience file"));
}

void AccessibilityTest::readOnlyFieldsAreReadOnly_data() {
    QTest::addColumn<QString>("field");
    for (const char* name : {"ordi", "joueur", "scorecli", "vecu", "vecu2"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void AccessibilityTest::readOnlyFieldsAreReadOnly() {
    QFETCH(QString, field);
    Table table(true);
    auto* edit = table.Child<QLineEdit>(field);
    QVERIFY(edit != nullptr && edit->isReadOnly());
    QAccessibleInterface* face = table.Face(edit);
    QVERIFY(face != nullptr);
    QVERIFY(face->state().readOnly);
    QVERIFY(!face->state().editable);
    QVERIFY(face->editableTextInterface() == nullptr);
    QVERIFY(face->textInterface() != nullptr);
    QCOMPARE(face->textInterface()->text(0, -1), edit->text());
    QCOMPARE(face->text(QAccessible::Value), edit->text());
}

void AccessibilityTest::barsReportTheValueTheirBoxShows_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("force at its lowest place") << "cur_force_mac"
                                               << "v_force_mac" << 7 << 1 << 1 << 7;
    QTest::newRow("force at its top") << "cur_force_cli"
                                      << "v_force_cli" << 1 << 7 << 1 << 7;
    QTest::newRow("force in between") << "cur_force_mac"
                                      << "v_force_mac" << 5 << 3 << 1 << 7;
    QTest::newRow("threshold in tens") << "cur_echec_mac"
                                       << "v_echec_mac" << 3 << 30 << 0 << 100;
    QTest::newRow("retries") << "cur_tent_cli"
                             << "v_tent_cli" << 4 << 4 << 0 << 10;
    QTest::newRow("improvisation") << "cur_bridexp_mac"
                                   << "v_bridexp_mac" << 6 << 6 << 0 << 10;
}

void AccessibilityTest::barsReportTheValueTheirBoxShows() {
    QFETCH(QString, bar);
    QFETCH(QString, box);
    QFETCH(int, position);
    QFETCH(int, shown);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    Table table(true);
    auto* slider = table.others.settings->findChild<QSlider*>(bar);
    auto* edit = table.others.settings->findChild<QLineEdit*>(box);
    QVERIFY(slider != nullptr && edit != nullptr);
    slider->setValue(position);
    QCOMPARE(edit->text(), QString::number(shown));
    QAccessibleInterface* face = table.Face(slider);
    QVERIFY(face != nullptr && face->valueInterface() != nullptr);
    QCOMPARE(face->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = face->valueInterface();
    QCOMPARE(value->currentValue().toInt(), shown);
    QCOMPARE(face->text(QAccessible::Value), QString::number(shown));
    QCOMPARE(value->minimumValue().toInt(), minimum);
    QCOMPARE(value->maximumValue().toInt(), maximum);
    // A screen reader that sets the value sets what the box shows.
    value->setCurrentValue(minimum);
    QCOMPARE(edit->text(), QString::number(minimum));
    QCOMPARE(value->currentValue().toInt(), minimum);
    value->setCurrentValue(maximum);
    QCOMPARE(edit->text(), QString::number(maximum));
}

void AccessibilityTest::highContrastIsKeptAcrossLevelsAndRuns() {
    PlayFolder folder;
    const std::string look = folder.File("skinz/" THOLEX_CONTRAST_FOLDER "/");
    FakePrompts prompts;
    DesktopLinkOpener links;
    {
        Game game;
        MainWindow window(game, prompts, [] {});
        const OtherWindows others = CreateOtherWindows(game, prompts, links, window);
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ButtonSkin")),
                          Qt::LeftButton);
        auto* box = others.skins->findChild<QCheckBox*>(QStringLiteral("CheckContrast"));
        QVERIFY(box != nullptr && box->isVisible() && !box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QVERIFY(box->isChecked());
        QCOMPARE(game.Config().MachineTokenPicture, look + "jetonj.bmp");
        QCOMPARE(game.Config().GridPicture, look + "trame.bmp");
        // The board is drawn with the look's token at once.
        QVERIFY(game.Config().HighContrast.value_or(false));

        // A level change keeps the look, and takes the level's preset.
        QTest::mouseClick(window.findChild<QRadioButton*>(QStringLiteral("BoxLevelItem3")),
                          Qt::LeftButton, {}, QPoint(4, 7));
        QCOMPARE(game.Config().LevelIndex, 3);
        QCOMPARE(game.Config().PlayerTokenPicture, look + "jetonr.bmp");
        QCOMPARE(game.Config().FlashPicture, look + "flash.bmp");
        QCOMPARE(game.Config().ConfigFile, folder.File("skinz/difficile/tholex.ini"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    }
    QVERIFY(Contents(folder.File("tholex.ini")).find("contraste=1") != std::string::npos);
    {
        // The next run comes up with the look, and unticking it brings the
        // level's own pictures back.
        Game game;
        MainWindow window(game, prompts, [] {});
        const OtherWindows others = CreateOtherWindows(game, prompts, links, window);
        QVERIFY(game.Config().HighContrast.value_or(false));
        QCOMPARE(game.Config().MachineTokenPicture, look + "jetonj.bmp");
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ButtonSkin")),
                          Qt::LeftButton);
        auto* box = others.skins->findChild<QCheckBox*>(QStringLiteral("CheckContrast"));
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QCOMPARE(game.Config().MachineTokenPicture, folder.File("skinz/difficile/jetonj.bmp"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    }
    QVERIFY(Contents(folder.File("tholex.ini")).find("contraste=0") != std::string::npos);
    QVERIFY(prompts.messages.isEmpty());
}

void AccessibilityTest::withoutTheChoiceTheFilesStayAsTheyWere() {
    PlayFolder folder;
    const std::string shipped = Contents(folder.File("skinz/debutant/tholex.ini"));
    FakePrompts prompts;
    {
        Game game;
        MainWindow window(game, prompts, [] {});
        QVERIFY(!game.Config().HighContrast.value_or(false));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    }
    // The global file holds its two keys and nothing else.
    QCOMPARE(
        Contents(folder.File("tholex.ini")),
        "[global]\nfichier_config=" + folder.File("skinz/debutant/tholex.ini") + "\nniveau=0\n");
    const std::string preset = Contents(folder.File("skinz/debutant/tholex.ini"));
    QVERIFY(preset.find("jeton_joueur=" + folder.File("skinz/debutant/jetonr.bmp")) !=
            std::string::npos);
    QVERIFY(preset.find(THOLEX_CONTRAST_FOLDER) == std::string::npos);
    (void)shipped;
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

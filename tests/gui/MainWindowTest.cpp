// The main window driven for real: clicks, keys and the window system's
// events go to the widgets, the table answers, and the drawing is checked
// on the window's own pixels.

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "GameTestPeer.h"
#include "GameWindows.h"
#include "GuiFixture.h"
#include "LayoutChecks.h"
#include "app/MainWindow.h"
#include "app/Windows.h"
#include "game/Game.h"
#include "platform/LinkOpener.h"
#include "platform/UserPrompts.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

// The part of the board that no control covers: below the column markers
// and above the column buttons.
const QRect kGridStrip(8, 31, 504, 40);
const QRect kAboveButtons(0, 0, 634, 432);

// The play folder, the game and its window, with a fake for every prompt.
struct Table : GameWindows {
    template <typename T>
    T* Child(const char* name) {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) qWarning("no control %s", name);
        return child;
    }
    QPushButton* Button(const char* name) { return Child<QPushButton>(name); }
    QString Info() { return Child<QPlainTextEdit>("info")->toPlainText(); }
    QImage Grab() { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    char Cell(int row, int column) const {
        return game.Match().State().Board.cells[CellIndex(row, column)];
    }
    void SetCell(int row, int column, char token) {
        GameTestPeer::State(game).Board.cells[CellIndex(row, column)] = token;
    }
    int Count(char token) const {
        int n = 0;
        for (int i = 0; i < kCells; ++i) n += game.Match().State().Board.cells[i] == token;
        return n;
    }
    QString Picture(const char* level, const char* file) const {
        return folder.QFile(std::string("skinz/") + level + "/" + file);
    }
    QList<int> VisibleMarkers() {
        QList<int> visible;
        for (int i = 1; i <= 7; ++i) {
            if (Child<QLabel>(QStringLiteral("Image%1").arg(i).toLatin1().constData())
                    ->isVisibleTo(window.get())) {
                visible << i;
            }
        }
        return visible;
    }
};

// The file names written in the watched folders, in the order they were
// completed; the writers replace a file by renaming a finished temporary.
class WriteLog {
  public:
    explicit WriteLog(const std::vector<std::pair<std::string, std::string>>& folders) {
        fd_ = inotify_init1(IN_NONBLOCK);
        for (const auto& [path, prefix] : folders) {
            const int wd = inotify_add_watch(fd_, path.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
            prefixes_[wd] = prefix;
        }
    }
    ~WriteLog() { close(fd_); }

    // The completed files, repeated writes of one file in a row counted once.
    QStringList Files() {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const QString name = QString::fromLocal8Bit(event->len ? event->name : "");
                const bool temporary =
                    name.contains(QLatin1Char('.')) && !name.endsWith(QLatin1String(".npm")) &&
                    !name.endsWith(QLatin1String(".npc")) && !name.endsWith(QLatin1String(".ini"));
                if (!temporary && !name.isEmpty()) {
                    const QString file = QString::fromStdString(prefixes_[event->wd]) + name;
                    if (files_.isEmpty() || files_.back() != file) files_ << file;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return files_;
    }

  private:
    int fd_;
    std::map<int, std::string> prefixes_;
    QStringList files_;
};

// A full board without any line, every column but column 3 filled: tokens
// alternate every column and every two rows.
void FillAllButColumnThree(Table& table) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (column == 3) continue;
            table.SetCell(row, column, (row / 2 + column) % 2 == 0 ? kMachineToken : kPersonToken);
        }
    }
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void desktopQuestionsAskOnceAndDefaultToNo();
    void firstStartReachesAPlayableGame();
    void layoutOfTheControls();
    void controlsFitTheirPlaces();
    void machineTokenIsOnTheBoardBeforeTheWindowIsShown();
    void columnClickDrawsTheTokenAndMovesTheMarker();
    void bottomRowWinFlashesUntilTheWindowIsExposed();
    void endingTheRunSavesOnceInOrder_data();
    void endingTheRunSavesOnceInOrder();
    void failedConfigurationSaveIsShownAndTheProgramEnds();
    void missingGridIsReportedOnceAndTokensAreDrawn();
    void openingADialogLeavesAutoplay_data();
    void openingADialogLeavesAutoplay();
    void aboutShowsTheAboutBoxOnly();
    void keysPressTheColumnButtons_data();
    void keysPressTheColumnButtons();
    void keysDoNothingWhileTheColumnsAreDisabled();
    void enterPressesResetGame();
    void checkBoxesAndLevelForwardClicksAndShowProgramChanges();
};

void MainWindowTest::firstStartReachesAPlayableGame() {
    Table table;
    table.Start();
    QCOMPARE(table.window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(table.window->windowTitle(), QStringLiteral("Tholex x4"));
    for (const char* score : {"ordi", "joueur", "scorecli"}) {
        QCOMPARE(table.Child<QLineEdit>(score)->text(), QStringLiteral("0"));
    }
    QCOMPARE(table.Child<QLineEdit>("vecu")->text(), QStringLiteral("0"));
    QVERIFY(table.Child<QRadioButton>("BoxLevelItem0")->isChecked());
    QVERIFY(table.prompts.messages.isEmpty());
    // The level's pictures are drawn: the grid of "debutant" at (8, 8).
    QCOMPARE(
        PictureMismatches(table.Grab(), table.Picture("debutant", "trame.bmp"), {8, 8}, kGridStrip),
        0);

    // Whoever started, the person can play and the machine answers.
    const int machineTokens = table.Count(kMachineToken);
    QCOMPARE(table.Info(), machineTokens == 0 ? QString() : QString::fromUtf8("à toi de jouer"));
    QVERIFY(table.Button("Bt1")->isEnabled());
    QTest::mouseClick(table.Button("Bt1"), Qt::LeftButton);
    QCOMPARE(table.Count(kPersonToken), 1);
    QCOMPARE(table.Count(kMachineToken), machineTokens + 1);
    QCOMPARE(table.Info(), QString::fromUtf8("à toi de jouer"));
}

void MainWindowTest::layoutOfTheControls() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Create();
    QCOMPARE(table.window->size(), QSize(634, 466));
    QCOMPARE(table.window->minimumSize(), table.window->maximumSize());
    struct Place {
        const char* name;
        QRect rect;
        const char* caption;
    };
    const Place places[] = {
        {"Bt1", {8, 432, 64, 25}, "1"},
        {"Bt7", {440, 432, 64, 25}, "7"},
        {"Button1", {552, 448, 75, 17}, "&Quit"},
        {"BtRAZ", {552, 428, 75, 18}, "&Reset game"},
        {"Button2", {552, 388, 75, 18}, "&machine plays"},
        {"Button3", {552, 368, 75, 18}, "su&ggestion"},
        {"ButtonReglage", {552, 408, 75, 18}, "&Setup"},
        {"ButtonSkin", {552, 348, 75, 18}, "Skins"},
        {"Button4", {552, 5, 75, 17}, "A propos"},
        {"razscore", {549, 136, 75, 18}, "Reset sc&ores "},
    };
    for (const Place& place : places) {
        QPushButton* button = table.Button(place.name);
        QVERIFY2(button != nullptr, place.name);
        QCOMPARE(button->geometry(), place.rect);
        QCOMPARE(button->text(), QString::fromLatin1(place.caption));
    }
    QVERIFY(table.Button("BtRAZ")->isDefault());
    QCOMPARE(table.Child<QCheckBox>("autoformation")->geometry(), QRect(554, 38, 61, 23));
    QCOMPARE(table.Child<QCheckBox>("autoraz")->geometry(), QRect(554, 25, 65, 17));
    QCOMPARE(table.Child<QWidget>("BoxLevel")->geometry(), QRect(552, 256, 73, 89));
    QCOMPARE(table.Child<QWidget>("info")->geometry(), QRect(552, 155, 73, 22));
    QCOMPARE(table.Child<QWidget>("Image5")->geometry(), QRect(319, 7, 37, 23));
    QCOMPARE(table.Child<QLineEdit>("joueur")->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(table.Child<QPushButton>("Bt1")->palette().color(QPalette::ButtonText),
             QColor(255, 0, 0));
    QVERIFY(!table.Child<QCheckBox>("autoformation")->isChecked());
    QVERIFY(table.VisibleMarkers().isEmpty());
}

// Whatever the rectangles: every control inside the window, none covering
// another, every caption readable at its font. One column marker is shown
// at a time; it is checked while shown.
void MainWindowTest::controlsFitTheirPlaces() {
    Table table;
    table.Start();
    // The two boxes' given rectangles share four rows, and "autoreset game"
    // is longer than its box can be without leaving the window.
    GivenPlaces described;
    described.sharing = {{QStringLiteral("autoraz"), QStringLiteral("autoformation")}};
    described.narrowerThanCaption = {QStringLiteral("autoraz")};
    QStringList faults = LayoutFaults(*table.window, described);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    QVERIFY(!table.VisibleMarkers().isEmpty());
    faults = LayoutFaults(*table.window, described);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void MainWindowTest::machineTokenIsOnTheBoardBeforeTheWindowIsShown() {
    Table table;
    // "never": the machine plays first in every game.
    table.folder.SetPresetValue("debutant", "cas_gagnant", "1");
    table.Create();
    QCOMPARE(table.Count(kMachineToken), 1);
    int column = 0;
    while (table.Cell(5, column) != kMachineToken) ++column;
    const QString machine = table.Picture("debutant", "jetonj.bmp");
    // Already drawn into the window's surface before it is shown ...
    QVERIFY(!table.window->isVisible());
    QCOMPARE(PictureMismatches(table.window->BoardSurface(), machine, CellTopLeft(5, column)), 0);
    QCOMPARE(table.VisibleMarkers(), QList<int>{column + 1});
    // ... and still there once the window is shown and painted.
    table.Show();
    QCOMPARE(PictureMismatches(table.Grab(), machine, CellTopLeft(5, column), kAboveButtons), 0);
    QCOMPARE(table.Info(), QString::fromUtf8("à toi de jouer"));
}

void MainWindowTest::columnClickDrawsTheTokenAndMovesTheMarker() {
    Table table;
    // "always": the person plays first.
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    table.game.Match().NewGame();
    FillAllButColumnThree(table);
    // Only column 3 has room, so the machine's answer lands above the
    // person's token and the marker stays over column 3.
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    QCOMPARE(table.Cell(5, 3), kPersonToken);
    QCOMPARE(table.Cell(4, 3), kMachineToken);
    const QImage shot = table.Grab();
    QCOMPARE(CellTopLeft(5, 3), QPoint(224, 368));
    QCOMPARE(
        PictureMismatches(shot, table.Picture("debutant", "jetonr.bmp"), {224, 368}, kAboveButtons),
        0);
    QCOMPARE(PictureMismatches(shot, table.Picture("debutant", "jetonj.bmp"), {224, 296}), 0);
    QCOMPARE(table.VisibleMarkers(), QList<int>{4});
    // The marker is seen over its column and nowhere else: a body pixel of
    // the picture, 13 pixels right and 5 down from each control's corner.
    static constexpr int kMarkerLefts[7] = {31, 101, 174, 246, 319, 392, 462};
    for (int i = 0; i < 7; ++i) {
        const bool green = shot.pixel(kMarkerLefts[i] + 13, 7 + 5) == qRgb(99, 227, 99);
        QCOMPARE(green, i == 3);
    }
}

void MainWindowTest::bottomRowWinFlashesUntilTheWindowIsExposed() {
    Table table;
    // "always": the person plays first.
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    table.game.Match().NewGame();
    for (int column = 0; column < 3; ++column) table.SetCell(5, column, kPersonToken);
    QTest::mouseClick(table.Button("Bt4"), Qt::LeftButton);
    QCOMPARE(table.Info(), QString::fromUtf8("tu as gagné!"));
    QCOMPARE(table.Child<QLineEdit>("joueur")->text(), QStringLiteral("1"));
    QVERIFY(!table.Button("Bt1")->isEnabled());

    const QString flash = table.Picture("debutant", "flash.bmp");
    const QString player = table.Picture("debutant", "jetonr.bmp");
    for (int x : {8, 80, 152, 224}) {
        QCOMPARE(PictureMismatches(table.Grab(), flash, {x, 368}, kAboveButtons), 0);
    }
    // Controls that change state repaint themselves, not the board.
    QTest::mouseClick(table.Button("razscore"), Qt::LeftButton);
    table.window->repaint();
    QCOMPARE(PictureMismatches(table.Grab(), flash, {8, 368}, kAboveButtons), 0);

    // The window system asks for the window again: grid and tokens only.
    QExposeEvent expose(QRegion(table.window->rect()));
    QCoreApplication::sendEvent(table.window->windowHandle(), &expose);
    QCoreApplication::processEvents();
    for (int x : {8, 80, 152, 224}) {
        QCOMPARE(PictureMismatches(table.Grab(), player, {x, 368}, kAboveButtons), 0);
    }
}

void MainWindowTest::endingTheRunSavesOnceInOrder_data() {
    QTest::addColumn<bool>("quit");
    QTest::newRow("&Quit") << true;
    QTest::newRow("closing the window") << false;
}

void MainWindowTest::endingTheRunSavesOnceInOrder() {
    QFETCH(bool, quit);
    Table table;
    table.Start();
    WriteLog log({{table.folder.File(""), ""}, {table.folder.File("skinz/debutant"), "debutant/"}});
    if (quit) {
        QTest::mouseClick(table.Button("Button1"), Qt::LeftButton);
    } else {
        QVERIFY(table.window->close());
    }
    QCOMPARE(table.endRequests, 1);
    // A later close (or a click) finds the run over and writes nothing more.
    table.window->close();
    QTest::mouseClick(table.Button("Button1"), Qt::LeftButton);
    QCOMPARE(table.endRequests, 1);
    const QStringList expected = {"new.npm", "new.npc", "tholex.ini", "debutant/tholex.ini"};
    QCOMPARE(log.Files(), expected);
    QVERIFY(table.prompts.messages.isEmpty());
}

void MainWindowTest::failedConfigurationSaveIsShownAndTheProgramEnds() {
    Table table;
    // A folder where the level's preset file should be: nothing can be
    // written there.
    std::filesystem::remove(table.folder.File("skinz/debutant/tholex.ini"));
    std::filesystem::create_directory(table.folder.File("skinz/debutant/tholex.ini"));
    table.Start();
    QTest::mouseClick(table.Button("Button1"), Qt::LeftButton);
    QCOMPARE(table.endRequests, 1);
    QCOMPARE(table.prompts.messages.size(), 1);
    QVERIFY2(table.prompts.messages.front().contains(QStringLiteral("skinz/debutant/tholex.ini")),
             qPrintable(table.prompts.messages.front()));
    QVERIFY(std::filesystem::exists(table.folder.File("new.npm")));
}

void MainWindowTest::missingGridIsReportedOnceAndTokensAreDrawn() {
    Table table;
    table.folder.SetPresetValue("debutant", "cas_gagnant", "1");
    const std::string grid = table.folder.File("skinz/debutant/trame.bmp");
    std::filesystem::remove(grid);
    table.Start();
    // The box names the file after the message.
    const QString message = QString::fromLatin1(kPictureFailureMessage) + QLatin1Char('\n') +
                            QString::fromStdString(grid);
    QCOMPARE(table.prompts.messages, QStringList{message});

    // The game goes on and its tokens are drawn.
    QTest::mouseClick(table.Button("Bt1"), Qt::LeftButton);
    QCOMPARE(table.Count(kPersonToken), 1);
    int column = 0;
    while (table.Cell(5, column) != kMachineToken && column < 6) ++column;
    const QImage shot = table.Grab();
    if (table.Cell(5, 0) == kPersonToken) {
        QCOMPARE(PictureMismatches(shot, table.Picture("debutant", "jetonr.bmp"), {8, 368},
                                   kAboveButtons),
                 0);
    }

    // Repaints and new games draw the grid again; the same missing file is
    // not reported again.
    QExposeEvent expose(QRegion(table.window->rect()));
    QCoreApplication::sendEvent(table.window->windowHandle(), &expose);
    QTest::mouseClick(table.Button("BtRAZ"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(table.prompts.messages.size(), 1);

    // Another file at the path, still no BMP, is news.
    std::ofstream(grid) << "not a picture";
    QTest::mouseClick(table.Button("BtRAZ"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(table.prompts.messages.size(), 2);

    // Once it draws again, a later loss is reported again.
    std::filesystem::copy_file(std::string(THOLEX_SKINS_DIR) + "/debutant/trame.bmp", grid,
                               std::filesystem::copy_options::overwrite_existing);
    QTest::mouseClick(table.Button("BtRAZ"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(table.prompts.messages.size(), 2);
    std::filesystem::remove(grid);
    QTest::mouseClick(table.Button("BtRAZ"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(table.prompts.messages.size(), 3);
}

void MainWindowTest::openingADialogLeavesAutoplay_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("&Setup") << "ButtonReglage"
                            << "Reglages";
    QTest::newRow("Skins") << "ButtonSkin"
                           << "Skins";
}

void MainWindowTest::openingADialogLeavesAutoplay() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    Table table;
    // "always": the person plays first.
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    auto* autoraz = table.Child<QCheckBox>("autoraz");
    auto* autoplay = table.Child<QCheckBox>("autoformation");
    QTest::mouseClick(autoraz, Qt::LeftButton, {}, QPoint(6, autoraz->height() / 2));
    QTest::mouseClick(autoplay, Qt::LeftButton, {}, QPoint(6, autoplay->height() / 2));
    QVERIFY(autoraz->isChecked() && autoplay->isChecked());
    auto* timer1 = table.window->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = table.window->findChild<QTimer*>(QStringLiteral("Timer2"));
    auto* timer3 = table.window->findChild<QTimer*>(QStringLiteral("Timer3"));
    QVERIFY(timer1->isActive() && timer2->isActive() && timer3->isActive());
    QCOMPARE(timer1->interval(), 250);
    QCOMPARE(timer2->interval(), 500);
    QCOMPARE(timer3->interval(), 750);
    // Let autoplay make a few moves.
    QTRY_VERIFY_WITH_TIMEOUT(table.Count(kPersonToken) >= 1, 3000);
    QVERIFY(!std::filesystem::exists(table.folder.File("new.npm")));

    QTest::mouseClick(table.Button(button.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(!autoraz->isChecked());
    QVERIFY(!autoplay->isChecked());
    QVERIFY(!timer1->isActive() && !timer2->isActive() && !timer3->isActive());
    QVERIFY(std::filesystem::exists(table.folder.File("new.npm")));
    QVERIFY(std::filesystem::exists(table.folder.File("new.npc")));
    // A new game at once, with the person to play first.
    QCOMPARE(table.Count(kPersonToken) + table.Count(kMachineToken), 0);
    QVERIFY(table.Button("Bt1")->isEnabled());
    bool shown = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == caption) shown = true;
    }
    QVERIFY(shown);
    // The main window stays usable while the dialog is open.
    QTest::mouseClick(table.Button("Bt2"), Qt::LeftButton);
    QCOMPARE(table.Count(kPersonToken), 1);
}

void MainWindowTest::aboutShowsTheAboutBoxOnly() {
    Table table;
    table.Start();
    const PositionRecord before = table.game.Match().State().Board;
    QTest::mouseClick(table.Button("Button4"), Qt::LeftButton);
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != table.window.get()) shown << window->windowTitle();
    }
    QCOMPARE(shown, QStringList{QStringLiteral("A propos de ce logiciel")});
    QVERIFY(before.cells == table.game.Match().State().Board.cells);
}

void MainWindowTest::keysPressTheColumnButtons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("column");
    for (int i = 0; i < 7; ++i) {
        QTest::addRow("key %d", i + 1) << int(Qt::Key_1 + i) << Qt::KeyboardModifiers() << i;
    }
    QTest::newRow("keypad 4") << int(Qt::Key_4) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 3;
}

void MainWindowTest::keysPressTheColumnButtons() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, column);
    Table table;
    // "always": the person plays first.
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    table.game.Match().NewGame();
    QTest::keyClick(table.window.get(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(table.Cell(5, column), kPersonToken);
    QCOMPARE(table.Count(kPersonToken), 1);
}

void MainWindowTest::keysDoNothingWhileTheColumnsAreDisabled() {
    Table table;
    // "always": the person plays first.
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    table.game.Match().NewGame();
    for (int column = 0; column < 3; ++column) table.SetCell(5, column, kPersonToken);
    QTest::keyClick(table.window.get(), Qt::Key_4);
    QCOMPARE(table.Info(), QString::fromUtf8("tu as gagné!"));
    QTest::keyClick(table.window.get(), Qt::Key_5);
    QCOMPARE(table.Cell(5, 4), kEmpty);
    QCOMPARE(table.Info(), QString::fromUtf8("tu as gagné!"));
}

void MainWindowTest::enterPressesResetGame() {
    Table table;
    // "always": the person plays first.
    table.folder.SetPresetValue("debutant", "cas_gagnant", "0");
    table.Start();
    table.game.Match().NewGame();
    QTest::mouseClick(table.Button("Bt2"), Qt::LeftButton);
    QVERIFY(table.Count(kPersonToken) + table.Count(kMachineToken) > 0);
    table.Child<QCheckBox>("autoraz")->setFocus();
    QTest::keyClick(table.window.get(), Qt::Key_Return);
    QCOMPARE(table.Count(kPersonToken) + table.Count(kMachineToken), 0);
    // Alt and the underlined letter press a button too.
    QTest::keyClick(table.window.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(table.Count(kMachineToken), 1);  // a mnemonic animates the click
}

void MainWindowTest::checkBoxesAndLevelForwardClicksAndShowProgramChanges() {
    Table table;
    table.Start();
    auto* autoraz = table.Child<QCheckBox>("autoraz");
    auto* timer3 = table.window->findChild<QTimer*>(QStringLiteral("Timer3"));
    QVERIFY(!timer3->isActive());
    QTest::mouseClick(autoraz, Qt::LeftButton, {}, QPoint(6, autoraz->height() / 2));
    QVERIFY(table.game.Controls().Checked(CheckBox::Autoraz));
    QVERIFY(timer3->isActive());
    // A change made by the table shows on the box and runs the handler once,
    // in the table.
    table.game.SetChecked(CheckBox::Autoraz, false);
    QVERIFY(!autoraz->isChecked());
    QVERIFY(!timer3->isActive());

    auto* hard = table.Child<QRadioButton>("BoxLevelItem3");
    QTest::mouseClick(hard, Qt::LeftButton, {}, QPoint(6, hard->height() / 2));
    QCOMPARE(table.game.Config().LevelIndex, 3);
    QVERIFY(table.game.Config().GridPicture.find("difficile") != std::string::npos);
    QCOMPARE(PictureMismatches(table.Grab(), table.Picture("difficile", "trame.bmp"), {8, 8},
                               kGridStrip),
             0);
    // The box holds one item per level of the level table, and the table's
    // selection of any of them shows, the last one's too.
    const auto item = [&table](int index) {
        return table.window->findChild<QRadioButton*>(QStringLiteral("BoxLevelItem%1").arg(index));
    };
    QVERIFY(item(kLevelCount) == nullptr);
    for (int i = kLevelCount - 1; i >= 0; --i) {
        table.game.SelectLevelItem(i);
        QVERIFY2(item(i) != nullptr && item(i)->isChecked(), qPrintable(QString::number(i)));
    }
    table.game.SelectLevelItem(-3);
    for (int i = 0; i < kLevelCount; ++i) QVERIFY(!item(i)->isChecked());
    table.game.SelectLevelItem(1);
    QVERIFY(table.Child<QRadioButton>("BoxLevelItem1")->isChecked());
    QCOMPARE(table.game.Config().LevelIndex, 1);
}

// The desktop's own boxes and choosers, as a person meets them.
void MainWindowTest::desktopQuestionsAskOnceAndDefaultToNo() {
    DesktopPrompts prompts;
    PlayFolder folder;
    std::ofstream(folder.File("there.npm")) << "x";
    // The save chooser never asks about replacing a file: the command asks
    // its own question after it, once.
    bool asksItself = true;
    QTimer::singleShot(300, [&asksItself] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        asksItself = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    QVERIFY(prompts
                .SaveFileName(nullptr, {QStringLiteral("npm|*.npm"), QString(), folder.QFile("."),
                                        QStringLiteral("there.npm")})
                .isEmpty());
    QVERIFY(!asksItself);
    // A Yes/No question: Enter takes the default, No; closing answers No.
    QTimer::singleShot(300, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(prompts.Ask(nullptr, QStringLiteral("clear?")), Answer::No);
    QTimer::singleShot(300, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    QCOMPARE(prompts.Ask(nullptr, QStringLiteral("clear?")), Answer::No);
    QTimer::singleShot(300, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) box->button(QMessageBox::Yes)->click();
    });
    QCOMPARE(prompts.Ask(nullptr, QStringLiteral("clear?")), Answer::Yes);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

// What assistive technology finds in the windows: a name and a description
// for every control, the status line's changes told as they happen, and
// the high-contrast look, chosen once and kept across levels and runs.

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "GameWindows.h"
#include "GuiFixture.h"
#include "app/MainWindow.h"
#include "app/Windows.h"
#include "game/Game.h"
#include "platform/LinkOpener.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

// The play folder, the game and its four windows.
struct Table : GameWindows {
    Table() { Create(); }
    QWidget* Window(const QString& which) const {
        if (which == QLatin1String("Form2")) return others.settings;
        if (which == QLatin1String("Form3")) return others.skins;
        if (which == QLatin1String("AboutBox")) return others.about;
        return window.get();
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

void Record(QAccessibleEvent* event) {
    SeenEvents().append({event->object(), event->type()});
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
    void highContrastIsKeptAcrossLevelsAndRuns();
    void withoutTheChoiceTheFilesStayAsTheyWere();
};

void AccessibilityTest::everyControlHasANameAndADescription_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("Form1");
    QTest::newRow("settings dialog") << QStringLiteral("Form2");
    QTest::newRow("skins dialog") << QStringLiteral("Form3");
    QTest::newRow("about box") << QStringLiteral("AboutBox");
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
                         << "Column 1";
    QTest::newRow("Bt4") << "Form1"
                         << "Bt4"
                         << "Column 4";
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
                                 << "Machine force";
    QTest::newRow("trainer bar") << "Form2"
                                 << "cur_force_cli"
                                 << "Trainer force";
    QTest::newRow("contrast") << "Form3"
                              << "CheckContrast"
                              << "High contrast";
}

void AccessibilityTest::controlsAreNamedForWhatTheyDo() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Table table;
    auto* widget = table.Window(window)->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face != nullptr);
    QCOMPARE(face->text(QAccessible::Name), name);
}

void AccessibilityTest::statusChangesAreTold() {
    Table table;
    table.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(table.window.get()));
    auto* info = table.window->findChild<QPlainTextEdit*>(QStringLiteral("info"));
    SeenEvents().clear();
    SeenTexts().clear();
    // Qt drops events unless a screen reader's bridge is on, which no test
    // platform has: the window's events are caught where it sends them.
    const auto send = tholex::MainWindow::accessibilityUpdate;
    tholex::MainWindow::accessibilityUpdate = &Record;
    // The person's token, then the machine's answer asks the person to play
    // again: the status changes whoever opened the game.
    QTest::mouseClick(table.window->findChild<QPushButton*>(QStringLiteral("Bt4")), Qt::LeftButton);
    tholex::MainWindow::accessibilityUpdate = send;

    QCOMPARE(info->toPlainText(), QString::fromUtf8("à toi de jouer"));
    // The interface reads the new text.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(info);
    QVERIFY(face != nullptr && face->textInterface() != nullptr);
    QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()),
             QString::fromUtf8("à toi de jouer"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Status"));

    bool told = false;
    for (const auto& [object, type] : SeenEvents()) {
        told = told || (object == info &&
                        (type == QAccessible::TextUpdated || type == QAccessible::NameChanged));
    }
    QVERIFY(told);
    QVERIFY(SeenTexts().contains(QString::fromUtf8("à toi de jouer")));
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
        QVERIFY(game.HighContrast());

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
        QVERIFY(game.HighContrast());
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
        QVERIFY(!game.HighContrast());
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

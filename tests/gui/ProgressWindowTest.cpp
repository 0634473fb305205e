// The progress window of big experience files, on a load and a save slowed
// down through its step hook: it comes up before the work ends, says what
// is done, and nothing reaches the table while it is up.

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <span>
#include <thread>

#include "GuiFixture.h"
#include "app/MainWindow.h"
#include "app/ProgressWindow.h"
#include "app/Windows.h"
#include "game/Game.h"
#include "platform/LinkOpener.h"
#include "search/PositionRecord.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

// Enough records for several reports of progress (one per 8 MiB read or
// indexed), each of them made slow by the hook.
constexpr std::size_t kRecords = 450'000;
constexpr std::chrono::milliseconds kSlowStep{200};
// A base that loads well within the delay.
constexpr std::size_t kFewRecords = 20'000;

// A file of distinct positions reached by play, then the trailing record.
void WriteBase(const std::string& path, std::size_t records = kRecords) {
    std::mt19937_64 rng(16);
    std::string bytes((records + 1) * kRecordSize, '\0');
    for (std::size_t i = 0; i < records; ++i) {
        PositionRecord board = EmptyPosition();
        for (int c = 0; c < kColumns; ++c) {
            const int height = static_cast<int>(rng() % (kRows + 1));
            for (int h = 0; h < height; ++h) {
                board.cells[CellIndex(kRows - 1 - h, c)] = rng() % 2 ? kMachineToken : kPersonToken;
            }
        }
        EncodeRecord(board, std::span<std::uint8_t, kRecordSize>(
                                reinterpret_cast<std::uint8_t*>(bytes.data()) + i * kRecordSize,
                                kRecordSize));
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

// What the hook saw of one run of the window.
struct Watch {
    bool shown = false;
    std::uint64_t doneWhenShown = 0;
    std::uint64_t totalWhenShown = 0;
    QString words;
    int barWhenShown = -1;
    int ticksWhileBusy = 0;
    int steps = 0;
    bool clickWhileBusy = false;
    bool clickReachedTable = false;
};

class HookGuard {
  public:
    explicit HookGuard(ProgressWindow::StepHook hook) {
        ProgressWindow::SetStepHookForTests(std::move(hook));
    }
    ~HookGuard() { ProgressWindow::SetStepHookForTests({}); }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;
};

}  // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void comesUpOnASlowLoadAndHoldsTheTableBack();
    void comesUpOnASlowSave();
    void quickWorkShowsNoWindow();
    void autoplayBoxShowsTheTableWhenAClickIsRefused();
};

void ProgressWindowTest::comesUpOnASlowLoadAndHoldsTheTableBack() {
    PlayFolder folder;
    WriteBase(folder.File("new.npc"));
    // The reset timer runs through the start-up's loads, every 30 ms.
    folder.SetPresetValue("debutant", "autoreset", "1");
    folder.SetPresetValue("debutant", "temps", "10");
    FakePrompts prompts;
    Game game;

    Watch watch;
    QTimer* resetTimer = nullptr;
    QMetaObject::Connection counting;
    HookGuard hook([&](const ProgressWindow& window, std::uint64_t done, std::uint64_t total) {
        ++watch.steps;
        if (resetTimer == nullptr) {
            resetTimer = window.parentWidget()->findChild<QTimer*>(QStringLiteral("Timer3"));
            QVERIFY(resetTimer != nullptr);
            counting = QObject::connect(resetTimer, &QTimer::timeout,
                                        [&watch] { ++watch.ticksWhileBusy; });
        }
        if (window.isVisible() && !watch.shown) {
            watch.shown = true;
            watch.doneWhenShown = done;
            watch.totalWhenShown = total;
            watch.words = window.findChild<QLabel*>(QStringLiteral("ProgressText"))->text();
            watch.barWhenShown =
                window.findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->value();
            // A click on a column that comes while the window is up
            // changes nothing.
            auto* column = window.parentWidget()->findChild<QPushButton*>(QStringLiteral("Bt4"));
            QTimer::singleShot(0, column, [&watch, &window, &game, column] {
                watch.clickWhileBusy = window.Pumping();
                const PositionRecord before = game.Match().State().Board;
                column->click();
                watch.clickReachedTable = game.Match().State().Board.cells != before.cells;
            });
        }
        std::this_thread::sleep_for(kSlowStep);
    });

    int endRequests = 0;
    auto window = std::make_unique<MainWindow>(game, prompts, [&] { ++endRequests; });
    QObject::disconnect(counting);

    QVERIFY(watch.steps > 3);
    QVERIFY(watch.shown);
    QVERIFY(watch.doneWhenShown < watch.totalWhenShown);
    QCOMPARE(watch.words, QStringLiteral("loading experience"));
    QVERIFY(watch.barWhenShown > 0);
    QVERIFY(resetTimer->isActive());
    QCOMPARE(watch.ticksWhileBusy, 0);
    QVERIFY(watch.clickWhileBusy);
    QVERIFY(!watch.clickReachedTable);
    QCOMPARE(game.Match().Side(SideId::Trainer).experience.Count(),
             static_cast<std::int32_t>(kRecords));

    // Once the window system's loop runs again, the window goes and the
    // timer's ticks reach the table.
    auto* progress = window->findChild<ProgressWindow*>();
    QVERIFY(progress != nullptr);
    int ticksAfter = 0;
    QObject::connect(resetTimer, &QTimer::timeout, [&ticksAfter] { ++ticksAfter; });
    QTRY_VERIFY(!progress->isVisible());
    QTRY_VERIFY(ticksAfter > 0);
    QVERIFY(prompts.messages.isEmpty());
}

void ProgressWindowTest::comesUpOnASlowSave() {
    PlayFolder folder;
    WriteBase(folder.File("new.npm"));
    FakePrompts prompts;
    DesktopLinkOpener links;
    Game game;
    int endRequests = 0;
    MainWindow window(game, prompts, [&] { ++endRequests; });
    CreateOtherWindows(game, prompts, links, window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Watch watch;
    HookGuard hook([&](const ProgressWindow& progress, std::uint64_t done, std::uint64_t total) {
        if (progress.isVisible() && !watch.shown) {
            watch.shown = true;
            watch.doneWhenShown = done;
            watch.totalWhenShown = total;
            watch.words = progress.findChild<QLabel*>(QStringLiteral("ProgressText"))->text();
        }
        std::this_thread::sleep_for(kSlowStep);
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(endRequests, 1);
    QVERIFY(watch.shown);
    QVERIFY(watch.doneWhenShown < watch.totalWhenShown);
    QCOMPARE(watch.words, QStringLiteral("saving experience"));
    // Both files were written before the end was asked for.
    QCOMPARE(std::filesystem::file_size(folder.File("new.npm")), (kRecords + 1) * kRecordSize);
    QVERIFY(std::filesystem::exists(folder.File("new.npc")));
}

void ProgressWindowTest::quickWorkShowsNoWindow() {
    PlayFolder folder;
    WriteBase(folder.File("new.npc"), kFewRecords);
    FakePrompts prompts;
    Game game;
    bool everShown = false;
    HookGuard hook([&](const ProgressWindow& window, std::uint64_t, std::uint64_t) {
        everShown = everShown || window.isVisible();
    });
    MainWindow window(game, prompts, [] {});
    QVERIFY(!everShown);
    QCOMPARE(game.Match().Side(SideId::Trainer).experience.Count(),
             static_cast<std::int32_t>(kFewRecords));
}

// A click on the autoplay box while the table saves is refused: the box
// turns all the same, and must show the table's state again at once.
void ProgressWindowTest::autoplayBoxShowsTheTableWhenAClickIsRefused() {
    PlayFolder folder;
    WriteBase(folder.File("new.npm"));
    FakePrompts prompts;
    Game game;
    MainWindow window(game, prompts, [] {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QCheckBox*>(QStringLiteral("autoformation"));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(game.Controls().Checked(CheckBox::Autoformation));
    QVERIFY(box->isChecked());

    bool scheduled = false;
    bool clickedWhileBusy = false;
    bool shownWhileBusy = true;
    HookGuard hook([&](const ProgressWindow& progress, std::uint64_t, std::uint64_t) {
        if (progress.isVisible() && !scheduled) {
            scheduled = true;
            // The person, impatient, while the window shows the save.
            QTimer::singleShot(0, box, [&, box] {
                clickedWhileBusy = progress.Pumping();
                box->click();
                shownWhileBusy = box->isChecked();
            });
        }
        std::this_thread::sleep_for(kSlowStep);
    });
    // Leaving autoplay saves both files; the big one shows its progress.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(clickedWhileBusy);
    QVERIFY(!game.Controls().Checked(CheckBox::Autoformation));
    QVERIFY(!shownWhileBusy);
    QVERIFY(!box->isChecked());
    // And the other way: the table ticks autoplay itself, the box follows.
    game.SetChecked(CheckBox::Autoformation, true);
    QVERIFY(box->isChecked());
    game.SetChecked(CheckBox::Autoformation, false);
    QVERIFY(!box->isChecked());
}

QTEST_MAIN(ProgressWindowTest)
#include "ProgressWindowTest.moc"

// A signal that asks the run to end while something of the window's is open
// that runs its own event loop or stands over the window: a context menu
// and its submenu, a tooltip, a loop that code runs. Each is closed as the
// boxes are, and the run ends; a signal after the window closed leaves the
// exit status the run's own.

#include <QEventLoop>
#include <QMenu>
#include <QProcess>
#include <QToolTip>
#include <QtTest>

#include <csignal>

#include "GuiFixture.h"
#include "app/SignalQuit.h"

namespace tholex {

using testing::PlayFolder;

enum class Open : std::uint8_t { ContextMenu, Submenu, Tooltip, NestedLoop };

class OpenWhenSignalledTest : public QObject {
    Q_OBJECT

  private slots:
    void signalEndsTheRunWhateverIsOpen_data();
    void signalEndsTheRunWhateverIsOpen();
    void signalAfterTheWindowClosedLeavesTheExitStatusZero();
};

void OpenWhenSignalledTest::signalEndsTheRunWhateverIsOpen_data() {
    QTest::addColumn<Open>("open");
    QTest::newRow("context menu") << Open::ContextMenu;
    QTest::newRow("submenu") << Open::Submenu;
    QTest::newRow("tooltip") << Open::Tooltip;
    QTest::newRow("nested event loop") << Open::NestedLoop;
}

void OpenWhenSignalledTest::signalEndsTheRunWhateverIsOpen() {
    QFETCH(Open, open);
    SignalQuit endSignals;
    endSignals.Listen();
    endSignals.StartUpDone();
    QWidget window;
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The main loop of the run, and one that code runs inside it.
    QEventLoop main;
    QEventLoop loop;
    QList<int> delivered;
    // As the window's handler does: the run ends, every loop with it.
    endSignals.SetHandler([&](int signal) {
        delivered << signal;
        loop.exit(0);
        main.exit(0);
    });
    QMenu menu(&window);
    menu.addAction(QStringLiteral("New game"));
    QMenu* sub = menu.addMenu(QStringLiteral("More"));
    sub->addAction(QStringLiteral("Help"));
    QTimer::singleShot(100, &window, [&] {
        if (open == Open::Submenu) sub->popup(window.mapToGlobal(QPoint(60, 60)));
        if (open == Open::Tooltip) {
            QToolTip::showText(window.mapToGlobal(QPoint(10, 10)), QStringLiteral("tip"), &window);
        }
    });
    QTimer::singleShot(300, [] { ::raise(SIGTERM); });
    // Past this the signal was never acted on.
    QTimer::singleShot(5000, [&] {
        loop.exit(1);
        main.exit(1);
    });
    QTimer::singleShot(0, [&] {
        if (open == Open::ContextMenu || open == Open::Submenu) {
            menu.exec(window.mapToGlobal(QPoint(20, 20)));
        } else {
            // A loop that code runs, which no close ends (the tooltip stands
            // over it).
            loop.exec();
        }
    });
    main.exec();
    QCOMPARE(delivered, QList<int>{SIGTERM});
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(!QToolTip::isVisible());
}

void OpenWhenSignalledTest::signalAfterTheWindowClosedLeavesTheExitStatusZero() {
    PlayFolder folder;
    for (int run = 0; run < 5; ++run) {
        QProcess driver;
        driver.setWorkingDirectory(folder.QFile("."));
        driver.setProcessChannelMode(QProcess::SeparateChannels);
        driver.start(QStringLiteral(THOLEX_DRIVER), {QStringLiteral("--close")});
        QVERIFY(driver.waitForStarted());
        // The driver closes the window at once and says so once the run is
        // over, then lingers a moment before it exits.
        QByteArray out;
        while (!out.contains("ended\n") && driver.waitForReadyRead(20000)) {
            out += driver.readAllStandardOutput();
        }
        QVERIFY2(out.contains("ended\n"), out.constData());
        ::kill(static_cast<pid_t>(driver.processId()), SIGTERM);
        QVERIFY(driver.waitForFinished(20000));
        QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(driver.exitCode(), 0);
    }
}

}  // namespace tholex

QTEST_MAIN(tholex::OpenWhenSignalledTest)
#include "OpenWhenSignalledTest.moc"

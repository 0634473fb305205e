// The game's icon on every window of the program, in every size the build
// draws, and the message boxes' title, which is the application's title and
// not its name (the name is the window class, the same in every language).

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "GameWindows.h"
#include "app/GameIcon.h"
#include "platform/UserPrompts.h"

using namespace tholex;
using namespace tholex::testing;

class WindowIconTest : public QObject {
    Q_OBJECT

  private slots:
    void iconHoldsEverySize();
    void everyWindowShowsTheIcon();
    void messageBoxesCarryTheTitleAndTheIcon();
};

void WindowIconTest::iconHoldsEverySize() {
    const QIcon icon = GameIcon();
    for (const int size : kGameIconSizes) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
        // Drawn at that size, not scaled from another one.
        const QImage image = icon.pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);                  // the corner is outside the board
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);  // the middle is on it
    }
}

void WindowIconTest::everyWindowShowsTheIcon() {
    UseGameIcon();
    GameWindows windows;
    windows.Start();
    const QList<QWidget*> all = {windows.window.get(), windows.others.settings,
                                 windows.others.skins, windows.others.about};
    QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (QWidget* window : all) QVERIFY(tops.contains(window));
    for (QWidget* window : tops) {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        for (const int size : kGameIconSizes) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(window->objectName()));
        }
    }
}

void WindowIconTest::messageBoxesCarryTheTitleAndTheIcon() {
    UseGameIcon();
    QApplication::setApplicationName(QStringLiteral("tholex"));
    SetMessageBoxTitle(QStringLiteral("the title"));
    QString title;
    QList<QSize> sizes;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        sizes = box->windowIcon().availableSizes();
        box->accept();
    });
    DesktopPrompts prompts;
    prompts.ShowMessage(nullptr, QStringLiteral("a message"));
    QCOMPARE(title, QStringLiteral("the title"));
    QVERIFY(sizes.contains(QSize(48, 48)));
}

QTEST_MAIN(WindowIconTest)
#include "WindowIconTest.moc"

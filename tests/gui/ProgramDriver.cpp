// The game program as it runs from its binary, with the person replaced:
// every box is answered at once and its text goes to stdout as one line
// "message: ...", so a test that runs this as a child process sees what the
// program would have shown. With --autoplay it ticks the autoplay box once
// the window is shown, and prints "learnt" once both sides have learnt from
// a finished game. With --close it closes the window at once, prints
// "ended" once the run is over, and lingers a moment before it exits, for a
// signal that comes then.

#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "game/Game.h"
#include "platform/LinkOpener.h"
#include "platform/UserPrompts.h"

namespace {

class PrintedPrompts final : public tholex::UserPrompts {
  public:
    void ShowMessage(QWidget*, const QString& text) override { Print(text); }
    tholex::Answer Confirm(QWidget*, const QString& text) override {
        Print(text);
        return tholex::Answer::Cancel;
    }
    tholex::Answer Ask(QWidget*, const QString& text) override {
        Print(text);
        return tholex::Answer::No;
    }
    QString OpenFileName(QWidget*, const tholex::FileDialogSpec&) override { return {}; }
    QString SaveFileName(QWidget*, const tholex::FileDialogSpec&) override { return {}; }
    QString OpenPictureName(QWidget*, const QString&) override { return {}; }

  private:
    static void Print(QString text) {
        text.replace(QLatin1Char('\n'), QLatin1Char('|'));
        std::printf("message: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    }
};

class NoLinks final : public tholex::LinkOpener {
  public:
    void Open(const QString&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    const bool autoplay = argc > 1 && std::strcmp(argv[1], "--autoplay") == 0;
    const bool close = argc > 1 && std::strcmp(argv[1], "--close") == 0;
    PrintedPrompts prompts;
    NoLinks links;
    const int status = tholex::RunProgram(
        argc, argv, prompts, links,
        [autoplay, close](tholex::Game& game, tholex::MainWindow& mainWindow) {
            std::printf("started\n");
            std::fflush(stdout);
            if (close) QTimer::singleShot(0, &mainWindow, [&mainWindow] { mainWindow.close(); });
            if (!autoplay) return;
            auto* box = mainWindow.findChild<QCheckBox*>(QStringLiteral("autoformation"));
            QTimer::singleShot(0, &mainWindow, [box] { QTest::mouseClick(box, Qt::LeftButton); });
            auto* watch = new QTimer(&mainWindow);
            QObject::connect(watch, &QTimer::timeout, &mainWindow, [&game, watch] {
                if (tholex::ExperienceCount(game.Match().Side(tholex::SideId::Machine)) > 0 &&
                    tholex::ExperienceCount(game.Match().Side(tholex::SideId::Trainer)) > 0) {
                    watch->stop();
                    std::printf("learnt\n");
                    std::fflush(stdout);
                }
            });
            watch->start(10);
        });
    if (close) {
        std::printf("ended\n");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return status;
}

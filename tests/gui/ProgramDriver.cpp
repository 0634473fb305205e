// The game program as it runs from its binary, with the person replaced:
// every box is answered at once and its text goes to stdout as one line
// "message: ...", so a test that runs this as a child process sees what the
// program would have shown. With --autoplay it ticks the autoplay box once
// the window is shown, and prints "learnt" once both sides have learnt from
// a finished game.

#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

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
    PrintedPrompts prompts;
    NoLinks links;
    return tholex::RunProgram(
        argc, argv, prompts, links, [autoplay](tholex::Game& game, tholex::MainWindow& mainWindow) {
            std::printf("started\n");
            std::fflush(stdout);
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
}

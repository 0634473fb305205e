#include "app/MainWindow.h"
#include "dialogs/HelpWindow.h"
#include "game/Game.h"
#include "game/PersonResults.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "app/MainWindowLook.h"
#include "app/ProgressWindow.h"
#include "platform/IniFile.h"
#include "platform/UserPrompts.h"

// The main window's life: its making, its events from the window system and
// the end of the run. The controls are made from their table
// (MainWindowLayout.cpp), wired in MainWindowWiring.cpp, the keys in
// MainWindowKeys.cpp, and the table's calls are shown in MainWindowView.cpp.

namespace tholex {

MainWindow::MainWindow(Game& game, UserPrompts& prompts, EndProgram endProgram, QWidget* parent)
    : QWidget(parent),
      game_(game),
      prompts_(prompts),
      endProgram_(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); }),
      pictures_(prompts),
      painter_(kClientSize, QApplication::palette().color(QPalette::Window)) {
    BuildControls();
    ConnectControls();
    ConnectBoardKeys();
    // Told from the event loop, once the drawing call has returned: the
    // table is never re-entered from inside a draw, and a failure met before
    // the window is shown is reported over it.
    painter_.SetReporter(&pictures_, this);
    pictures_.HoldWhile([this] { return InOperation(); });
    MirrorGameState();
    game_.SetView(this);
    // A person plays here: their results are kept.
    game_.Match().Results().KeepPersonStatistics(true);
    game_.Start();
}

MainWindow::~MainWindow() {
    // The game outlives the window; it must not speak to a destroyed view.
    game_.SetView(nullptr);
}

void MainWindow::MirrorGameState() {
    ShowInfo(game_.Controls().InfoMessage());
    for (TextBox box :
         {TextBox::Ordi, TextBox::Joueur, TextBox::Scorecli, TextBox::Vecu, TextBox::Vecu2}) {
        ShowText(box, game_.Controls().Text(box));
    }
    ColumnsEnabledChanged(game_.Controls().ColumnsEnabled());
    SyncCheckBoxes();
    LevelIndexChanged(game_.Controls().SelectedLevelItem());
    for (TimerId timer : {TimerId::TrainerMove, TimerId::MachineMove, TimerId::AutoReset}) {
        TimerChanged(timer, game_.Controls().Timer(timer));
    }
}

void MainWindow::SyncCheckBoxes() {
    CheckBoxChanged(CheckBox::Autoraz, game_.Controls().Checked(CheckBox::Autoraz));
    CheckBoxChanged(CheckBox::Autoformation, game_.Controls().Checked(CheckBox::Autoformation));
}

void MainWindow::SetDialogs(QWidget* settings, QWidget* skins, QWidget* about) {
    dialogs_ = {settings, skins, about};
    for (QWidget* dialog : dialogs_) {
        if (dialog != nullptr) dialog->hide();
    }
}

// --- Window events ---

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, painter_.Surface());
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!watchingExposure_ && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
        watchingExposure_ = true;
    }
    if (!event->spontaneous() && !ended_) game_.Match().DrawBoardOnShow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A key pressed on a control of the window (ConnectBoardKeys).
    if (event->type() == QEvent::KeyPress && watched != windowHandle() &&
        BoardKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // The window system asks for the window to be drawn (first shown,
    // uncovered): the board is drawn again, without the flash.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !ended_ &&
        windowHandle()->isExposed()) {
        game_.Match().RepaintBoard();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    EndRun(false);
}

void MainWindow::QuitOnSignal(int signal) {
    (void)signal;  // every signal that reaches here ends the run the same way
    if (ended_) return;
    endingOnSignal_ = true;
    EndRun(true);
}

bool MainWindow::InOperation() const {
    return progress_ != nullptr && progress_->Pumping();
}

void MainWindow::EndRun(bool quit) {
    if (ended_) return;
    ended_ = true;
    for (QTimer* timer : timers_) timer->stop();
    pictures_.Stop();
    try {
        if (quit) {
            game_.Quit();
        } else {
            game_.CloseWindow();
        }
    } catch (const IniWriteError& error) {
        // The configuration could not be saved; the program still ends.
        if (endingOnSignal_) {
            std::fprintf(stderr, "tholex: %s\n", error.what());
            std::fflush(stderr);
        } else {
            prompts_.ShowMessage(this, QString::fromStdString(error.what()));
        }
    }
    for (QWidget* dialog : dialogs_) {
        if (dialog != nullptr) dialog->hide();
    }
    if (help_ != nullptr) help_->hide();
    endProgram_();
}

}  // namespace tholex

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "app/FileReports.h"
#include "app/MainWindow.h"

#include "app/MainWindowLook.h"
#include "app/ProgressWindow.h"
#include "dialogs/AccessibleBoard.h"
#include "dialogs/AccessibleFaces.h"
#include "dialogs/HelpWindow.h"
#include "game/Game.h"
#include "platform/UserPrompts.h"

// What the table shows, as the window renders it: the status line, the
// numbers, the boxes, the timers, the board, the markers and the cursor.

namespace tholex {

void MainWindow::ShowInfo(Message message) {
    const std::string text(TextOf(message));
    ShowStatus(text.empty() ? QString()
                            : QCoreApplication::translate(kStatusContext, text.c_str()));
}

void MainWindow::ShowText(TextBox box, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (box == TextBox::Info) {
        ShowStatus(value);
        return;
    }
    numbers_[static_cast<int>(box) - 1]->setText(value);
    HelpFollowsGame();  // the scores change as a game ends
}

void MainWindow::HelpFollowsGame() {
    if (help_ != nullptr && help_->isVisible()) help_->GameChanged();
}

void MainWindow::ShowStatus(const QString& value) {
    // One line in the panel's face when it fits; a longer message takes two
    // lines in a smaller size, and the tip always holds all of it.
    const QFont oneLine = PanelFont();
    const int room = info_->viewport()->width() - 2;
    info_->setFont(QFontMetrics(oneLine).horizontalAdvance(value) <= room ? oneLine
                                                                          : PanelFont(10));
    ShowStatusQuietly(*info_, value);
    info_->setToolTip(value);
    // A screen reader hears the move as one sentence.
    accessible_->MessageShown();
}

void MainWindow::ColumnsEnabledChanged(bool enabled) {
    // A column button that loses the focus as it is switched off would hand
    // it down the tab order to "&Quit", which a screen reader would tell:
    // the focus waits, and comes back once the buttons are on again.
    QWidget* focus = focusWidget();
    const bool onColumn = std::find(columns_.begin(), columns_.end(), focus) != columns_.end();
    if (!enabled && onColumn) focus->clearFocus();
    for (QPushButton* button : columns_) button->setEnabled(enabled);
    if (enabled && focusWidget() == nullptr) FocusBoard();
}

void MainWindow::CheckBoxChanged(CheckBox box, bool checked) {
    // The table runs the box's handler itself; showing the state must not
    // click the box again.
    QCheckBox* widget = box == CheckBox::Autoraz ? autoraz_ : autoformation_;
    const QSignalBlocker blocker(widget);
    widget->setChecked(checked);
}

void MainWindow::LevelIndexChanged(int index) {
    const QSignalBlocker blocker(levelItems_);
    if (IsLevelItem(kLevels, index)) {
        levelItems_->button(index)->setChecked(true);
        return;
    }
    // No item selected: an exclusive group cannot clear its last item.
    levelItems_->setExclusive(false);
    for (QAbstractButton* item : levelItems_->buttons()) item->setChecked(false);
    levelItems_->setExclusive(true);
}

void MainWindow::TimerChanged(TimerId timer, const TimerState& state) {
    QTimer* qtimer = timers_[static_cast<int>(timer)];
    // An interval of zero or less stops the timer rather than letting it
    // fire at every turn of the event loop.
    const bool run = state.running && state.interval > 0 && !ended_;
    if (state.interval > 0 && qtimer->interval() != state.interval) {
        qtimer->setInterval(state.interval);  // restarts a running timer
    }
    if (!run) {
        qtimer->stop();
    } else if (!qtimer->isActive()) {
        qtimer->start();
    }
}

void MainWindow::EraseBoardArea() {
    painter_.EraseBoardArea();
    update();
}

void MainWindow::DrawGrid(const std::string& gridPicture) {
    painter_.DrawGrid(gridPicture);
    update();
}

void MainWindow::ShowMarkers() {
    // The hint's marker lies where the last move's would: over its column,
    // for as long as the hint stands. Both columns are the table's: it sets
    // them before it calls the view.
    const int hint = game_.Match().HintColumn();
    const int marker = game_.Match().MarkerColumn();
    for (int i = 0; i < 7; ++i) {
        const bool hinted = i == hint;
        markers_[i]->setPixmap(hinted ? hintPicture_ : markerPicture_);
        markers_[i]->setVisible(hinted || i == marker);
    }
}

void MainWindow::ShowColumnMarker(int column) {
    (void)column;  // the table's own marker column, read by ShowMarkers
    ShowMarkers();
}

void MainWindow::ShowHint(int column) {
    ShowMarkers();
    accessible_->HintShown(column);
}

void MainWindow::DrawToken(char token, int row, int column, const std::string& picture) {
    // The marker moves before the picture is tried, so it follows the move
    // even when the token cannot be shown.
    ShowMarkers();
    painter_.DrawToken(token, row, column, picture);
    update();
}

void MainWindow::TokenPlayed(Mover who, int row, int column) {
    accessible_->TokenPlayed(who, row, column);
    HelpFollowsGame();
}

void MainWindow::DrawTokens(const PositionRecord& board, const std::string& machinePicture,
                            const std::string& playerPicture) {
    painter_.DrawTokens(board, machinePicture, playerPicture);
    update();
    accessible_->BoardDrawn();
    HelpFollowsGame();
}

void MainWindow::FlashLine(int r1, int c1, int r2, int c2, const std::string& flashPicture) {
    painter_.FlashLine(r1, c1, r2, c2, flashPicture);
    update();
    accessible_->LineFlashed(r1, c1, r2, c2);
}

ProgressObserver* MainWindow::ExperienceProgress(ExperienceWork work) {
    return progress_->For(work);
}

void MainWindow::ShowDialog(Dialog dialog) {
    QWidget* window = dialogs_[static_cast<int>(dialog)];
    if (window == nullptr) return;
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::ReportFileProblems(const std::vector<FileProblem>& problems) {
    if (problems.empty()) return;
    // Both, as for a busy folder: a launch from a terminal sees stderr, one
    // from the desktop the box.
    std::fputs(FileProblemsLines(problems).c_str(), stderr);
    std::fflush(stderr);
    if (endingOnSignal_) return;
    prompts_.ShowMessage(this, FileProblemsMessage(problems));
}

void MainWindow::ShowCursor() {
    for (int i = 0; i < kColumns; ++i) {
        QPushButton* button = columns_[i];
        const bool lit = i == cursor_;
        QPalette palette = button->palette();
        const QColor ground = QColor::fromRgb(lit ? kCursorGround : kColumnGround);
        palette.setColor(QPalette::Active, QPalette::Button, ground);
        palette.setColor(QPalette::Inactive, QPalette::Button, ground);
        button->setPalette(palette);
        QFont font = button->font();
        font.setBold(lit);
        button->setFont(font);
    }
}

}  // namespace tholex

// A click on the board drops a token in the column clicked, exactly as the
// column's button would: through the button, so that its enabled state, the
// machine's answer and the sentence told to a screen reader are the same.

#include <QMouseEvent>

#include "app/MainWindow.h"
#include "app/MainWindowControls.h"
#include "app/MainWindowLook.h"
#include "search/BoardRules.h"

namespace tholex {

namespace {

// The board's column under a point of the window, -1 off the board.
int BoardColumnAt(const QPoint& point) {
    if (!kBoardArea.contains(point)) return -1;
    const int column = (point.x() - kBoardArea.left()) / kCellPixels;
    return column < kColumns ? column : -1;
}

}  // namespace

void MainWindow::mousePressEvent(QMouseEvent* event) {
    pressedColumn_ =
        event->button() == Qt::LeftButton ? BoardColumnAt(event->position().toPoint()) : -1;
    QWidget::mousePressEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = pressedColumn_;
    pressedColumn_ = -1;
    // A press dragged to another column, or off the board, drops nothing, as
    // a button released outside itself does not click.
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        BoardColumnAt(event->position().toPoint()) == pressed) {
        Press(ColumnButton(pressed));
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace tholex

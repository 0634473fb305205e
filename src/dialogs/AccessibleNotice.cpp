// The board's notice: the object a screen reader hears each sentence from.
//
// A screen reader follows the focus, and tells a change of the status bar's
// text only while the status bar itself has the focus; a change of the
// focused control's name or description reaches it, through Qt's bridge,
// without the new text. What it tells whatever has the focus is a
// notification that is shown: so each sentence shows the notice again, with
// the sentence as its name. It has no place on the screen and takes no
// focus; it is the main window's last child.

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "dialogs/AccessibleBoard.h"
#include "dialogs/AccessibleFaces.h"

namespace tholex {

namespace {

class NoticeFace final : public QAccessibleInterface {
  public:
    explicit NoticeFace(BoardAccessibility& board) : board_(&board) {}

    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->Window().windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return board_ ? QAccessible::queryAccessibleInterface(&board_->Window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && board_ ? board_->Sentence() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    QPointer<BoardAccessibility> board_;
};

}  // namespace

QAccessibleInterface* NewBoardNotice(BoardAccessibility& board) {
    return new NoticeFace(board);
}

}  // namespace tholex

#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "dialogs/AccessibleFaces.h"
#include "game/Messages.h"
#include "game/TableView.h"
#include "search/PositionRecord.h"

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tholex {

class Game;

// What a screen reader finds on the game table, beyond the names of its
// controls: the board as a table of 6 rows and 7 columns whose cells say
// what lies in them, column buttons that say how many cells are left, and a
// status line that tells each move as one sentence.
//
// Rows are counted for a listener as a token falls: row 1 is the bottom
// row, row 6 the top one; columns count from 1 on the left. The table's own
// indices follow the screen (index 0 is the top row), so that moving up a
// row in a screen reader moves up on the board.
//
// It lives as a child of the main window and reads the game's state; the
// window tells it what the table told the window.
class BoardAccessibility final : public QObject {
    Q_OBJECT

  public:
    // board: the board's area in the window's coordinates; columns: Bt1 ..
    // Bt7; status: the status line, which becomes the status bar.
    BoardAccessibility(QWidget& window, const Game& game, QRect board,
                       const std::array<QPushButton*, 7>& columns, QPlainTextEdit& status);
    ~BoardAccessibility() override;

    // --- What the window was told ---

    // The whole board or a token was drawn: the cells and the column
    // buttons say what is there now.
    void BoardDrawn();
    void TokenPlayed(Mover who, int row, int column);
    void LineFlashed(int r1, int c1, int r2, int c2);
    void MessageShown();
    void HintShown(int column);
    // The person took back their last token and the answers to it.
    void MovesTakenBack();

    // The sentence a listener heard last; before the first one, the status
    // line's own text.
    QString Sentence() const;
    // The sentence that the changes since the last one make, now; empty
    // when nothing worth telling happened. Speak tells it.
    QString PendingSentence() const;
    // Tells what happened since the last sentence, as one text change of the
    // status bar. It runs by itself once the event loop comes back, so that
    // a move and its answer make one sentence.
    void Speak();

    // The notice waits for the window's first activation: a sentence told
    // before (the first one, with the machine's opening move) would reach a
    // screen reader that may not listen to the window yet, or twice.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // --- For the accessible interfaces ---

    QWidget& Window() const { return window_; }
    QRect CellRect(int row, int column) const;  // in the window's coordinates
    QRect BoardRect() const { return board_; }
    QString CellName(int row, int column) const;
    QAccessibleInterface* Table() const;
    QAccessibleInterface* Cell(int row, int column) const;
    // The notification that tells each sentence, whatever has the focus.
    QAccessibleInterface* Notice() const;
    // Drops the person's token in the column, as its button would.
    void PressColumn(int column) const;

    // Where accessibility events go: Qt's accessibility layer, which hands
    // them on only while a platform bridge (a screen reader) is active. A
    // test puts its own receiver here to see them.
    static inline void (*send)(QAccessibleEvent*) = &QAccessible::updateAccessibility;

  private:
    char CellAt(int row, int column) const;
    void RenameColumns();
    void RenameCells();
    void ScheduleSpeech();
    void ShowNotice();
    QString LineWords() const;
    // gone: tokens left the board since the last sentence.
    QString MessageWords(bool gone) const;

    QWidget& window_;
    const Game& game_;
    QRect board_;
    std::array<QPointer<QPushButton>, 7> columns_;
    QPointer<QPlainTextEdit> status_;
    QAccessible::Id tableId_ = 0;
    QAccessible::Id noticeId_ = 0;
    std::array<QAccessible::Id, 42> cellIds_{};
    // The cells as the interfaces last told them.
    std::array<char, 42> namedCells_{};

    // What happened since the last sentence.
    struct Move {
        Mover who;
        int row;
        int column;
    };
    std::vector<Move> moves_;
    std::optional<std::array<int, 4>> line_;  // r1, c1, r2, c2
    int hint_ = -1;
    bool takenBack_ = false;
    bool speechPending_ = false;
    bool everActive_ = false;
    bool noticeWaits_ = false;
    // What the last sentence told.
    PositionRecord spokenBoard_{};
    Message spokenMessage_ = Message::LayoutText;
    QString sentence_;
};

}  // namespace tholex

#include "dialogs/AccessibleBoard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "dialogs/AccessibleFaces.h"
#include "game/Game.h"
#include "search/BoardRules.h"

namespace tholex {

namespace {

// A text marked with QT_TRANSLATE_NOOP in the context of the board.
QString Tr(const char* text) {
    return QCoreApplication::translate("tholex::BoardAccessibility", text);
}

bool Token(char cell) {
    return cell == kMachineToken || cell == kPersonToken;
}

}  // namespace

BoardAccessibility::BoardAccessibility(QWidget& window, const Game& game, QRect board,
                                       const std::array<QPushButton*, 7>& columns,
                                       QPlainTextEdit& status)
    : QObject(&window), window_(window), game_(game), board_(board), status_(&status) {
    InstallAccessibleInterfaces();
    for (int c = 0; c < kColumns; ++c) columns_[c] = columns[c];
    tableId_ = QAccessible::registerAccessibleInterface(NewBoardTable(*this));
    noticeId_ = QAccessible::registerAccessibleInterface(NewBoardNotice(*this));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            cellIds_[CellIndex(r, c)] =
                QAccessible::registerAccessibleInterface(NewBoardCell(*this, r, c));
        }
    }
    namedCells_.fill(kEmpty);
    spokenBoard_ = game_.Match().State().Board;
    spokenMessage_ = game_.Controls().InfoMessage();
    MarkStatusBar(status);
    // The interfaces made before the marks were set give way to ours.
    RemakeInterface(window);
    RemakeInterface(status);
    for (auto* field : window.findChildren<QLineEdit*>()) {
        if (field->isReadOnly()) RemakeInterface(*field);
    }
    RenameColumns();
    window.installEventFilter(this);
}

BoardAccessibility::~BoardAccessibility() {
    for (QAccessible::Id id : cellIds_) {
        if (QAccessible::accessibleInterface(id) != nullptr)
            QAccessible::deleteAccessibleInterface(id);
    }
    for (QAccessible::Id id : {tableId_, noticeId_}) {
        if (QAccessible::accessibleInterface(id) != nullptr)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* BoardAccessibility::Table() const {
    return QAccessible::accessibleInterface(tableId_);
}

QAccessibleInterface* BoardAccessibility::Notice() const {
    return QAccessible::accessibleInterface(noticeId_);
}

QAccessibleInterface* BoardAccessibility::Cell(int row, int column) const {
    return QAccessible::accessibleInterface(cellIds_[CellIndex(row, column)]);
}

QRect BoardAccessibility::CellRect(int row, int column) const {
    const int width = board_.width() / kColumns;
    const int height = board_.height() / kRows;
    return {board_.left() + width * column, board_.top() + height * row, width, height};
}

char BoardAccessibility::CellAt(int row, int column) const {
    const char cell = game_.Match().State().Board.cells[CellIndex(row, column)];
    return Token(cell) ? cell : kEmpty;
}

QString BoardAccessibility::CellName(int row, int column) const {
    switch (CellAt(row, column)) {
        case kMachineToken:
            return tr("column %1, row %2: machine").arg(column + 1).arg(ListenerRow(row));
        case kPersonToken:
            return tr("column %1, row %2: player").arg(column + 1).arg(ListenerRow(row));
        default:
            return tr("column %1, row %2: empty").arg(column + 1).arg(ListenerRow(row));
    }
}

void BoardAccessibility::PressColumn(int column) const {
    QPushButton* button = columns_[column];
    if (button != nullptr && button->isEnabled()) button->click();
}

void BoardAccessibility::RenameColumns() {
    // A full column keeps its look and its enabled state (all seven are
    // switched together); only what it says tells that it is full.
    for (int c = 0; c < kColumns; ++c) {
        QPushButton* button = columns_[c];
        if (button == nullptr) continue;
        // The table's board is always sound: the free cells of a column lie
        // above its tokens, down to the landing row.
        const int free = LandingRow(game_.Match().State().Board, c) + 1;
        const QString name = free == 0 ? tr("Column %1, full").arg(c + 1)
                                       : tr("Column %1, %n free", nullptr, free).arg(c + 1);
        const QString description = free == 0
                                        ? tr("Column %1 is full: no token can go there").arg(c + 1)
                                        : tr("Drops your token in column %1").arg(c + 1);
        if (button->accessibleName() != name) button->setAccessibleName(name);
        if (button->accessibleDescription() != description) {
            button->setAccessibleDescription(description);
        }
    }
}

void BoardAccessibility::RenameCells() {
    for (int i = 0; i < kCells; ++i) {
        const char now = CellAt(i / kColumns, i % kColumns);
        if (namedCells_[i] == now) continue;
        namedCells_[i] = now;
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(cellIds_[i])) {
            QAccessibleEvent renamed(cell, QAccessible::NameChanged);
            send(&renamed);
        }
    }
}

void BoardAccessibility::BoardDrawn() {
    // A new game or a take-back since: the moves whose tokens are gone are
    // not told.
    const PositionRecord& board = game_.Match().State().Board;
    std::erase_if(moves_, [&board](const Move& move) {
        return !Token(board.cells[CellIndex(move.row, move.column)]);
    });
    RenameCells();
    RenameColumns();
    ScheduleSpeech();
}

void BoardAccessibility::TokenPlayed(Mover who, int row, int column) {
    moves_.push_back({who, row, column});
    RenameCells();
    RenameColumns();
    ScheduleSpeech();
}

void BoardAccessibility::LineFlashed(int r1, int c1, int r2, int c2) {
    // The first line found is the one told.
    if (!line_) line_ = std::array<int, 4>{r1, c1, r2, c2};
    ScheduleSpeech();
}

void BoardAccessibility::MessageShown() {
    ScheduleSpeech();
}

void BoardAccessibility::HintShown(int column) {
    hint_ = column;
    if (column >= 0) ScheduleSpeech();
}

void BoardAccessibility::MovesTakenBack() {
    takenBack_ = true;
    ScheduleSpeech();
}

void BoardAccessibility::ScheduleSpeech() {
    if (speechPending_) return;
    speechPending_ = true;
    QTimer::singleShot(0, this, [this] { Speak(); });
}

QString BoardAccessibility::Sentence() const {
    if (!sentence_.isEmpty() || status_ == nullptr) return sentence_;
    return status_->toPlainText();
}

QString BoardAccessibility::LineWords() const {
    if (!line_) return {};
    const auto [r1, c1, r2, c2] = *line_;
    const int dr = r2 - r1;
    const int dc = c2 - c1;
    // The four cells, from their first one on; told from left to right, or
    // from the bottom up for a column.
    int startRow = r1;
    int startColumn = c1;
    int endRow = r1 + 3 * dr;
    int endColumn = c1 + 3 * dc;
    if (dc < 0 || (dc == 0 && dr < 0)) {
        std::swap(startRow, endRow);
        std::swap(startColumn, endColumn);
    }
    if (dr == 0) {
        return tr("row %1, columns %2 to %3")
            .arg(ListenerRow(startRow))
            .arg(startColumn + 1)
            .arg(endColumn + 1);
    }
    if (dc == 0) {
        return tr("column %1, rows %2 to %3")
            .arg(startColumn + 1)
            .arg(std::min(ListenerRow(startRow), ListenerRow(endRow)))
            .arg(std::max(ListenerRow(startRow), ListenerRow(endRow)));
    }
    return tr("diagonal from column %1, row %2 to column %3, row %4")
        .arg(startColumn + 1)
        .arg(ListenerRow(startRow))
        .arg(endColumn + 1)
        .arg(ListenerRow(endRow));
}

// What the status message says now, for a listener: whose move it is, who
// won and by which line, or a full board.
QString BoardAccessibility::MessageWords(bool gone) const {
    const PositionRecord& board = game_.Match().State().Board;
    const Message message = game_.Controls().InfoMessage();
    const QString line = LineWords();
    const auto win = [&](const char* withLine, const char* alone) {
        return line.isEmpty() ? Tr(alone) : Tr(withLine).arg(line);
    };
    switch (message) {
        case Message::YourMove:
            return tr("Your move.");
        case Message::MyMove:
            return tr("Machine's move.");
        case Message::MachineWon:
        case Message::MachineHasWon:
            return win(QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "Machine wins: %1."),
                       QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "Machine wins."));
        case Message::PersonWon:
        case Message::PersonHasWon:
            return win(QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "You win: %1."),
                       QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "You win."));
        case Message::TrainerWon:
            return win(QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "Trainer wins: %1."),
                       QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "Trainer wins."));
        case Message::DrawOnClick:
        case Message::DrawOnRequest:
            return tr("Draw: the board is full.");
        case Message::Empty:
        case Message::LayoutText: {
            if (BoardFull(board)) return tr("The board is full.");
            if (game_.Controls().ColumnsEnabled() && (gone || moves_.empty()))
                return tr("Your move.");
            return {};
        }
    }
    return {};
}

QString BoardAccessibility::PendingSentence() const {
    const PositionRecord& board = game_.Match().State().Board;
    const Message message = game_.Controls().InfoMessage();
    QStringList parts;

    // Tokens gone since the last sentence: a take-back, or else a new game.
    bool gone = takenBack_;
    for (int i = 0; i < kCells; ++i) {
        if (Token(spokenBoard_.cells[i]) && board.cells[i] != spokenBoard_.cells[i]) gone = true;
    }
    if (takenBack_) {
        parts << tr("Moves taken back.");
    } else if (gone) {
        parts << tr("New game.");
    }
    for (const Move& move : moves_) {
        switch (move.who) {
            case Mover::Person:
                parts << tr("You played column %1.").arg(move.column + 1);
                break;
            case Mover::Machine:
                parts << tr("Machine played column %1.").arg(move.column + 1);
                break;
            case Mover::Trainer:
                parts << tr("Trainer played column %1.").arg(move.column + 1);
                break;
        }
    }
    if (gone || !moves_.empty() || line_ || message != spokenMessage_) {
        const QString words = MessageWords(gone);
        if (!words.isEmpty()) parts << words;
    }
    if (hint_ >= 0) {
        parts << (game_.Match().HintProved() ? tr("Hint: column %1 (proved).")
                                             : tr("Hint: column %1."))
                     .arg(hint_ + 1);
    }
    return parts.join(QLatin1Char(' '));
}

void BoardAccessibility::Speak() {
    speechPending_ = false;
    const QString sentence = PendingSentence();
    spokenBoard_ = game_.Match().State().Board;
    spokenMessage_ = game_.Controls().InfoMessage();
    moves_.clear();
    line_.reset();
    hint_ = -1;
    takenBack_ = false;
    if (sentence.isEmpty() || status_ == nullptr) return;
    const QString before = Sentence();
    sentence_ = sentence;
    SetStatusSentence(*status_, sentence);
    // One change of the status bar's text: the bridge tells it as the
    // removal of the last sentence and the insertion of the whole new one.
    QAccessibleTextUpdateEvent told(status_.data(), 0, before, sentence);
    send(&told);
    if (everActive_ || window_.isActiveWindow()) {
        ShowNotice();
    } else {
        noticeWaits_ = true;
    }
}

void BoardAccessibility::ShowNotice() {
    // The notice, named anew and shown again, is what a screen reader
    // speaks, whatever has the focus.
    if (QAccessibleInterface* notice = Notice()) {
        QAccessibleEvent renamed(notice, QAccessible::NameChanged);
        send(&renamed);
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        send(&shown);
    }
}

bool BoardAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowActivate && !everActive_) {
        everActive_ = true;
        if (noticeWaits_) ShowNotice();
        noticeWaits_ = false;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tholex

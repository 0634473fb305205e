#include "dialogs/AccessibleBoard.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextDocument>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include "game/Game.h"

namespace tholex {

namespace {

constexpr const char* kContext = "tholex::BoardAccessibility";

// A text marked with QT_TRANSLATE_NOOP in the context of the board.
QString Tr(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// The row a listener counts: 1 at the bottom.
int ListenerRow(int row) {
    return kRows - row;
}

bool Token(char cell) {
    return cell == kMachineToken || cell == kPersonToken;
}

// The marks the factory reads on a widget.
constexpr const char* kStatusMark = "tholexStatusBar";
constexpr const char* kSentence = "tholexSentence";

// The rule of a bar's box, kept as a child of the bar.
class BarReading final : public QObject {
  public:
    BarReading(QSlider& bar, int (*rule)(int)) : QObject(&bar), shown(rule) {}
    int (*shown)(int);
};

// --- A text interface over a text that is only read ---

class ReadText : public QAccessibleTextInterface {
  public:
    virtual QString Whole() const = 0;

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString whole = Whole();
        if (endOffset < 0 || endOffset > whole.size()) endOffset = static_cast<int>(whole.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return whole.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// --- The interfaces ---

class CellFace;

// The board: a table of 6 rows and 7 columns, the child of the main window
// that no widget stands for.
class TableFace final : public QAccessibleInterface, public QAccessibleTableInterface {
  public:
    explicit TableFace(BoardAccessibility& board) : board_(&board) {}

    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return board_ ? board_->Window().window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return board_ ? QAccessible::queryAccessibleInterface(&board_->Window()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        if (!board_ || index < 0 || index >= kCells) return nullptr;
        return board_->Cell(index / kColumns, index % kColumns);
    }
    int childCount() const override { return kCells; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!board_) return nullptr;
        const QPoint at = board_->Window().mapFromGlobal(QPoint(x, y));
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (board_->CellRect(r, c).contains(at)) return board_->Cell(r, c);
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return BoardAccessibility::tr("Board");
            case QAccessible::Description:
                return BoardAccessibility::tr(
                    "6 rows of 7 columns. Row 1 is the bottom row, where a token lands "
                    "first; column 1 is on the left.");
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!board_) return {};
        const QRect area = board_->BoardRect();
        return {board_->Window().mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!board_ || !board_->Window().isVisible()) state.invisible = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    // --- QAccessibleTableInterface ---
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (!board_ || row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
        return board_->Cell(row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return BoardAccessibility::tr("column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return BoardAccessibility::tr("row %1").arg(ListenerRow(row));
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    QPointer<BoardAccessibility> board_;
};

// One cell of the board. Its action drops the person's token in its
// column, as the column's button does.
class CellFace final : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
  public:
    CellFace(BoardAccessibility& board, int row, int column)
        : board_(&board), row_(row), column_(column) {}

    int Row() const { return row_; }
    int Column() const { return column_; }

    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return board_ ? board_->Window().window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return board_ ? board_->Table() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!board_ || t != QAccessible::Name) return {};
        return board_->CellName(row_, column_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!board_) return {};
        const QRect cell = board_->CellRect(row_, column_);
        return {board_->Window().mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!board_ || !board_->Window().isVisible()) state.invisible = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // --- QAccessibleTableCellInterface ---
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return board_ ? board_->Table() : nullptr; }

    // --- QAccessibleActionInterface ---
    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionDescription(const QString& name) const override {
        if (name == pressAction())
            return BoardAccessibility::tr("Drops your token in column %1").arg(column_ + 1);
        return QAccessibleActionInterface::localizedActionDescription(name);
    }
    void doAction(const QString& name) override {
        if (board_ && name == pressAction()) board_->PressColumn(column_);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction()) return {QString::number(column_ + 1)};
        return {};
    }

  private:
    QPointer<BoardAccessibility> board_;
    int row_;
    int column_;
};

int TableFace::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->role() != QAccessible::Cell) return -1;
    const auto* cell = dynamic_cast<const CellFace*>(child);
    if (cell == nullptr || cell->parent() != this) return -1;
    return cell->Row() * kColumns + cell->Column();
}

// A window of the game: a frame. The main window holds the board table as
// its first child, before its widgets.
class WindowFace final : public QAccessibleWidget {
  public:
    explicit WindowFace(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (Table() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        QAccessibleInterface* table = Table();
        if (table == nullptr) return QAccessibleWidget::child(index);
        if (index == 0) return table;
        return QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QAccessibleInterface* table = Table();
        if (table == nullptr) return QAccessibleWidget::indexOfChild(child);
        if (child == table) return 0;
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : index + 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
        QAccessibleInterface* table = Table();
        if (table != nullptr && table->rect().contains(x, y)) return table;
        return nullptr;
    }

  private:
    QAccessibleInterface* Table() const {
        auto* board =
            widget()->findChild<BoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
        return board != nullptr ? board->Table() : nullptr;
    }
};

// The status line: a status bar whose text is the last sentence told. Its
// scroll bars and viewport are no part of what it says.
class StatusFace final : public QAccessibleWidget, public ReadText {
  public:
    explicit StatusFace(QWidget* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString Whole() const override {
        const QVariant sentence = widget()->property(kSentence);
        if (sentence.isValid()) return sentence.toString();
        return static_cast<const QPlainTextEdit*>(widget())->toPlainText();
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Whole();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

// A field that only shows a value (a score): read-only, never editable.
class ReadOnlyFieldFace final : public QAccessibleWidget, public ReadText {
  public:
    explicit ReadOnlyFieldFace(QWidget* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString Whole() const override { return static_cast<const QLineEdit*>(widget())->text(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Whole();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

// A bar whose box shows its position through a rule: its value is the
// box's number.
class BarFace final : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    BarFace(QSlider* bar, int (*shown)(int))
        : QAccessibleWidget(bar, QAccessible::Slider), shown_(shown) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(shown_(Bar()->value()));
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return shown_(Bar()->value()); }
    void setCurrentValue(const QVariant& value) override {
        // The position whose shown value is nearest.
        const int wanted = value.toInt();
        int best = Bar()->value();
        for (int p = Bar()->minimum(); p <= Bar()->maximum(); ++p) {
            if (std::abs(shown_(p) - wanted) < std::abs(shown_(best) - wanted)) best = p;
        }
        Bar()->setValue(best);
    }
    QVariant maximumValue() const override {
        return std::max(shown_(Bar()->minimum()), shown_(Bar()->maximum()));
    }
    QVariant minimumValue() const override {
        return std::min(shown_(Bar()->minimum()), shown_(Bar()->maximum()));
    }
    QVariant minimumStepSize() const override {
        const int p = Bar()->minimum();
        return std::abs(shown_(p + Bar()->singleStep()) - shown_(p));
    }

  private:
    QSlider* Bar() const { return static_cast<QSlider*>(widget()); }
    int (*shown_)(int);
};

QAccessibleInterface* MakeInterface(const QString& key, QObject* object) {
    (void)key;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (widget->property(kStatusMark).toBool()) return new StatusFace(widget);
    if (auto* field = qobject_cast<QLineEdit*>(widget); field != nullptr && field->isReadOnly()) {
        return new ReadOnlyFieldFace(widget);
    }
    if (auto* bar = qobject_cast<QSlider*>(widget)) {
        if (auto* reading = bar->findChild<BarReading*>(QString(), Qt::FindDirectChildrenOnly)) {
            return new BarFace(bar, reading->shown);
        }
        return nullptr;
    }
    // The game's own windows; a dialog keeps its dialog role.
    if (widget->isWindow() && qobject_cast<QDialog*>(widget) == nullptr &&
        QByteArray(widget->metaObject()->className()).startsWith("tholex::")) {
        return new WindowFace(widget);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeInterface);
        return true;
    }();
    (void)installed;
}

void RemakeInterface(QObject& object) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&object);
    if (made != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ReadBarAs(QSlider& bar, int (*shown)(int)) {
    InstallAccessibleInterfaces();
    delete bar.findChild<BarReading*>(QString(), Qt::FindDirectChildrenOnly);
    new BarReading(bar, shown);
    RemakeInterface(bar);
}

void ShowStatusQuietly(QPlainTextEdit& line, const QString& text) {
    // Editing the line's document would tell a screen reader each deletion
    // and insertion; a document filled beforehand replaces it in one piece,
    // and the status bar tells the sentence of the move instead.
    QTextDocument* before = line.document();
    auto* document = new QTextDocument(&line);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(line.font());
    document->setDocumentMargin(before->documentMargin());
    document->setPlainText(text);
    // The line's first document belongs to the line's own text control,
    // which deletes it when it is replaced; the later ones are ours.
    const bool ours = before->parent() == &line;
    line.setDocument(document);
    if (ours) delete before;
}

// --- BoardAccessibility ---

BoardAccessibility::BoardAccessibility(QWidget& window, const Game& game, QRect board,
                                       const std::array<QPushButton*, 7>& columns,
                                       QPlainTextEdit& status)
    : QObject(&window), window_(window), game_(game), board_(board), status_(&status) {
    InstallAccessibleInterfaces();
    for (int c = 0; c < kColumns; ++c) columns_[c] = columns[c];
    tableId_ = QAccessible::registerAccessibleInterface(new TableFace(*this));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            cellIds_[CellIndex(r, c)] =
                QAccessible::registerAccessibleInterface(new CellFace(*this, r, c));
        }
    }
    namedCells_.fill(kEmpty);
    spokenBoard_ = game_.State().Board;
    spokenMessage_ = game_.InfoMessage();
    status.setProperty(kStatusMark, true);
    // The interfaces made before the marks were set give way to ours.
    RemakeInterface(window);
    RemakeInterface(status);
    for (auto* field : window.findChildren<QLineEdit*>()) {
        if (field->isReadOnly()) RemakeInterface(*field);
    }
    RenameColumns();
}

BoardAccessibility::~BoardAccessibility() {
    for (QAccessible::Id id : cellIds_) {
        if (QAccessible::accessibleInterface(id) != nullptr)
            QAccessible::deleteAccessibleInterface(id);
    }
    if (QAccessible::accessibleInterface(tableId_) != nullptr) {
        QAccessible::deleteAccessibleInterface(tableId_);
    }
}

QAccessibleInterface* BoardAccessibility::Table() const {
    return QAccessible::accessibleInterface(tableId_);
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
    const char cell = game_.State().Board.cells[CellIndex(row, column)];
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
        int free = 0;
        for (int r = 0; r < kRows; ++r) free += CellAt(r, c) == kEmpty ? 1 : 0;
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
    const PositionRecord& board = game_.State().Board;
    std::erase_if(moves_, [&board](const Move& move) {
        return !Token(board.cells[CellIndex(move.row, move.column)]);
    });
    RenameCells();
    RenameColumns();
    ScheduleSpeech();
}

void BoardAccessibility::TokenPlayed(Player who, int row, int column) {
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

QString BoardAccessibility::PendingSentence() const {
    const PositionRecord& board = game_.State().Board;
    const Message message = game_.InfoMessage();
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
            case Player::Person:
                parts << tr("You played column %1.").arg(move.column + 1);
                break;
            case Player::Machine:
                parts << tr("Machine played column %1.").arg(move.column + 1);
                break;
            case Player::Trainer:
                parts << tr("Trainer played column %1.").arg(move.column + 1);
                break;
        }
    }
    const bool told = gone || !moves_.empty() || line_ || message != spokenMessage_;
    if (told) {
        const QString line = LineWords();
        const auto win = [&](const char* withLine, const char* alone) {
            return line.isEmpty() ? Tr(alone) : Tr(withLine).arg(line);
        };
        switch (message) {
            case Message::YourMove:
                parts << tr("Your move.");
                break;
            case Message::MyMove:
                parts << tr("Machine's move.");
                break;
            case Message::MachineWon:
            case Message::MachineHasWon:
                parts << win(QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "Machine wins: %1."),
                             QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "Machine wins."));
                break;
            case Message::PersonWon:
            case Message::PersonHasWon:
                parts << win(QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "You win: %1."),
                             QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "You win."));
                break;
            case Message::TrainerWon:
                parts << win(QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "Trainer wins: %1."),
                             QT_TRANSLATE_NOOP("tholex::BoardAccessibility", "Trainer wins."));
                break;
            case Message::DrawOnClick:
            case Message::DrawOnRequest:
                parts << tr("Draw: the board is full.");
                break;
            case Message::Empty:
            case Message::LayoutText: {
                bool full = true;
                for (int c = 0; c < kColumns; ++c)
                    full = full && Token(board.cells[CellIndex(0, c)]);
                if (full) {
                    parts << tr("The board is full.");
                } else if (game_.ColumnsEnabled() && (gone || moves_.empty())) {
                    parts << tr("Your move.");
                }
                break;
            }
        }
    }
    if (hint_ >= 0) parts << tr("Hint: column %1.").arg(hint_ + 1);
    return parts.join(QLatin1Char(' '));
}

void BoardAccessibility::Speak() {
    speechPending_ = false;
    const QString sentence = PendingSentence();
    spokenBoard_ = game_.State().Board;
    spokenMessage_ = game_.InfoMessage();
    moves_.clear();
    line_.reset();
    hint_ = -1;
    takenBack_ = false;
    if (sentence.isEmpty() || status_ == nullptr) return;
    const QString before = Sentence();
    sentence_ = sentence;
    status_->setProperty(kSentence, sentence);
    // One change of the status bar's text: the bridge tells it as the
    // removal of the last sentence and the insertion of the whole new one.
    QAccessibleTextUpdateEvent told(status_.data(), 0, before, sentence);
    send(&told);
}

}  // namespace tholex

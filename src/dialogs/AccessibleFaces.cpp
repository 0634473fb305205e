// The accessible interfaces of the game's windows, made by the factory that
// InstallAccessibleInterfaces installs: the board's table and cells, the
// windows as frames, plain frames as groups, the status bar, read-only fields
// and bars that report their box's value.

#include "dialogs/AccessibleFaces.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include "dialogs/AccessibleBoard.h"

namespace tholex {

namespace {

// The marks the factory reads on a widget.
constexpr const char* kStatusMark = "tholexStatusBar";
constexpr const char* kSentence = "tholexSentence";
constexpr const char* kDocumentMark = "tholexDocument";
constexpr const char* kLabelTextMark = "tholexLabelText";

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

    // The table, the widgets, the notice, then the window's open menu: a
    // popup is a window of its own, which Qt leaves out of every tree.
    int childCount() const override {
        return QAccessibleWidget::childCount() + (Board() != nullptr ? 2 : 0) +
               (OpenMenu() != nullptr ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        BoardAccessibility* board = Board();
        const int last = board != nullptr ? widgets + 2 : widgets;
        if (index == last && OpenMenu() != nullptr) {
            return QAccessible::queryAccessibleInterface(OpenMenu());
        }
        if (board == nullptr) return QAccessibleWidget::child(index);
        if (index == 0) return board->Table();
        if (index == widgets + 1) return board->Notice();
        return QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int widgets = QAccessibleWidget::childCount();
        BoardAccessibility* board = Board();
        if (child != nullptr && OpenMenu() != nullptr && child->object() == OpenMenu()) {
            return board != nullptr ? widgets + 2 : widgets;
        }
        if (board == nullptr) return QAccessibleWidget::indexOfChild(child);
        if (child == board->Table()) return 0;
        if (child == board->Notice()) return widgets + 1;
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : index + 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
        BoardAccessibility* board = Board();
        QAccessibleInterface* table = board != nullptr ? board->Table() : nullptr;
        if (table != nullptr && table->rect().contains(x, y)) return table;
        return nullptr;
    }

  private:
    QMenu* OpenMenu() const {
        for (auto* menu : widget()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (menu->isVisible()) return menu;
        }
        return nullptr;
    }
    BoardAccessibility* Board() const {
        return widget()->findChild<BoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

// A widget whose text is only read: its value is its whole text, and it is
// read-only, never editable, whatever the widget under it could do.
class ReadOnlyTextFace : public QAccessibleWidget, public ReadText {
  public:
    ReadOnlyTextFace(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Both texts: the interface's one and the text interface's range.
    using ReadText::text;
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

// The status line: a status bar whose text is the last sentence told. Its
// scroll bars and viewport are no part of what it says.
class StatusFace final : public ReadOnlyTextFace {
  public:
    explicit StatusFace(QWidget* line) : ReadOnlyTextFace(line, QAccessible::StatusBar) {}

    QString Whole() const override {
        const QVariant sentence = widget()->property(kSentence);
        if (sentence.isValid()) return sentence.toString();
        return static_cast<const QPlainTextEdit*>(widget())->toPlainText();
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// A text to read (the help): its text as the reader shows it, cell by cell
// and paragraph by paragraph on lines of their own, without the document's
// private marks of frames and cells; its caret is the browser's cursor,
// whose positions are the same offsets.
class DocumentFace final : public ReadOnlyTextFace {
  public:
    explicit DocumentFace(QWidget* text) : ReadOnlyTextFace(text, QAccessible::EditableText) {}

    QString Whole() const override { return Browser()->document()->toPlainText(); }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        Browser()->setTextCursor(cursor);
    }

  private:
    QTextEdit* Browser() const { return static_cast<QTextEdit*>(widget()); }
};

// A label whose text is data (a file's name): a label with a text
// interface, so that a listener can read the whole text, and spell it.
class LabelTextFace final : public ReadOnlyTextFace {
  public:
    explicit LabelTextFace(QWidget* label) : ReadOnlyTextFace(label, QAccessible::StaticText) {}

    QString Whole() const override { return static_cast<const QLabel*>(widget())->text(); }
};

// A field that only shows a value (a score).
class ReadOnlyFieldFace final : public ReadOnlyTextFace {
  public:
    explicit ReadOnlyFieldFace(QWidget* field)
        : ReadOnlyTextFace(field, QAccessible::EditableText) {}

    QString Whole() const override { return static_cast<const QLineEdit*>(widget())->text(); }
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
    if (widget == nullptr) return object != nullptr ? NewKeyedMenuItem(*object) : nullptr;
    if (widget->property(kStatusMark).toBool()) return new StatusFace(widget);
    if (auto* field = qobject_cast<QLineEdit*>(widget); field != nullptr && field->isReadOnly()) {
        return new ReadOnlyFieldFace(widget);
    }
    if (widget->property(kLabelTextMark).toBool() && qobject_cast<QLabel*>(widget) != nullptr) {
        return new LabelTextFace(widget);
    }
    if (widget->property(kDocumentMark).toBool() && qobject_cast<QTextEdit*>(widget) != nullptr) {
        return new DocumentFace(widget);
    }
    if (auto* bar = qobject_cast<QSlider*>(widget)) {
        if (auto* reading = bar->findChild<BarReading*>(QString(), Qt::FindDirectChildrenOnly)) {
            return new BarFace(bar, reading->shown);
        }
        return nullptr;
    }
    // A plain frame that holds controls (a side of the settings, the About
    // box's panel) is a group of them. Qt gives it the role of a border,
    // which the bridge tells as a frame, the role of a window.
    if (QByteArray(widget->metaObject()->className()) == "QFrame" && !widget->isWindow()) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    // The game's own windows; a dialog keeps its dialog role.
    if (widget->isWindow() && qobject_cast<QDialog*>(widget) == nullptr &&
        QByteArray(widget->metaObject()->className()).startsWith("tholex::")) {
        return new WindowFace(widget);
    }
    return nullptr;
}

}  // namespace

QAccessibleInterface* NewBoardTable(BoardAccessibility& board) {
    return new TableFace(board);
}

QAccessibleInterface* NewBoardCell(BoardAccessibility& board, int row, int column) {
    return new CellFace(board, row, column);
}

void ReadLabelText(QLabel& label) {
    InstallAccessibleInterfaces();
    label.setProperty(kLabelTextMark, true);
    RemakeInterface(label);
}

void ReadAsDocument(QTextEdit& text) {
    InstallAccessibleInterfaces();
    text.setProperty(kDocumentMark, true);
    RemakeInterface(text);
}

void MarkStatusBar(QPlainTextEdit& line) {
    line.setProperty(kStatusMark, true);
}

void SetStatusSentence(QPlainTextEdit& line, const QString& sentence) {
    line.setProperty(kSentence, sentence);
}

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

}  // namespace tholex

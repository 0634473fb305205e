#include "dialogs/ReviewWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "game/Board.h"
#include "game/Game.h"
#include "game/OpeningBook.h"
#include "learning/GameReview.h"

namespace tholex {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("tholex::ReviewWindow", text);
}

constexpr const char* kProving = QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Proving your moves...");
// The column of the win or draw a move let go.
constexpr int kSlipColumn = 4;

// A count of moves, in the plural form its number takes in the language.
QString Counted(const char* text, int count) {
    return QCoreApplication::translate("tholex::ReviewWindow", text, nullptr, count);
}

QString ValueText(const search::Value& value) {
    switch (value.outcome) {
        case search::Outcome::Win:
            return Counted(QT_TRANSLATE_N_NOOP("tholex::ReviewWindow", "won in %n"), value.plies);
        case search::Outcome::Loss:
            return Counted(QT_TRANSLATE_N_NOOP("tholex::ReviewWindow", "lost in %n"), value.plies);
        case search::Outcome::Draw:
            return Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "drawn"));
        case search::Outcome::Heuristic:
            break;
    }
    return Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "not proved"));
}

// The columns of the bits, numbered 1 to 7 as the board shows them.
QString ColumnsText(unsigned columns) {
    QStringList listed;
    for (int c = 0; c < kColumns; ++c) {
        if ((columns & (1u << c)) != 0) listed << QString::number(c + 1);
    }
    return listed.join(QStringLiteral(", "));
}

QString SlipText(const ReviewedMove& move) {
    switch (move.slip) {
        case Slip::WinLetGo:
            return Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "the win was let go; kept by %1"))
                .arg(ColumnsText(move.bestColumns));
        case Slip::DrawLetGo:
            return Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "the draw was let go; kept by %1"))
                .arg(ColumnsText(move.bestColumns));
        case Slip::None:
            break;
    }
    return {};
}

// The list of the moves, named as the window is.
QTreeWidget* NewMovesList(const QString& name, QWidget* parent) {
    auto* moves = new QTreeWidget(parent);
    moves->setObjectName(QStringLiteral("ReviewMoves"));
    moves->setRootIsDecorated(false);
    moves->setHeaderLabels({Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Move")),
                            Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Column")),
                            Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Before")),
                            Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "After")), QString()});
    moves->header()->setStretchLastSection(true);
    // The last column shows no header; a listener hears what it holds.
    moves->headerItem()->setData(kSlipColumn, Qt::AccessibleTextRole,
                                 Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Let go")));
    moves->setAccessibleName(name);
    return moves;
}

}  // namespace

bool CanReviewGame(const Game& game) {
    const bool over =
        game.Match().State().LastWinner != kEmpty || BoardFull(game.Match().State().Board);
    if (!over) return false;
    for (const PlayedMove& move : game.Match().PlayedMoves()) {
        if (move.token == kPersonToken) return true;
    }
    return false;
}

ReviewWindow::ReviewWindow(const Game& game, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Review the game")));
    setModal(false);
    resize(520, 460);

    // The book where it is there; a missing one was told by the moves that
    // needed it, the review proves without it.
    const search::Book& book = ProcessOpeningBook().Get();
    review_ = std::make_unique<GameReview>(game.Match().PlayedMoves(), kPersonToken,
                                           book.IsLoaded() ? &book : nullptr);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ReviewSummary"));
    summary_->setWordWrap(true);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ReviewProgress"));
    progress_->setRange(0, review_->Total());
    progress_->setValue(0);
    progress_->setFormat(Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Proving move %v of %m")));
    progress_->setAccessibleName(Tr(kProving));

    moves_ = NewMovesList(windowTitle(), this);

    auto* note = new QLabel(
        Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                             "Values are yours, counted in moves of both sides up to the winning "
                             "one; columns are numbered 1 to 7 from the left.")),
        this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(progress_);
    layout->addWidget(moves_, 1);
    layout->addWidget(note);
    layout->addWidget(buttons);

    summary_->setText(Tr(kProving));
    timer_ = new QTimer(this);
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &ReviewWindow::Step);
    if (review_->Finished()) {
        Step();
    } else {
        timer_->start();
    }
}

ReviewWindow::~ReviewWindow() = default;

bool ReviewWindow::Finished() const {
    return review_->Finished();
}

void ReviewWindow::Finish() {
    while (!review_->Finished()) Step();
}

void ReviewWindow::AddRow() {
    const ReviewedMove& move = review_->Moves().back();
    auto* row = new QTreeWidgetItem(moves_);
    row->setText(0, QString::number(move.ply + 1));
    row->setText(1, QString::number(move.column + 1));
    row->setText(2, ValueText(move.before));
    row->setText(3, ValueText(move.after));
    row->setText(kSlipColumn, SlipText(move));
    // A screen reader reads a row of the list cell by cell without the
    // list's headers: each cell says its header before its value.
    QTreeWidgetItem* header = moves_->headerItem();
    for (int column = 0; column < moves_->columnCount(); ++column) {
        if (row->text(column).isEmpty()) continue;
        const QString title = header->data(column, Qt::AccessibleTextRole).toString();
        row->setData(column, Qt::AccessibleTextRole,
                     (title.isEmpty() ? header->text(column) : title) + QLatin1Char(' ') +
                         row->text(column));
    }
}

void ReviewWindow::Step() {
    if (review_->Step()) AddRow();
    progress_->setValue(review_->Done());
    if (!review_->Finished()) return;
    timer_->stop();
    progress_->hide();
    for (const ReviewedMove& move : review_->Moves()) {
        if (move.slip == Slip::None) continue;
        summary_->setText(
            (move.slip == Slip::WinLetGo
                 ? Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                                        "Move %1 let the win go: column %2 kept it."))
                 : Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                                        "Move %1 let the draw go: column %2 kept it.")))
                .arg(move.ply + 1)
                .arg(ColumnsText(move.bestColumns)));
        return;
    }
    summary_->setText(
        Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "No move let a proved win or draw go.")));
}

void OpenReviewWindow(const Game& game, QWidget* parent) {
    if (!CanReviewGame(game)) return;
    auto* window = new ReviewWindow(game, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // The keys go to the review at once, as to the help.
    window->raise();
    window->activateWindow();
}

}  // namespace tholex

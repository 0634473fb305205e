#include "dialogs/ReviewWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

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

QString ValueWords(const search::Value& value) {
    switch (value.outcome) {
        case search::Outcome::Win:
            return QCoreApplication::translate("tholex::ReviewWindow", "won in %n", nullptr,
                                               value.plies);
        case search::Outcome::Loss:
            return QCoreApplication::translate("tholex::ReviewWindow", "lost in %n", nullptr,
                                               value.plies);
        case search::Outcome::Draw:
            return Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "drawn"));
        case search::Outcome::Heuristic:
            break;
    }
    return Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "not proved"));
}

// The columns of the bits as the language lists alternatives ("column 2 or
// 6", "column 1, 4 or 5"), numbered 1 to 7 as the board shows them.
QString ColumnsText(unsigned columns) {
    QStringList listed;
    for (const int number : ColumnNumbers(columns)) listed << QString::number(number);
    if (listed.isEmpty()) return {};
    const int count = static_cast<int>(listed.size());
    QString list = listed.takeLast();
    if (!listed.isEmpty()) {
        list = Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "%1 or %2"))
                   .arg(listed.join(Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", ", "))), list);
    }
    return QCoreApplication::translate("tholex::ReviewWindow", "column %1", nullptr, count)
        .arg(list);
}

QString SlipText(const ReviewedMove& move) {
    switch (move.slip) {
        case Slip::WinLetGo:
            return Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "win let go"));
        case Slip::DrawLetGo:
            return Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "draw let go"));
        case Slip::SlowerWin:
        case Slip::SoonerLoss:
        case Slip::None:
            break;
    }
    return {};
}

// One sentence of the summary about a move that let a win or a draw go.
QString SlipSentence(const ReviewedMove& move, bool deciding) {
    const bool win = move.slip == Slip::WinLetGo;
    const char* text =
        deciding ? (win ? QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                                            "Move %1 decided the game: it let the win go; %2 "
                                            "kept it.")
                        : QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                                            "Move %1 decided the game: it let the draw go; %2 "
                                            "kept it."))
                 : (win ? QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                                            "Move %1 let the win go: %2 kept it.")
                        : QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                                            "Move %1 let the draw go: %2 kept it."));
    return Tr(text).arg(move.ply + 1).arg(ColumnsText(move.bestColumns));
}

// The deciding mistake first, then the other slips in the order played,
// then what could not be proved; never that no move slipped while one is
// unproved.
QString SummaryText(const GameReview& review) {
    QStringList sentences;
    const std::optional<std::size_t> deciding = review.Deciding();
    if (deciding) sentences << SlipSentence(review.Moves()[*deciding], true);
    for (std::size_t i = 0; i < review.Moves().size(); ++i) {
        const ReviewedMove& move = review.Moves()[i];
        if (LetsGo(move.slip) && deciding != i) sentences << SlipSentence(move, false);
    }
    const int unproved = review.Unproved();
    if (sentences.isEmpty()) {
        sentences << (unproved == 0
                          ? Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                                                 "No move let a proved win or draw go."))
                          : Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                                                 "No proved move let a win or draw go.")));
    }
    if (unproved > 0) {
        sentences << QCoreApplication::translate(
            "tholex::ReviewWindow", "%n of your moves could not be proved.", nullptr, unproved);
    }
    return sentences.join(QLatin1Char('\n'));
}

// The table of the moves: every column as wide as its longest text, header
// included; the window widens to them rather than cut one off.
QTreeWidget* MovesTable(const QString& name, QWidget* parent) {
    auto* moves = new QTreeWidget(parent);
    moves->setObjectName(QStringLiteral("ReviewMoves"));
    moves->setRootIsDecorated(false);
    moves->setHeaderLabels({Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Move")),
                            Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Column")),
                            Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Before")),
                            Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "After")),
                            Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Verdict")),
                            Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "Kept by"))});
    moves->header()->setStretchLastSection(false);
    moves->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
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

    moves_ = MovesTable(windowTitle(), this);

    auto* note = new QLabel(
        Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow",
                             "Values are yours, counted in moves of both sides up to the winning "
                             "one; columns are numbered 1 to 7 from the left.")),
        this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    stop_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("tholex::ReviewWindow", "&Stop")),
                               QDialogButtonBox::ActionRole);
    stop_->setObjectName(QStringLiteral("ReviewStop"));
    connect(stop_, &QPushButton::clicked, this, &ReviewWindow::Stop);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(progress_);
    layout->addWidget(moves_, 1);
    layout->addWidget(note);
    layout->addWidget(buttons);

    summary_->setText(Tr(kProving));
    // One position a tick: the window stays responsive between proofs, and
    // the game on the table is not touched, its moves were copied.
    timer_ = new QTimer(this);
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &ReviewWindow::Step);
    if (review_->Finished()) {
        ShowResult();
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

void ReviewWindow::Stop() {
    review_->Stop();
    ShowResult();
}

void ReviewWindow::Step() {
    review_->Step();
    progress_->setValue(review_->Done());
    if (review_->Finished()) ShowResult();
}

void ReviewWindow::ShowResult() {
    timer_->stop();
    progress_->hide();
    stop_->hide();
    ShowMoves(review_->Moves());
    summary_->setText(SummaryText(*review_));
}

void ReviewWindow::ShowMoves(const std::vector<ReviewedMove>& moves) {
    moves_->clear();
    for (const ReviewedMove& move : moves) {
        auto* row = new QTreeWidgetItem(moves_);
        row->setText(0, QString::number(move.ply + 1));
        row->setText(1, QString::number(move.column + 1));
        row->setText(2, ValueWords(move.before));
        row->setText(3, ValueWords(move.after));
        row->setText(4, SlipText(move));
        if (LetsGo(move.slip)) row->setText(5, ColumnsText(move.bestColumns));
        // A screen reader reads a row of the list cell by cell without the
        // list's headers: each cell says its header before its value.
        const QTreeWidgetItem* header = moves_->headerItem();
        for (int column = 0; column < moves_->columnCount(); ++column) {
            if (row->text(column).isEmpty()) continue;
            row->setData(column, Qt::AccessibleTextRole,
                         header->text(column) + QLatin1Char(' ') + row->text(column));
        }
    }
    // Wide enough for every column, within the screen.
    moves_->header()->resizeSections(QHeaderView::ResizeToContents);
    const int table = moves_->header()->length() + 2 * moves_->frameWidth() +
                      moves_->verticalScrollBar()->sizeHint().width();
    const int wanted = width() + table - moves_->viewport()->width();
    const QScreen* shown = screen();
    const int room = shown != nullptr ? shown->availableGeometry().width() : wanted;
    if (wanted > width()) resize(std::min(wanted, room), height());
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

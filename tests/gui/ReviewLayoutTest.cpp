// The review window in each language: every column has a header, and with
// the longest texts a review can hold (the longest values, a slip kept by
// six columns) no header and no cell is cut off, and the table needs no
// sideways scrolling.
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>
#include <vector>

#include "GuiFixture.h"
#include "app/Catalogues.h"
#include "dialogs/ReviewWindow.h"
#include "game/Game.h"
#include "languages/Languages.h"
#include "learning/GameReview.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

// Rows of every kind, with the widest numbers each can have.
std::vector<ReviewedMove> LongestMoves() {
    using search::Outcome;
    std::vector<ReviewedMove> moves;
    const search::Value values[] = {{Outcome::Win, 1, 0},
                                    {Outcome::Win, 2, 0},
                                    {Outcome::Win, 5, 0},
                                    {Outcome::Win, 21, 0},
                                    {Outcome::Win, 41, 0},
                                    {Outcome::Loss, 1, 0},
                                    {Outcome::Loss, 4, 0},
                                    {Outcome::Loss, 22, 0},
                                    {Outcome::Loss, 40, 0},
                                    {Outcome::Draw, 0, 0},
                                    {}};
    int ply = 31;
    for (const search::Value& value : values) {
        for (const Slip slip : {Slip::None, Slip::WinLetGo, Slip::DrawLetGo}) {
            for (const unsigned columns : {0x01u, 0x22u, 0x7eu}) {
                ReviewedMove move;
                move.ply = ply++ % 42;
                move.column = 6;
                move.before = value;
                move.after = value;
                move.bestColumns = columns;
                move.slip = slip;
                moves.push_back(move);
            }
        }
    }
    return moves;
}

}  // namespace

class ReviewLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void noTextIsCutOffInAnyLanguage_data();
    void noTextIsCutOffInAnyLanguage();
};

void ReviewLayoutTest::noTextIsCutOffInAnyLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addRow("C") << QString();
    for (const std::string_view code : kCatalogueLanguages) {
        const QString language = QString::fromLatin1(code.data(), static_cast<int>(code.size()));
        QTest::addRow("%s", qPrintable(language)) << language;
    }
}

void ReviewLayoutTest::noTextIsCutOffInAnyLanguage() {
    QFETCH(QString, language);
    const Catalogues catalogues(language);
    PlayFolder folder;
    Game game;
    ReviewWindow window(game);
    window.ShowMoves(LongestMoves());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    auto* moves = window.findChild<QTreeWidget*>(QStringLiteral("ReviewMoves"));
    QVERIFY(moves != nullptr);
    QStringList faults;
    const QHeaderView* header = moves->header();
    const QFontMetrics headerFont(header->font());
    const QFontMetrics cellFont(moves->font());
    for (int c = 0; c < moves->columnCount(); ++c) {
        const QString title = moves->headerItem()->text(c);
        if (title.isEmpty()) faults << QStringLiteral("column %1 has no header").arg(c);
        if (headerFont.horizontalAdvance(title) > header->sectionSize(c)) {
            faults << QStringLiteral("header \"%1\" is cut off").arg(title);
        }
        for (int r = 0; r < moves->topLevelItemCount(); ++r) {
            const QString text = moves->topLevelItem(r)->text(c);
            if (cellFont.horizontalAdvance(text) > moves->columnWidth(c)) {
                faults << QStringLiteral("\"%1\" is cut off in column %2").arg(text).arg(c);
            }
        }
    }
    if (header->length() > moves->viewport()->width()) {
        faults << QStringLiteral("the table is %1 wide in a view of %2")
                      .arg(header->length())
                      .arg(moves->viewport()->width());
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ReviewLayoutTest)
#include "ReviewLayoutTest.moc"

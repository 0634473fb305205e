#include "dialogs/HelpWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "config/Config.h"
#include "config/PersonStatistics.h"
#include "game/Game.h"

namespace tholex {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("HelpWindow", text);
}

// The help text, in paragraphs a translation can take one by one.
QString HelpText() {
    QString html;
    const auto heading = [&html](const char* text) {
        html += QStringLiteral("<h3>") + Tr(text) + QStringLiteral("</h3>");
    };
    const auto paragraph = [&html](const char* text) {
        html += QStringLiteral("<p>") + Tr(text) + QStringLiteral("</p>");
    };
    heading("The game");
    paragraph(
        "You play against the machine on a board of seven columns and six rows, each with tokens "
        "of your own colour. "
        "A token drops to the lowest free cell of its column. The first side to line up four "
        "tokens, across, up and down or along a diagonal, wins. A full board without a line is "
        "a draw.");
    heading("Keys");
    html += QStringLiteral("<table>");
    const struct {
        const char* key;
        const char* what;
    } keys[] = {
        {"Left, Right", "move the column cursor (the lit column button)"},
        {"Space", "drop a token in the cursor's column"},
        {"1 to 7", "drop a token in that column at once"},
        {"Enter", "a new game (\"Reset game\")"},
        {"H", "hint: a marker shows the column the trainer would play"},
        {"Ctrl+Z", "take back your last token and the machine's answer"},
        {"F1", "this help"},
        {"F2", "the skins"},
        {"F3", "about the game"},
        {"Tab", "walk the buttons; Space presses the button reached"},
        {"Right click", "a menu of these commands"},
    };
    for (const auto& k : keys) {
        html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                    .arg(Tr(k.key).toHtmlEscaped(), Tr(k.what).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    paragraph(
        "The buttons keep their own keys: Alt with the underlined letter. \"suggestion\" lets "
        "the trainer play your token; \"machine plays\" asks the machine to move.");
    heading("Levels");
    paragraph(
        "Each level, from Beginer to Expert, brings its own pictures and its own settings for "
        "both sides: how often they improvise, how strictly they keep to their best known moves "
        "and which sure moves (finish a line, stop yours) they see. Each also names the "
        "experience files the sides learn in.");
    heading("machine level and trainer level");
    paragraph(
        "These two numbers count the entries of each side's experience: the positions it has "
        "met, each with the column played from it. They are brought up to date at every new "
        "game.");
    heading("How the machine learns");
    paragraph(
        "After a won game, each side that is set to learn goes through the moves of both "
        "players. The winner's moves are counted as won and grow stronger; the loser's grow "
        "weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the "
        "trainer plays your side, so both learn without you. The experience is saved when the "
        "game ends and when autoplay is switched off.");
    return html;
}

}  // namespace

HelpWindow::HelpWindow(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(Tr("Tholex x4 help"));
    setModal(false);
    resize(460, 560);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setHtml(HelpText());
    text_->setOpenLinks(false);

    results_ = new QLabel(this);
    results_->setObjectName(QStringLiteral("HelpResults"));
    results_->setTextFormat(Qt::RichText);

    auto* reset = new QPushButton(Tr("Reset statistics"), this);
    reset->setObjectName(QStringLiteral("HelpResetStatistics"));
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, &HelpWindow::ResetResults);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* resultsRow = new QHBoxLayout;
    resultsRow->addWidget(results_, 1);
    resultsRow->addWidget(reset, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(resultsRow);
    layout->addWidget(buttons);
    ShowResults();
}

void HelpWindow::ShowResults() {
    QString html = QStringLiteral("<b>") + Tr("Your results") + QStringLiteral("</b>");
    html += QStringLiteral(
                "<table cellspacing=\"2\"><tr><td></td><td>%1</td><td>%2</td><td>%3</td></tr>")
                .arg(Tr("won"), Tr("drawn"), Tr("lost"));
    const PersonStatistics& statistics = game_.Statistics();
    for (int level = 0; level < kLevelCount; ++level) {
        const LevelResults& r = statistics[static_cast<std::size_t>(level)];
        html +=
            QStringLiteral(
                "<tr><td>%1&nbsp;&nbsp;</td><td align=\"right\">%2</td>"
                "<td align=\"right\">%3</td><td align=\"right\">%4</td></tr>")
                .arg(QString::fromUtf8(
                         kLevels[static_cast<std::size_t>(level)].caption.data(),
                         static_cast<int>(kLevels[static_cast<std::size_t>(level)].caption.size()))
                         .trimmed()
                         .toHtmlEscaped())
                .arg(r.wins)
                .arg(r.draws)
                .arg(r.losses);
    }
    html += QStringLiteral("</table>");
    results_->setText(html);
}

void HelpWindow::ResetResults() {
    game_.ResetStatistics();
    ShowResults();
}

void HelpWindow::showEvent(QShowEvent* event) {
    ShowResults();
    QDialog::showEvent(event);
}

}  // namespace tholex

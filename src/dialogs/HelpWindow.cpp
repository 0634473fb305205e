#include "dialogs/HelpWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <initializer_list>
#include <string>

#include "config/Config.h"
#include "config/PersonStatistics.h"
#include "dialogs/AccessibleFaces.h"
#include "dialogs/ReviewWindow.h"
#include "game/Game.h"
#include "game/PersonResults.h"
#include "platform/UserPrompts.h"

namespace tholex {

namespace {

// Every text it takes is marked where it is written, in the same context.
QString Tr(const char* text) {
    return QCoreApplication::translate("tholex::HelpWindow", text);
}

// A level's caption as the level control shows it, in the person's language.
QString LevelCaption(int level) {
    const std::string caption(kLevels[static_cast<std::size_t>(level)].caption);
    return QCoreApplication::translate(kLevelContext, caption.c_str()).trimmed();
}

// A caption of the main window as it shows there, in the person's
// language, without its underlined letter's mark.
QString MainCaption(const char* caption) {
    QString text = QCoreApplication::translate("tholex::MainWindow", caption);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.trimmed();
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
    const auto row = [&html](const QString& what, const char* text) {
        html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                    .arg(what.toHtmlEscaped(), Tr(text).toHtmlEscaped());
    };
    heading(QT_TRANSLATE_NOOP("tholex::HelpWindow", "The game"));
    paragraph(QT_TRANSLATE_NOOP(
        "tholex::HelpWindow",
        "You play against the machine on a board of seven columns and six rows, each with tokens "
        "of your own colour. "
        "A token drops to the lowest free cell of its column. The first side to line up four "
        "tokens, across, up and down or along a diagonal, wins. A full board without a line is "
        "a draw."));
    heading(QT_TRANSLATE_NOOP("tholex::HelpWindow", "Keys"));
    html += QStringLiteral("<table>");
    const struct {
        const char* key;
        const char* what;
    } keys[] = {
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "Left, Right"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "move the column cursor (the lit column button)")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "Space"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "drop a token in the cursor's column")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "1 to 7"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "drop a token in that column at once")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "Enter"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "a new game (\"Reset game\")")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "H"),
         QT_TRANSLATE_NOOP(
             "tholex::HelpWindow",
             "hint: a marker shows a best column where one is proved, else the column the "
             "trainer would play")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "Ctrl+Z"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "take back your last token and the machine's answer")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "F1"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "this help")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "F2"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "the skins")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "F3"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "about the game")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "Tab"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "walk the buttons; Space presses the button reached")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "Click on the board"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "drop a token in the column clicked")},
        {QT_TRANSLATE_NOOP("tholex::HelpWindow", "Right click"),
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "a menu of these commands")},
    };
    for (const auto& k : keys) row(Tr(k.key), k.what);
    html += QStringLiteral("</table>");
    paragraph(QT_TRANSLATE_NOOP(
        "tholex::HelpWindow", "The buttons keep their own keys: Alt with the underlined letter."));
    // Every control of the main window, by the caption it shows there (its
    // name for the status box, which has none); the captions' own texts are
    // marked where the window is laid out.
    heading(QT_TRANSLATE_NOOP("tholex::HelpWindow", "The window"));
    html += QStringLiteral("<table>");
    const struct {
        std::initializer_list<const char*> captions;
        const char* what;
    } controls[] = {
        {{},  // the column buttons: their captions are their numbers
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "the column buttons: each drops your token in its column")},
        {{"&Reset game"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "drops the game on the board, without learning from it, and starts "
                           "a new one")},
        {{"&machine plays"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "the machine plays a token now, even when it is your turn")},
        {{"su&ggestion"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "the trainer plays your token for you")},
        {{"autoplay"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "ticked, the trainer plays your side against the machine, game after "
                           "game, and both learn; unticking it saves both experience files")},
        {{"autoreset game"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "ticked, a finished game is replaced by a new one after a short wait; "
                           "unticking it stops autoplay too")},
        {{"Machine", "Player", "trainer"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "the games won by the machine, by you and by the trainer since the "
                           "program started")},
        {{"Reset sc&ores "},
         QT_TRANSLATE_NOOP("tholex::HelpWindow", "sets these three scores back to 0")},
        {{"Status"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "the teal box under the scores: whose move it is and how the game "
                           "ended")},
        {{"machine level", "trainer level"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "These two numbers count the entries of each side's experience: the "
                           "positions it has met, each with the column played from it. They are "
                           "brought up to date at every new game.")},
        {{"Level"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "the level of play (see below); choosing one starts a new game")},
        {{"&Setup"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "the settings of both sides; opening them ends autoplay and autoreset "
                           "and starts a new game")},
        {{"Skins"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "the pictures of the tokens and the grid; opening them ends autoplay "
                           "and autoreset and starts a new game")},
        {{"A propos"}, QT_TRANSLATE_NOOP("tholex::HelpWindow", "who made the game")},
        {{"&Quit"},
         QT_TRANSLATE_NOOP("tholex::HelpWindow",
                           "saves both experience files and the settings, then ends the "
                           "program; closing the window does the same")},
    };
    for (const auto& control : controls) {
        QStringList captions;
        for (const char* caption : control.captions) captions << MainCaption(caption);
        row(captions.isEmpty() ? Tr("1 to 7") : captions.join(QStringLiteral(", ")), control.what);
    }
    html += QStringLiteral("</table>");
    heading(QT_TRANSLATE_NOOP("tholex::HelpWindow", "Levels"));
    // The first and the last level by the captions of the level control.
    html +=
        QStringLiteral("<p>") +
        Tr(QT_TRANSLATE_NOOP(
               "tholex::HelpWindow",
               "Each level, from %1 to %2, brings its own pictures and its own settings for "
               "both sides: how often they improvise, how strictly they keep to their best "
               "known moves and which sure moves (finish a line, stop yours) they see. Each "
               "also names the experience files the sides learn in."))
            .arg(LevelCaption(0).toHtmlEscaped(), LevelCaption(kLevelCount - 1).toHtmlEscaped()) +
        QStringLiteral("</p>");
    heading(QT_TRANSLATE_NOOP("tholex::HelpWindow", "How the machine learns"));
    paragraph(QT_TRANSLATE_NOOP(
        "tholex::HelpWindow",
        "After a won game, each side that is set to learn goes through the moves of both "
        "players. The winner's moves are counted as won and grow stronger; the loser's grow "
        "weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the "
        "trainer plays your side, so both learn without you."));
    heading(QT_TRANSLATE_NOOP("tholex::HelpWindow", "What is saved, and when"));
    paragraph(QT_TRANSLATE_NOOP(
        "tholex::HelpWindow",
        "What the sides learn stays in memory: the end of a game writes no experience file. "
        "Both experience files are written when you quit or close the window, whenever autoplay "
        "is switched off, and by the experience buttons of the settings. The level, the options "
        "and the pictures are written when you quit or close the window. Your results below are "
        "written after each game you finish against the machine, and after each one you leave "
        "for a new game before its end: it counts as abandoned."));
    return html;
}

}  // namespace

HelpWindow::HelpWindow(Game& game, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), game_(game), prompts_(prompts) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "Tholex x4 help")));
    setModal(false);
    resize(460, 560);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setHtml(HelpText());
    text_->setOpenLinks(false);
    // A caret that the keys move, so that a screen reader reads by line and
    // word, and all of it at once.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    ReadAsDocument(*text_);
    text_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "Rules and keys")));
    text_->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP(
        "tholex::HelpWindow", "The rules, the keys, the levels and what the two counts mean")));

    results_ = new QLabel(this);
    results_->setObjectName(QStringLiteral("HelpResults"));
    results_->setTextFormat(Qt::RichText);
    // Its name is the table it shows.
    results_->setAccessibleDescription(Tr(
        QT_TRANSLATE_NOOP("tholex::HelpWindow", "Your wins, draws and losses against each level")));

    auto* reset =
        new QPushButton(Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "Reset statistics")), this);
    reset->setObjectName(QStringLiteral("HelpResetStatistics"));
    reset->setAutoDefault(false);
    reset->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP(
        "tholex::HelpWindow", "Clears your results against every level, after a question")));
    connect(reset, &QPushButton::clicked, this, &HelpWindow::ResetResults);

    review_ = new QPushButton(Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "Review the game")), this);
    review_->setObjectName(QStringLiteral("HelpReview"));
    review_->setAutoDefault(false);
    review_->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP(
        "tholex::HelpWindow", "Lists your moves of the last game with their exact values")));
    connect(review_, &QPushButton::clicked, this,
            [this] { OpenReviewWindow(game_, parentWidget() != nullptr ? parentWidget() : this); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(review_, QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("HelpClose"));
    close->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "Closes the help")));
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
    QString html = QStringLiteral("<b>") +
                   Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "Your results")) +
                   QStringLiteral("</b>");
    html += QStringLiteral(
                "<table cellspacing=\"2\"><tr><td></td><td>%1</td><td>%2</td><td>%3</td>"
                "<td>%4</td></tr>")
                .arg(Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "won")),
                     Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "drawn")),
                     Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "lost")),
                     Tr(QT_TRANSLATE_NOOP("tholex::HelpWindow", "abandoned")));
    const PersonStatistics& statistics = game_.Match().Results().Statistics();
    for (int level = 0; level < kLevelCount; ++level) {
        const LevelResults& r = statistics[static_cast<std::size_t>(level)];
        html += QStringLiteral(
                    "<tr><td>%1&nbsp;&nbsp;</td><td align=\"right\">%2</td>"
                    "<td align=\"right\">%3</td><td align=\"right\">%4</td>"
                    "<td align=\"right\">%5</td></tr>")
                    .arg(LevelCaption(level).toHtmlEscaped())
                    .arg(r.wins)
                    .arg(r.draws)
                    .arg(r.losses)
                    .arg(r.abandoned);
    }
    html += QStringLiteral("</table>");
    results_->setText(html);
}

void HelpWindow::ResetResults() {
    // All the results go at once and cannot be had back.
    const QString question = Tr(QT_TRANSLATE_NOOP(
        "tholex::HelpWindow", "Clear your results against every level? This cannot be undone."));
    if (prompts_.Ask(this, question) != Answer::Yes) return;
    game_.Match().Results().ResetStatistics();
    ShowResults();
}

void HelpWindow::GameChanged() {
    ShowResults();
    review_->setEnabled(CanReviewGame(game_));
}

void HelpWindow::showEvent(QShowEvent* event) {
    GameChanged();
    QDialog::showEvent(event);
}

}  // namespace tholex

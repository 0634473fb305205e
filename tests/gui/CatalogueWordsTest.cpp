// The words of each catalogue, held to its glossary
// (translations/glossary-<code>.md): one register, one way of writing each
// term, the typography of the language, every count in the plural form its
// number takes, and a help that names every control of the main window by
// the caption it shows.

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

#include "GuiFixture.h"
#include "app/Catalogues.h"
#include "app/MainWindow.h"
#include "app/Windows.h"
#include "dialogs/HelpWindow.h"
#include "game/Game.h"
#include "languages/Languages.h"
#include "platform/LinkOpener.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

// One text of a catalogue: every form of its translation.
struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    QStringList forms;

    // As a glossary names it: the blanks that end some sources are left out.
    QString Where() const { return (context + QStringLiteral(": ") + source).trimmed(); }
};

QList<Entry> ReadCatalogue(const QString& language) {
    QFile file(QStringLiteral(THOLEX_SOURCE_DIR "/translations/tholex_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QList<Entry> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.append(
                {context,
                 {},
                 xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                 {}});
        } else if (name == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation") && !messages.last().numerus) {
            messages.last().forms << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            messages.last().forms << xml.readElementText();
        }
    }
    return messages;
}

// A glossary: its sections, each a list of table rows (cells trimmed,
// backquotes around a cell dropped, "\|" a bar inside a cell). The first
// row of a section is its header and is left out.
using Rows = QList<QStringList>;

QStringList Cells(const QString& line) {
    QString text = line.trimmed();
    text.replace(QStringLiteral("\\|"), QStringLiteral("\x01"));
    QStringList cells = text.split(QLatin1Char('|'));
    cells = cells.mid(1, cells.size() - 2);
    for (QString& cell : cells) {
        cell = cell.trimmed().replace(QStringLiteral("\x01"), QStringLiteral("|"));
        if (cell.size() >= 2 && cell.startsWith(QLatin1Char('`')) &&
            cell.endsWith(QLatin1Char('`'))) {
            cell = cell.mid(1, cell.size() - 2);
        }
    }
    return cells;
}

QMap<QString, Rows> ReadGlossary(const QString& language) {
    QFile file(QStringLiteral(THOLEX_SOURCE_DIR "/translations/glossary-%1.md").arg(language));
    QMap<QString, Rows> sections;
    if (!file.open(QIODevice::ReadOnly)) return sections;
    QString section;
    bool header = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## "))) {
            section = line.mid(3).trimmed();
            sections[section];
            header = true;
        } else if (line.startsWith(QLatin1Char('|')) && !section.isEmpty()) {
            const QStringList cells = Cells(line);
            const bool rule =
                QRegularExpression(QStringLiteral("^[-: |]+$")).match(line).hasMatch();
            if (!header && !rule) sections[section].append(cells);
            header = false;
        }
    }
    return sections;
}

// English and Swedish speak to everyone alike: they have no other register.
bool HasTwoRegisters(const QString& language) {
    return language != QLatin1String("en") && language != QLatin1String("sv");
}

void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const std::string_view code : kCatalogueLanguages) {
        const QString language = QString::fromLatin1(code.data(), qsizetype(code.size()));
        QTest::newRow(qPrintable(language)) << language;
    }
}

// The caption of a control without the mark of its underlined letter.
QString Shown(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QStringLiteral("\x01"), QStringLiteral("&")).trimmed();
}

}  // namespace

class CatalogueWordsTest : public QObject {
    Q_OBJECT

  private slots:
    void eachLanguageHasItsGlossary_data() { AddLanguageRows(); }
    void eachLanguageHasItsGlossary();
    void oneRegisterAndTheTypographyOfTheLanguage_data() { AddLanguageRows(); }
    void oneRegisterAndTheTypographyOfTheLanguage();
    void eachTermWrittenOneWay_data() { AddLanguageRows(); }
    void eachTermWrittenOneWay();
    void everyCountInItsPluralForm_data() { AddLanguageRows(); }
    void everyCountInItsPluralForm();
    void theHelpNamesEveryControlOfTheMainWindow_data();
    void theHelpNamesEveryControlOfTheMainWindow();
    void theRetriesUnitCountsTheValueShown_data();
    void theRetriesUnitCountsTheValueShown();
};

// The register is chosen and said why; a language with two has the other
// one's forms to refuse.
void CatalogueWordsTest::eachLanguageHasItsGlossary() {
    QFETCH(QString, language);
    const QMap<QString, Rows> glossary = ReadGlossary(language);
    QVERIFY2(
        glossary.contains(QStringLiteral("Register")),
        qPrintable(QStringLiteral("translations/glossary-%1.md has no register").arg(language)));
    QVERIFY(!glossary.value(QStringLiteral("Terms")).isEmpty());
    if (HasTwoRegisters(language)) {
        QVERIFY(!glossary.value(QStringLiteral("Other register")).isEmpty());
    }
    for (const QString& section : {QStringLiteral("Other register"), QStringLiteral("Typography"),
                                   QStringLiteral("Allowed")}) {
        for (const QStringList& row : glossary.value(section)) {
            QVERIFY2(row.size() >= 2 && !row.last().isEmpty(),
                     qPrintable(section + QStringLiteral(": a row without its reason: ") +
                                row.join(QLatin1Char('|'))));
        }
    }
}

// No translation takes the other register's pronouns and verb forms, nor
// breaks the language's typography (a French "!" or "»" after a breaking
// space), but where the glossary allows it for one text, with its reason;
// an allowance that no longer matches anything is stale.
void CatalogueWordsTest::oneRegisterAndTheTypographyOfTheLanguage() {
    QFETCH(QString, language);
    const QMap<QString, Rows> glossary = ReadGlossary(language);
    const Rows patterns = glossary.value(QStringLiteral("Other register")) +
                          glossary.value(QStringLiteral("Typography"));
    QSet<QString> allowed;
    for (const QStringList& row : glossary.value(QStringLiteral("Allowed"))) {
        allowed.insert(row[0] + QLatin1Char('\n') + row[1]);
    }
    QSet<QString> used;
    QStringList faults;
    for (const Entry& message : ReadCatalogue(language)) {
        for (const QStringList& row : patterns) {
            const QRegularExpression pattern(row[0],
                                             QRegularExpression::UseUnicodePropertiesOption);
            QVERIFY2(pattern.isValid(), qPrintable(row[0]));
            for (const QString& form : message.forms) {
                const QRegularExpressionMatch match = pattern.match(form);
                if (!match.hasMatch()) continue;
                const QString key = message.Where() + QLatin1Char('\n') + row[0];
                if (allowed.contains(key)) {
                    used.insert(key);
                } else {
                    faults
                        << QStringLiteral("%1 -> \"%2\" (%3)").arg(message.Where(), form, row[1]);
                }
            }
        }
    }
    for (const QString& key : allowed - used) faults << QStringLiteral("stale allowance: ") + key;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A term is written as the glossary writes it where its text is named, and
// never in the ways the glossary refuses, in any text of the catalogue.
void CatalogueWordsTest::eachTermWrittenOneWay() {
    QFETCH(QString, language);
    const QList<Entry> messages = ReadCatalogue(language);
    QStringList faults;
    for (const QStringList& row : ReadGlossary(language).value(QStringLiteral("Terms"))) {
        QVERIFY2(row.size() >= 5, qPrintable(row.join(QLatin1Char('|'))));
        const QString& where = row[1];
        const QString& written = row[2];
        bool found = where == QLatin1String("-");
        for (const Entry& message : messages) {
            if (message.Where() != where) continue;
            found = true;
            for (const QString& form : message.forms) {
                if (!form.contains(written)) {
                    faults << QStringLiteral("%1: \"%2\" lacks \"%3\"").arg(where, form, written);
                }
            }
        }
        if (!found) faults << QStringLiteral("no text %1 in the catalogue").arg(where);
        for (const QString& never : row[3].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QRegularExpression word(QStringLiteral("(?<!\\w)") +
                                              QRegularExpression::escape(never.trimmed()) +
                                              QStringLiteral("(?!\\w)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
            for (const Entry& message : messages) {
                for (const QString& form : message.forms) {
                    if (word.match(form).hasMatch()) {
                        faults << QStringLiteral("%1: \"%2\" writes %3 as \"%4\"")
                                      .arg(message.Where(), form, row[0], never.trimmed());
                    }
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Every text that counts has a row of the glossary giving what it reads for
// 0, 1, 2, 5 and 22; the catalogue as built gives exactly that.
void CatalogueWordsTest::everyCountInItsPluralForm() {
    QFETCH(QString, language);
    QMap<QString, QStringList> expected;
    for (const QStringList& row : ReadGlossary(language).value(QStringLiteral("Plurals"))) {
        QVERIFY2(row.size() == 6, qPrintable(row.join(QLatin1Char('|'))));
        expected.insert(row[0], row.mid(1));
    }
    QTranslator translator;
    QVERIFY(translator.load(Catalogues::OursOf(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QStringList faults;
    int counted = 0;
    for (const Entry& message : ReadCatalogue(language)) {
        if (!message.numerus) continue;
        ++counted;
        if (!expected.contains(message.Where())) {
            faults << QStringLiteral("no plural row for %1").arg(message.Where());
            continue;
        }
        const QStringList wanted = expected.take(message.Where());
        const int counts[] = {0, 1, 2, 5, 22};
        for (int i = 0; i < 5; ++i) {
            const QString shown = QCoreApplication::translate(message.context.toUtf8().constData(),
                                                              message.source.toUtf8().constData(),
                                                              nullptr, counts[i]);
            if (shown != wanted[i]) {
                faults << QStringLiteral("%1 for %2: \"%3\", not \"%4\"")
                              .arg(message.Where())
                              .arg(counts[i])
                              .arg(shown, wanted[i]);
            }
        }
    }
    QCoreApplication::removeTranslator(&translator);
    for (const QString& where : expected.keys()) faults << QStringLiteral("no count ") + where;
    QVERIFY(counted > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void CatalogueWordsTest::theHelpNamesEveryControlOfTheMainWindow_data() {
    AddLanguageRows();
    QTest::newRow("C") << QString();
}

// Every caption of the main window (buttons, boxes, the level control and
// the labels) and the status box by its name appear in the help's text, as
// the window shows them in that language.
void CatalogueWordsTest::theHelpNamesEveryControlOfTheMainWindow() {
    QFETCH(QString, language);
    const Catalogues catalogues(language);
    PlayFolder folder;
    FakePrompts prompts;
    Game game;
    const MainWindow main(game, prompts, [] {});
    const HelpWindow help(game, prompts);
    const QString text =
        help.findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText().simplified();
    // The main window's own controls, not those of the windows it holds; the
    // column buttons, whose captions are their numbers, are the help's "1 to
    // 7", and the level items are the level control's (the help names the
    // first and the last one in its words on the levels).
    const auto own = [&main](const QWidget* control) {
        return control->window() == &main &&
               !control->objectName().startsWith(QLatin1String("Bt")) &&
               !control->objectName().startsWith(QLatin1String("BoxLevelItem"));
    };
    QStringList captions;
    for (const QAbstractButton* button : main.findChildren<QAbstractButton*>()) {
        if (own(button)) captions << Shown(button->text());
    }
    for (const QGroupBox* group : main.findChildren<QGroupBox*>()) {
        if (own(group)) captions << Shown(group->title());
    }
    for (const QLabel* label : main.findChildren<QLabel*>()) {
        if (own(label)) captions << Shown(label->text());
    }
    captions << main.findChild<QPlainTextEdit*>(QStringLiteral("info"))->accessibleName();
    QStringList missing;
    for (const QString& caption : captions) {
        if (!caption.isEmpty() && !text.contains(caption)) missing << caption;
    }
    QVERIFY(captions.size() > 15);
    QVERIFY2(missing.isEmpty(),
             qPrintable(missing.join(QStringLiteral(", ")) + QStringLiteral(" not in: ") + text));
}

void CatalogueWordsTest::theRetriesUnitCountsTheValueShown_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("unit");
    QTest::newRow("C 1") << QString() << 1 << QStringLiteral("retries");
    QTest::newRow("en 1") << QStringLiteral("en") << 1 << QStringLiteral("try");
    QTest::newRow("en 2") << QStringLiteral("en") << 2 << QStringLiteral("tries");
    QTest::newRow("fr 0") << QStringLiteral("fr") << 0 << QStringLiteral("essai");
    QTest::newRow("fr 2") << QStringLiteral("fr") << 2 << QStringLiteral("essais");
    QTest::newRow("de 1") << QStringLiteral("de") << 1 << QStringLiteral("Versuch");
    QTest::newRow("de 5") << QStringLiteral("de") << 5 << QStringLiteral("Versuche");
    QTest::newRow("pl 1") << QStringLiteral("pl") << 1 << QString::fromUtf8("próba");
    QTest::newRow("pl 2") << QStringLiteral("pl") << 2 << QString::fromUtf8("próby");
    QTest::newRow("pl 5") << QStringLiteral("pl") << 5 << QString::fromUtf8("prób");
    QTest::newRow("cs 3") << QStringLiteral("cs") << 3 << QStringLiteral("pokusy");
}

// The unit after the retries edit follows the number the edit shows, on
// both sides of the settings dialog.
void CatalogueWordsTest::theRetriesUnitCountsTheValueShown() {
    QFETCH(QString, language);
    QFETCH(int, value);
    QFETCH(QString, unit);
    const Catalogues catalogues(language);
    PlayFolder folder;
    FakePrompts prompts;
    DesktopLinkOpener links;
    Game game;
    MainWindow main(game, prompts, [] {});
    const OtherWindows others = CreateOtherWindows(game, prompts, links, main);
    for (const char* bar : {"cur_tent_mac", "cur_tent_cli"}) {
        others.settings->findChild<QSlider*>(QLatin1String(bar))->setValue(value);
    }
    int shown = 0;
    for (const QLabel* label : others.settings->findChildren<QLabel*>()) {
        if (label->text() == unit) ++shown;
    }
    QCOMPARE(shown, 2);
}

QTEST_MAIN(CatalogueWordsTest)
#include "CatalogueWordsTest.moc"

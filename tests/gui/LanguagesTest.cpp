// The windows in each language: the C locale and a language without a
// catalogue show the texts exactly as the game has always shown them, the
// English and the French catalogues change them, and every caption still
// fits its control in each catalogue.

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

#include "GuiFixture.h"
#include "LayoutChecks.h"
#include "app/Catalogues.h"
#include "app/MainWindow.h"
#include "app/ProgressWindow.h"
#include "app/Windows.h"
#include "dialogs/HelpWindow.h"
#include "game/Game.h"
#include "platform/LinkOpener.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

// The four windows of a run, built while the catalogue of a language is
// installed (none for an empty language). The machine opens every game, so
// the status line shows the message after a machine move.
struct Windows {
    explicit Windows(const QString& language) : catalogues(language) {
        folder.SetPresetValue("debutant", "cas_gagnant", "1");
        main = std::make_unique<MainWindow>(game, prompts, [] {});
        others = CreateOtherWindows(game, prompts, links, *main);
        main->show();
        if (!QTest::qWaitForWindowExposed(main.get())) qWarning("the main window is not shown");
        QCoreApplication::processEvents();
    }

    // The caption of a control or the title of a window, by object name.
    QString Caption(const QString& name) const {
        for (QWidget* window :
             {static_cast<QWidget*>(main.get()), others.settings, others.skins, others.about}) {
            if (window->objectName() == name) return window->windowTitle();
            if (auto* button = window->findChild<QAbstractButton*>(name)) return button->text();
            if (auto* group = window->findChild<QGroupBox*>(name)) return group->title();
            if (auto* label = window->findChild<QLabel*>(name)) return label->text();
        }
        return QStringLiteral("<no control %1>").arg(name);
    }
    QString Info() const {
        return main->findChild<QPlainTextEdit*>(QStringLiteral("info"))->toPlainText();
    }

    Catalogues catalogues;
    PlayFolder folder;
    FakePrompts prompts;
    DesktopLinkOpener links;
    Game game;
    std::unique_ptr<MainWindow> main;
    OtherWindows others;
};

// What the main window's given places knowingly depart from, in every
// language: its two boxes share rows, and "autoreset game" (or its
// translation) is longer than its box; the tip holds it whole.
GivenPlaces MainWindowPlaces() {
    GivenPlaces places;
    places.sharing = {{QStringLiteral("autoraz"), QStringLiteral("autoformation")}};
    places.narrowerThanCaption = {QStringLiteral("autoraz")};
    return places;
}

void AddCaptionRows(const char* language, const QList<QPair<const char*, const char*>>& rows) {
    for (const auto& [name, caption] : rows) {
        QTest::addRow("%s %s", language, name)
            << QString::fromLatin1(language) << QString::fromLatin1(name)
            << QString::fromUtf8(caption);
    }
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsInEachLanguage_data();
    void captionsInEachLanguage();
    void wordsOfTheWindowsMadeLater_data();
    void wordsOfTheWindowsMadeLater();
    void statusAfterAMachineMove_data();
    void statusAfterAMachineMove();
    void whatAScreenReaderHears_data();
    void whatAScreenReaderHears();
    void messageOfAMissingPicture_data();
    void messageOfAMissingPicture();
    void captionsFitInEachLanguage_data();
    void captionsFitInEachLanguage();
    void catalogueOfThePreferredLanguages_data();
    void catalogueOfThePreferredLanguages();
    void catalogueOfTheEnvironment_data();
    void catalogueOfTheEnvironment();
    void everyTextOfTheCataloguesIsTranslated_data();
    void everyTextOfTheCataloguesIsTranslated();
};

// "" is the C locale: no catalogue installed.
void LanguagesTest::captionsInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    AddCaptionRows("", {{"Form1", "Tholex x4"},
                        {"Button1", "&Quit"},
                        {"BtRAZ", "&Reset game"},
                        {"Button2", "&machine plays"},
                        {"Button4", "A propos"},
                        {"razscore", "Reset sc&ores "},
                        {"autoraz", "autoreset game"},
                        {"BoxLevel", "Level"},
                        {"BoxLevelItem0", "Beginer"},
                        {"BoxLevelItem4", "Expert "},
                        {"Label3", "trainer"},
                        {"Form2", "Reglages"},
                        {"RadioGroup1", "player starts..."},
                        {"m_couperdant", "deny loosing plays by determinism"},
                        {"ButtonValidate", "&OK"},
                        {"Form3", "Skins"},
                        {"ButtonJJ", "machine"},
                        {"AboutBox", "A propos de ce logiciel"}});
    AddCaptionRows("en", {{"Form1", "Tholex x4"},
                          {"Button1", "&Quit"},
                          {"BtRAZ", "&New game"},
                          {"Button2", "&Machine plays"},
                          {"Button4", "About"},
                          {"razscore", "Reset sc&ores"},
                          {"BoxLevelItem0", "Beginner"},
                          {"BoxLevelItem4", "Expert"},
                          {"Label3", "Trainer"},
                          {"Form2", "Settings"},
                          {"m_couperdant", "Never play losing moves"},
                          {"ButtonCancel", "&Cancel"},
                          {"ButtonJJ", "Machine"},
                          {"AboutBox", "About this program"}});
    AddCaptionRows("fr", {{"Button1", "&Quitter"},
                          {"BtRAZ", "&Recommencer"},
                          {"ButtonReglage", "&Réglages"},
                          {"Button4", "À propos"},
                          {"BoxLevel", "Niveau"},
                          {"BoxLevelItem0", "Débutant"},
                          {"BoxLevelItem3", "Difficile"},
                          {"Label2", "Joueur"},
                          {"Form2", "Réglages"},
                          {"RadioGroup1_2", "au hasard"},
                          {"m_couperdant", "refuser les coups perdants"},
                          {"ButtonCancel", "&Annuler"},
                          {"Form3", "Apparences"},
                          {"ButtonGrid", "grille"},
                          {"AboutBox", "À propos de ce logiciel"}});
}

// The object names never change with the language.
void LanguagesTest::captionsInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    const Windows windows(language);
    QCOMPARE(windows.catalogues.Language(), language);
    QCOMPARE(windows.Caption(name), caption);
}

// The progress window and the help window are made after the others, each
// in its own class's context: a text marked under another context would
// show untranslated here.
void LanguagesTest::wordsOfTheWindowsMadeLater_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("helpTitle");
    QTest::addColumn<QString>("helpReset");
    QTest::newRow("C locale") << QString() << QStringLiteral("loading experience")
                              << QStringLiteral("Tholex x4 help")
                              << QStringLiteral("Reset statistics");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("loading experience")
                        << QStringLiteral("Tholex x4 help") << QStringLiteral("Reset statistics");
    QTest::newRow("fr") << QStringLiteral("fr") << QString::fromUtf8("chargement de l'expérience")
                        << QStringLiteral("Aide de Tholex x4")
                        << QStringLiteral("Effacer les statistiques");
}

void LanguagesTest::wordsOfTheWindowsMadeLater() {
    QFETCH(QString, language);
    QFETCH(QString, progress);
    QFETCH(QString, helpTitle);
    QFETCH(QString, helpReset);
    const Windows windows(language);
    const ProgressWindow progressWindow(windows.main.get());
    QCOMPARE(progressWindow.findChild<QLabel*>(QStringLiteral("ProgressText"))->text(), progress);
    Game game;
    FakePrompts prompts;
    const HelpWindow help(game, prompts);
    QCOMPARE(help.windowTitle(), helpTitle);
    QCOMPARE(help.findChild<QPushButton*>(QStringLiteral("HelpResetStatistics"))->text(),
             helpReset);
}

void LanguagesTest::statusAfterAMachineMove_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::addRow("C") << QString() << QString::fromUtf8("à toi de jouer");
    QTest::addRow("en") << QStringLiteral("en") << QStringLiteral("Your move");
    QTest::addRow("fr") << QStringLiteral("fr") << QString::fromUtf8("à toi de jouer");
}

// The table keeps its own text whatever the window shows.
void LanguagesTest::statusAfterAMachineMove() {
    QFETCH(QString, language);
    QFETCH(QString, shown);
    const Windows windows(language);
    QCOMPARE(windows.game.InfoMessage(), Message::YourMove);
    QCOMPARE(windows.Info(), shown);
    QCOMPARE(QString::fromStdString(windows.game.Text(TextBox::Info)),
             QString::fromUtf8("à toi de jouer"));
}

void LanguagesTest::whatAScreenReaderHears_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sentence");  // %1: the machine's column
    QTest::addColumn<QString>("column");    // %1: a column, %2: its free cells
    QTest::addColumn<QString>("cell");
    QTest::addRow("C") << QString() << "Machine played column %1. Your move."
                       << "Column %1, %2 free"
                       << "column 1, row 6: empty";
    QTest::addRow("en") << QStringLiteral("en") << "Machine played column %1. Your move."
                        << "Column %1, %2 free"
                        << "column 1, row 6: empty";
    QTest::addRow("fr") << QStringLiteral("fr")
                        << QString::fromUtf8("La machine a joué la colonne %1. À vous de jouer.")
                        << "Colonne %1, %2 cases libres"
                        << "colonne 1, ligne 6 : vide";
}

// The board's table, the column buttons and the sentence of a move.
void LanguagesTest::whatAScreenReaderHears() {
    QFETCH(QString, language);
    QFETCH(QString, sentence);
    QFETCH(QString, column);
    QFETCH(QString, cell);
    const Windows windows(language);
    int machine = -1;
    for (int c = 0; c < kColumns; ++c) {
        if (windows.game.State().Board.cells[CellIndex(kRows - 1, c)] == kMachineToken) machine = c;
    }
    QVERIFY(machine >= 0);
    QAccessibleInterface* status =
        QAccessible::queryAccessibleInterface(windows.main->findChild<QPlainTextEdit*>("info"));
    QVERIFY(status != nullptr && status->textInterface() != nullptr);
    QCOMPARE(status->textInterface()->text(0, -1), sentence.arg(machine + 1));
    const int other = machine == 0 ? 1 : 0;
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(
        windows.main->findChild<QPushButton*>(QStringLiteral("Bt%1").arg(other + 1)));
    QCOMPARE(button->text(QAccessible::Name), column.arg(other + 1).arg(6));
    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(windows.main.get())->child(0);
    QCOMPARE(board->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), cell);
}

void LanguagesTest::messageOfAMissingPicture_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::addRow("C") << QString() << QStringLiteral("Ne peut charger ni afficher le bitmap");
    QTest::addRow("en") << QStringLiteral("en") << QStringLiteral("Cannot load or show the bitmap");
    QTest::addRow("fr") << QStringLiteral("fr")
                        << QString::fromUtf8("Impossible de charger ou d'afficher l'image");
}

void LanguagesTest::messageOfAMissingPicture() {
    QFETCH(QString, language);
    QFETCH(QString, message);
    Catalogues catalogues(language);
    PlayFolder folder;
    std::filesystem::remove(folder.File("skinz/debutant/trame.bmp"));
    FakePrompts prompts;
    DesktopLinkOpener links;
    Game game;
    MainWindow main(game, prompts, [] {});
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_COMPARE(prompts.messages, QStringList{message + QLatin1Char('\n') +
                                               folder.QFile("skinz/debutant/trame.bmp")});
}

void LanguagesTest::captionsFitInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addRow("C") << QString();
    QTest::addRow("en") << QStringLiteral("en");
    QTest::addRow("fr") << QStringLiteral("fr");
}

// Every window in every catalogue: each control inside its window, none
// covering another, each caption readable at its font. The main window's
// places are fixed, so its translations are short enough for them.
void LanguagesTest::captionsFitInEachLanguage() {
    QFETCH(QString, language);
    Windows windows(language);
    QCOMPARE(windows.catalogues.Language(), language);
    QStringList faults = LayoutFaults(*windows.main, MainWindowPlaces());
    for (QWidget* dialog : {windows.others.settings, windows.others.skins, windows.others.about}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCoreApplication::processEvents();
        faults << LayoutFaults(*dialog);
        dialog->hide();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The tip of the narrow box holds its whole caption in every language.
    auto* autoraz = windows.main->findChild<QAbstractButton*>(QStringLiteral("autoraz"));
    QCOMPARE(autoraz->toolTip(), autoraz->text());
}

void LanguagesTest::catalogueOfThePreferredLanguages_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    QTest::addRow("French of France") << QStringList{"fr-FR", "fr"} << QStringLiteral("fr");
    QTest::addRow("English of the US") << QStringList{"en-US", "en"} << QStringLiteral("en");
    QTest::addRow("French of Canada, glibc spelling")
        << QStringList{"fr_CA.UTF-8"} << QStringLiteral("fr");
    QTest::addRow("upper case") << QStringList{"EN-GB"} << QStringLiteral("en");
    QTest::addRow("no catalogue") << QStringList{"de-DE", "de"} << QString();
    QTest::addRow("first one with a catalogue")
        << QStringList{"de", "fr", "en"} << QStringLiteral("fr");
    QTest::addRow("C locale") << QStringList{"C"} << QString();
    QTest::addRow("C locale first") << QStringList{"C", "fr"} << QString();
    QTest::addRow("POSIX") << QStringList{"POSIX"} << QString();
    QTest::addRow("C with an encoding") << QStringList{"C.UTF-8"} << QString();
    QTest::addRow("nothing") << QStringList{} << QString();
    QTest::addRow("a language that only begins like ours") << QStringList{"frr"} << QString();
}

void LanguagesTest::catalogueOfThePreferredLanguages() {
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(CatalogueLanguage(preferred), language);
}

void LanguagesTest::catalogueOfTheEnvironment_data() {
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("languageList");
    QTest::addColumn<QString>("picked");
    QTest::addRow("C") << "C"
                       << ""
                       << ""
                       << ""
                       << "none";
    QTest::addRow("LANG French") << ""
                                 << ""
                                 << "fr_FR.UTF-8"
                                 << ""
                                 << "fr";
    QTest::addRow("LANG English") << ""
                                  << ""
                                  << "en_US.UTF-8"
                                  << ""
                                  << "en";
    QTest::addRow("LANG German") << ""
                                 << ""
                                 << "de_DE.UTF-8"
                                 << ""
                                 << "none";
    QTest::addRow("LC_ALL over LANG") << "en_GB.UTF-8"
                                      << ""
                                      << "fr_FR.UTF-8"
                                      << ""
                                      << "en";
    QTest::addRow("LC_ALL C over LANG") << "C"
                                        << ""
                                        << "fr_FR.UTF-8"
                                        << ""
                                        << "none";
    QTest::addRow("LC_MESSAGES over LANG") << ""
                                           << "fr_FR.UTF-8"
                                           << "en_US.UTF-8"
                                           << ""
                                           << "fr";
    QTest::addRow("LC_MESSAGES C over LANG") << ""
                                             << "C"
                                             << "fr_FR.UTF-8"
                                             << ""
                                             << "none";
    QTest::addRow("LANGUAGE list") << ""
                                   << ""
                                   << "de_DE.UTF-8"
                                   << "de:fr"
                                   << "fr";
    QTest::addRow("LANGUAGE under the C locale") << "C"
                                                 << ""
                                                 << ""
                                                 << "fr"
                                                 << "none";
    QTest::addRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "none";
}

// The system locale is read once per process: each case runs a probe
// program in its own environment.
void LanguagesTest::catalogueOfTheEnvironment() {
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, languageList);
    QFETCH(QString, picked);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QList<QPair<QString, QString>> variables = {
        {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}, {"LANGUAGE", languageList}};
    for (const auto& [name, value] : variables) {
        if (value.isEmpty()) {
            environment.remove(name);
        } else {
            environment.insert(name, value);
        }
    }
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(THOLEX_CATALOGUE_PROBE), {});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), picked);
}

void LanguagesTest::everyTextOfTheCataloguesIsTranslated_data() {
    QTest::addColumn<QString>("file");
    QTest::addRow("en") << QStringLiteral(THOLEX_SOURCE_DIR "/translations/tholex_en.ts");
    QTest::addRow("fr") << QStringLiteral(THOLEX_SOURCE_DIR "/translations/tholex_fr.ts");
}

// A text left unfinished in a catalogue is left out of it at build time and
// shows untranslated among translated ones.
void LanguagesTest::everyTextOfTheCataloguesIsTranslated() {
    QFETCH(QString, file);
    QFile catalogue(file);
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&catalogue);
    QString context;
    QString source;
    QStringList unfinished;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool open =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A text that depends on a number holds one form per plural.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (open || text.trimmed().isEmpty()) unfinished << context + ": " + source;
        }
    }
    QVERIFY(!xml.hasError());
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));
}

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"

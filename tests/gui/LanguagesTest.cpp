// The windows in each language: the C locale and a language without a
// catalogue show the source texts exactly as written in the code, each
// catalogue changes them, leaves none untranslated, and every caption still
// fits its control in each catalogue.

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "BoardMenu.h"
#include "GuiFixture.h"
#include "LayoutChecks.h"
#include "app/Catalogues.h"
#include "app/MainWindow.h"
#include "app/ProgressWindow.h"
#include "app/Windows.h"
#include "dialogs/HelpWindow.h"
#include "game/Game.h"
#include "languages/Languages.h"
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

// What the main window's given places knowingly depart from: its two boxes
// share rows, and without a catalogue "autoreset game" is longer than its
// box, whose tip holds it whole. A catalogue's caption fits its box.
GivenPlaces MainWindowPlaces(const QString& language) {
    GivenPlaces places;
    places.sharing = {{QStringLiteral("autoraz"), QStringLiteral("autoformation")}};
    if (language.isEmpty()) places.narrowerThanCaption = {QStringLiteral("autoraz")};
    return places;
}

QString Code(std::string_view code) {
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

QString CataloguePath(const QString& language) {
    return QStringLiteral(THOLEX_SOURCE_DIR "/translations/tholex_%1.ts").arg(language);
}

// One text of a catalogue file.
struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

QList<CatalogueEntry> ReadCatalogue(const QString& path, QString* fileLanguage = nullptr) {
    QList<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("TS") && fileLanguage != nullptr) {
            *fileLanguage = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entry = {context, xml.readElementText(), {}, false};
        } else if (xml.name() == QLatin1String("translation")) {
            entry.unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A text with a number holds one form per plural.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries << entry;
        }
    }
    if (xml.hasError()) entries.clear();
    return entries;
}

// The arguments a text takes ("%1", "%2", a progress bar's "%v of %m"), sorted: a translation may
// move them, never lose or add one.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression argument(QStringLiteral("%[1-9]|%[vmp]"));
    for (auto match = argument.globalMatch(text); match.hasNext();) {
        found << match.next().captured();
    }
    // The forms of a plural each take the same arguments.
    found.removeDuplicates();
    found.sort();
    return found;
}

// How many letters a caption underlines ("&Quit"; "&&" is an ampersand).
int Accelerators(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) ++count;
        ++i;
    }
    return count;
}

// Texts that may read the same in every language: the game's name, the
// names of keys and marks. A catalogue may give them as they are.
const std::set<QString> kSameInEveryLanguage = {
    QStringLiteral("OK"),  QStringLiteral("&OK"),  QStringLiteral("Tholex x4"),
    QStringLiteral("H"),   QStringLiteral("F1"),   QStringLiteral("F2"),
    QStringLiteral("F3"),  QStringLiteral("Tab"),  QStringLiteral("MAX"),
    QStringLiteral("MIN"), QStringLiteral("info"), QStringLiteral("Ctrl+Z"),
    QStringLiteral(", "),
};

// Texts that one language writes as the source or as English does, word for
// word: the same word ("Expert", "Trainer"), or a source that is already in
// that language.
const std::set<std::pair<QString, QString>> kSameByChance = {
    {QStringLiteral("fr"), QStringLiteral("Expert ")},
    {QStringLiteral("fr"), QStringLiteral("Machine")},
    {QStringLiteral("fr"), QStringLiteral("coach")},
    {QStringLiteral("fr"), QStringLiteral("Suggestion")},
    {QStringLiteral("fr"), QStringLiteral("Temporisation")},
    {QStringLiteral("fr"), QStringLiteral("Force")},
    {QStringLiteral("fr"), QStringLiteral("à toi de jouer")},
    {QStringLiteral("fr"), QStringLiteral("j'ai gagné")},
    {QStringLiteral("fr"), QStringLiteral("il a gagné")},
    {QStringLiteral("fr"), QStringLiteral("tholex puissance 4 de l'inconnu")},
    {QStringLiteral("fr"), QStringLiteral("machine")},
    {QStringLiteral("fr"), QStringLiteral("su&ggestion")},
    {QStringLiteral("de"), QStringLiteral("trainer")},
    {QStringLiteral("de"), QStringLiteral("coach")},
    {QStringLiteral("de"), QStringLiteral("Status")},
    {QStringLiteral("de"), QStringLiteral("Bitmaps")},
    {QStringLiteral("pt_BR"), QStringLiteral("Bitmaps")},
    {QStringLiteral("pt_BR"), QStringLiteral("Enter")},
    {QStringLiteral("nl"), QStringLiteral("Beginer")},
    {QStringLiteral("nl"), QStringLiteral("Expert ")},
    {QStringLiteral("nl"), QStringLiteral("trainer")},
    {QStringLiteral("nl"), QStringLiteral("coach")},
    {QStringLiteral("nl"), QStringLiteral("Enter")},
    {QStringLiteral("pl"), QStringLiteral("Enter")},
    {QStringLiteral("cs"), QStringLiteral("Expert ")},
    {QStringLiteral("cs"), QStringLiteral("Enter")},
    {QStringLiteral("sv"), QStringLiteral("Expert ")},
    {QStringLiteral("fr"), QStringLiteral("version %1")},
    {QStringLiteral("sv"), QStringLiteral("version %1")},
};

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
    void theCataloguesAreTheListedOnes();
    void everyCatalogueHoldsTheTextsOfTheSources_data();
    void everyCatalogueHoldsTheTextsOfTheSources();
    void boardMenuInEachLanguage_data();
    void boardMenuInEachLanguage();
    void helpResultsNameTheLevelsAsTheLevelControl_data();
    void helpResultsNameTheLevelsAsTheLevelControl();
    void acceleratorsAreUniqueInEachWindow_data();
    void acceleratorsAreUniqueInEachWindow();
    void statusMessagesFitTheStatusLine_data();
    void statusMessagesFitTheStatusLine();
    void windowsMadeLaterFitInEachLanguage_data();
    void windowsMadeLaterFitInEachLanguage();
};

namespace {

// One row per catalogue, and one for the C locale when asked.
void AddLanguageRows(bool withCLocale) {
    QTest::addColumn<QString>("language");
    if (withCLocale) QTest::addRow("C") << QString();
    for (const std::string_view code : kCatalogueLanguages) {
        QTest::addRow("%s", std::string(code).c_str()) << Code(code);
    }
}

}  // namespace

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
                          {"ButtonReglage", "Réglage&s"},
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
                          {"AboutBox", "À propos de ce logiciel"},
                          {"autoraz", "relance"},
                          {"Label4", "pos. machine"}});
    AddCaptionRows("de", {{"Button1", "&Beenden"},
                          {"BtRAZ", "&Neues Spiel"},
                          {"Button2", "&Rechner zieht"},
                          {"Button4", "Über"},
                          {"BoxLevel", "Stufe"},
                          {"BoxLevelItem0", "Anfänger"},
                          {"Label1", "Rechner"},
                          {"Label4", "Pos. Rechner"},
                          {"Form2", "Einstellungen"},
                          {"ButtonCancel", "&Abbrechen"},
                          {"Form3", "Aussehen"},
                          {"AboutBox", "Über dieses Programm"}});
    AddCaptionRows("es", {{"Button1", "&Salir"},
                          {"BtRAZ", "&Nueva partida"},
                          {"BoxLevel", "Nivel"},
                          {"BoxLevelItem3", "Difícil"},
                          {"Label3", "Tutor"},
                          {"Form2", "Ajustes"},
                          {"ButtonValidate", "&Aceptar"},
                          {"AboutBox", "Acerca de este programa"}});
    AddCaptionRows("it", {{"Button1", "&Esci"},
                          {"BtRAZ", "&Nuova partita"},
                          {"BoxLevelItem4", "Esperto"},
                          {"Label1", "CPU"},
                          {"Form2", "Impostazioni"},
                          {"ButtonCancel", "&Annulla"},
                          {"Form3", "Aspetto"}});
    AddCaptionRows("pt_BR", {{"Button1", "&Sair"},
                             {"BtRAZ", "&Nova partida"},
                             {"BoxLevelItem0", "Iniciante"},
                             {"Label3", "Técnico"},
                             {"Label5", "Pos. técnico"},
                             {"Form2", "Configurações"},
                             {"ButtonCancel", "&Cancelar"},
                             {"AboutBox", "Sobre este programa"}});
    AddCaptionRows("nl", {{"Button1", "&Afsluiten"},
                          {"BtRAZ", "&Nieuw spel"},
                          {"Button2", "&Computer zet"},
                          {"BoxLevelItem2", "Normaal"},
                          {"Label1", "Comp."},
                          {"Label5", "Pos. trainer"},
                          {"Form2", "Instellingen"},
                          {"ButtonCancel", "&Annuleren"},
                          {"Form3", "Uiterlijk"},
                          {"ButtonGrid", "Rooster"},
                          {"AboutBox", "Over dit programma"}});
    AddCaptionRows("pl", {{"Button1", "&Zakończ"},
                          {"BtRAZ", "&Nowa gra"},
                          {"BoxLevel", "Poziom"},
                          {"BoxLevelItem0", "Uczeń"},
                          {"Label3", "Trener"},
                          {"Label4", "Poz. komp."},
                          {"Form2", "Ustawienia"},
                          {"ButtonCancel", "&Anuluj"},
                          {"Form3", "Wygląd"},
                          {"AboutBox", "O programie"}});
    AddCaptionRows("cs", {{"Button1", "&Konec"},
                          {"BtRAZ", "&Nová hra"},
                          {"Button2", "&Tah počítače"},
                          {"BoxLevel", "Úroveň"},
                          {"BoxLevelItem3", "Těžká"},
                          {"Label1", "Počítač"},
                          {"Form2", "Nastavení"},
                          {"ButtonCancel", "&Zrušit"},
                          {"ButtonGrid", "Mřížka"},
                          {"AboutBox", "O tomto programu"}});
    AddCaptionRows("sv", {{"Button1", "&Avsluta"},
                          {"BtRAZ", "&Nytt parti"},
                          {"BoxLevelItem0", "Novis"},
                          {"Label3", "Tränare"},
                          {"Label2", "Spelare"},
                          {"Form2", "Inställningar"},
                          {"ButtonCancel", "&Avbryt"},
                          {"Form3", "Utseende"},
                          {"AboutBox", "Om det här programmet"}});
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
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Erfahrung wird geladen")
                        << QStringLiteral("Hilfe zu Tholex x4")
                        << QString::fromUtf8("Statistik löschen");
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("cargando la experiencia")
                        << QStringLiteral("Ayuda de Tholex x4")
                        << QString::fromUtf8("Borrar estadísticas");
    QTest::newRow("it") << QStringLiteral("it") << QString::fromUtf8("caricamento dell'esperienza")
                        << QStringLiteral("Guida di Tholex x4")
                        << QStringLiteral("Azzera statistiche");
    QTest::newRow("pt_BR") << QStringLiteral("pt_BR")
                           << QString::fromUtf8("carregando a experiência")
                           << QStringLiteral("Ajuda do Tholex x4")
                           << QString::fromUtf8("Zerar estatísticas");
    QTest::newRow("nl") << QStringLiteral("nl") << QStringLiteral("ervaring wordt geladen")
                        << QStringLiteral("Hulp bij Tholex x4")
                        << QStringLiteral("Statistieken wissen");
    QTest::newRow("pl") << QStringLiteral("pl") << QString::fromUtf8("wczytywanie doświadczenia")
                        << QStringLiteral("Pomoc Tholex x4")
                        << QStringLiteral("Wyzeruj statystyki");
    QTest::newRow("cs") << QStringLiteral("cs") << QString::fromUtf8("načítání zkušeností")
                        << QString::fromUtf8("Nápověda Tholex x4")
                        << QString::fromUtf8("Vynulovat statistiku");
    QTest::newRow("sv") << QStringLiteral("sv") << QStringLiteral("läser in erfarenhet")
                        << QString::fromUtf8("Hjälp för Tholex x4")
                        << QString::fromUtf8("Nollställ statistik");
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
    QTest::addRow("de") << QStringLiteral("de") << QStringLiteral("Dein Zug");
    QTest::addRow("es") << QStringLiteral("es") << QStringLiteral("te toca jugar");
    QTest::addRow("it") << QStringLiteral("it") << QStringLiteral("tocca a te");
    QTest::addRow("pt_BR") << QStringLiteral("pt_BR") << QStringLiteral("sua vez");
    QTest::addRow("nl") << QStringLiteral("nl") << QStringLiteral("Jouw zet");
    QTest::addRow("pl") << QStringLiteral("pl") << QString::fromUtf8("Twój ruch");
    QTest::addRow("cs") << QStringLiteral("cs") << QString::fromUtf8("Tvůj tah");
    QTest::addRow("sv") << QStringLiteral("sv") << QStringLiteral("Din tur");
}

// The table keeps its own text whatever the window shows.
void LanguagesTest::statusAfterAMachineMove() {
    QFETCH(QString, language);
    QFETCH(QString, shown);
    const Windows windows(language);
    QCOMPARE(windows.game.Controls().InfoMessage(), Message::YourMove);
    QCOMPARE(windows.Info(), shown);
    QCOMPARE(QString::fromStdString(windows.game.Controls().Text(TextBox::Info)),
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
                        << QString::fromUtf8("La machine a joué la colonne %1. À toi de jouer.")
                        << "Colonne %1, %2 cases libres"
                        << QString::fromUtf8("colonne 1, ligne 6\u00a0: vide");
    QTest::addRow("nl") << QStringLiteral("nl") << "De computer speelde kolom %1. Jouw zet."
                        << "Kolom %1, %2 vrij"
                        << "kolom 1, rij 6: leeg";
    QTest::addRow("pl") << QStringLiteral("pl")
                        << QString::fromUtf8("Komputer zagrał w kolumnie %1. Twój ruch.")
                        << QString::fromUtf8("Kolumna %1, %2 wolnych pól")
                        << QString::fromUtf8("kolumna 1, rząd 6: puste");
    QTest::addRow("cs") << QStringLiteral("cs")
                        << QString::fromUtf8("Počítač zahrál sloupec %1. Tvůj tah.")
                        << QString::fromUtf8("Sloupec %1, %2 volných polí")
                        << QString::fromUtf8("sloupec 1, řádek 6: prázdné");
    QTest::addRow("sv") << QStringLiteral("sv") << "Datorn spelade kolumn %1. Din tur."
                        << "Kolumn %1, %2 lediga"
                        << "kolumn 1, rad 6: tom";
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
        if (windows.game.Match().State().Board.cells[CellIndex(kRows - 1, c)] == kMachineToken)
            machine = c;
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
    QTest::addRow("de") << QStringLiteral("de")
                        << QStringLiteral("Das Bild kann nicht geladen oder angezeigt werden");
    QTest::addRow("pt_BR") << QStringLiteral("pt_BR")
                           << QString::fromUtf8("Não é possível carregar nem mostrar a imagem");
    QTest::addRow("cs") << QStringLiteral("cs")
                        << QString::fromUtf8("Obrázek nelze načíst ani zobrazit");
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
    AddLanguageRows(true);
}

// Every window in every catalogue: each control inside its window, none
// covering another, each caption readable at its font. The main window's
// places are fixed, so its translations are short enough for them.
void LanguagesTest::captionsFitInEachLanguage() {
    QFETCH(QString, language);
    Windows windows(language);
    QCOMPARE(windows.catalogues.Language(), language);
    QStringList faults = LayoutFaults(*windows.main, MainWindowPlaces(language));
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
    QTest::addRow("German of Austria") << QStringList{"de-AT", "de"} << QStringLiteral("de");
    QTest::addRow("no catalogue") << QStringList{"ja-JP", "ja"} << QString();
    QTest::addRow("first one with a catalogue")
        << QStringList{"ja", "fr", "en"} << QStringLiteral("fr");
    QTest::addRow("Portuguese of Brazil") << QStringList{"pt-BR", "pt"} << QStringLiteral("pt_BR");
    QTest::addRow("Portuguese of Brazil, glibc spelling")
        << QStringList{"pt_BR.UTF-8"} << QStringLiteral("pt_BR");
    QTest::addRow("Portuguese of Brazil with its script")
        << QStringList{"pt-Latn-BR"} << QStringLiteral("pt_BR");
    QTest::addRow("Portuguese of Portugal is not Brazil's")
        << QStringList{"pt-PT", "pt"} << QString();
    QTest::addRow("Portuguese of Portugal, then Spanish")
        << QStringList{"pt-PT", "pt", "es"} << QStringLiteral("es");
    QTest::addRow("Italian of Switzerland") << QStringList{"it-CH"} << QStringLiteral("it");
    QTest::addRow("Dutch of Belgium") << QStringList{"nl-BE", "nl"} << QStringLiteral("nl");
    QTest::addRow("Polish") << QStringList{"pl-PL"} << QStringLiteral("pl");
    QTest::addRow("Czech") << QStringList{"cs-CZ", "cs"} << QStringLiteral("cs");
    QTest::addRow("Slovak, then Czech") << QStringList{"sk-SK", "sk", "cs"} << QStringLiteral("cs");
    QTest::addRow("Swedish of Finland") << QStringList{"sv-FI"} << QStringLiteral("sv");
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
                                 << "de";
    QTest::addRow("LANG Japanese") << ""
                                   << ""
                                   << "ja_JP.UTF-8"
                                   << ""
                                   << "none";
    QTest::addRow("LANG Polish") << ""
                                 << ""
                                 << "pl_PL.UTF-8"
                                 << ""
                                 << "pl";
    QTest::addRow("LANG Portuguese of Brazil") << ""
                                               << ""
                                               << "pt_BR.UTF-8"
                                               << ""
                                               << "pt_BR";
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
                                   << "ja:fr"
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
    AddLanguageRows(false);
}

// A text left unfinished in a catalogue is left out of it at build time and
// shows untranslated among translated ones; so does a text that a catalogue
// "translates" as its source or, in another language, as English does.
void LanguagesTest::everyTextOfTheCataloguesIsTranslated() {
    QFETCH(QString, language);
    QString fileLanguage;
    const QList<CatalogueEntry> entries = ReadCatalogue(CataloguePath(language), &fileLanguage);
    QVERIFY(!entries.isEmpty());
    QVERIFY2(fileLanguage.startsWith(language), qPrintable(fileLanguage));
    QHash<QString, QString> english;
    for (const CatalogueEntry& entry : ReadCatalogue(CataloguePath(QStringLiteral("en")))) {
        english.insert(entry.context + QLatin1Char('|') + entry.source, entry.translation);
    }
    QStringList untranslated;
    for (const CatalogueEntry& entry : entries) {
        if (entry.unfinished || entry.translation.trimmed().isEmpty()) {
            untranslated << QStringLiteral("unfinished %1: %2").arg(entry.context, entry.source);
            continue;
        }
        if (Placeholders(entry.translation) != Placeholders(entry.source)) {
            untranslated
                << QStringLiteral("placeholders of %1: %2").arg(entry.context, entry.source);
        }
        if (Accelerators(entry.translation) != Accelerators(entry.source)) {
            untranslated
                << QStringLiteral("accelerator of %1: %2").arg(entry.context, entry.source);
        }
        if (language == QLatin1String("en")) continue;
        if (kSameInEveryLanguage.count(entry.source) > 0) continue;
        if (kSameByChance.count({language, entry.source}) > 0) continue;
        const QString inEnglish = english.value(entry.context + QLatin1Char('|') + entry.source);
        if (entry.translation == entry.source || entry.translation == inEnglish) {
            untranslated << QStringLiteral("as in English %1: %2").arg(entry.context, entry.source);
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

// Every catalogue file is one of the listed languages, each listed language
// has its catalogue embedded, and every catalogue holds the same texts.
void LanguagesTest::theCataloguesAreTheListedOnes() {
    QStringList listed;
    for (const std::string_view code : kCatalogueLanguages) listed << Code(code);
    QCOMPARE(listed, (QStringList{"en", "fr", "de", "es", "it", "pt_BR", "nl", "pl", "cs", "sv"}));
    QStringList files;
    for (const QString& file :
         QDir(QStringLiteral(THOLEX_SOURCE_DIR "/translations"))
             .entryList({QStringLiteral("tholex_*.ts")}, QDir::Files, QDir::Name)) {
        files << file.mid(7, file.size() - 10);
    }
    QStringList sortedListed = listed;
    sortedListed.sort();
    QCOMPARE(files, sortedListed);
    QStringList embedded =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tholex_*.qm")}, QDir::Files);
    QCOMPARE(embedded.size(), listed.size());
    const auto texts = [](const QString& language) {
        QStringList all;
        for (const CatalogueEntry& entry : ReadCatalogue(CataloguePath(language))) {
            all << entry.context + QLatin1Char('|') + entry.source;
        }
        all.sort();
        return all;
    };
    const QStringList english = texts(QStringLiteral("en"));
    for (const QString& language : listed) {
        QTranslator translator;
        QVERIFY2(translator.load(Catalogues::OursOf(language)), qPrintable(language));
        QCOMPARE(texts(language), english);
    }
}

void LanguagesTest::everyCatalogueHoldsTheTextsOfTheSources_data() {
    AddLanguageRows(false);
}

// The translation tool collects the texts of the sources into a copy of the
// catalogue, as update_translations does: a text added to the sources and
// missing from a catalogue, or one the sources no longer hold, fails here at
// once, and the copy is the catalogue byte for byte, so that collecting the
// texts changes nothing by itself.
void LanguagesTest::everyCatalogueHoldsTheTextsOfTheSources() {
    QFETCH(QString, language);
    const QString original = CataloguePath(language);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(QFileInfo(original).fileName());
    QVERIFY(QFile::copy(original, copy));
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("-project"), QStringLiteral(THOLEX_CATALOGUE_PROJECT),
                          QStringLiteral("-ts"), copy};
    arguments << QStringLiteral(THOLEX_LUPDATE_OPTIONS).split(QLatin1Char('|'));
    tool.start(QStringLiteral(THOLEX_LUPDATE), arguments);
    QVERIFY2(tool.waitForFinished(120000), qPrintable(tool.errorString()));
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             tool.readAll().constData());

    const auto texts = [](const QString& path) {
        QSet<QString> all;
        for (const CatalogueEntry& entry : ReadCatalogue(path)) {
            all << entry.context + QLatin1Char('|') + entry.source;
        }
        return all;
    };
    const QSet<QString> ofTheSources = texts(copy);
    const QSet<QString> ofTheCatalogue = texts(original);
    QVERIFY(!ofTheSources.isEmpty());
    QStringList missing = (ofTheSources - ofTheCatalogue).values();
    QStringList gone = (ofTheCatalogue - ofTheSources).values();
    missing.sort();
    gone.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing from the catalogue:\n") +
                                           missing.join(QLatin1Char('\n'))));
    QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("no longer in the sources:\n") +
                                        gone.join(QLatin1Char('\n'))));
    QFile written(copy);
    QFile kept(original);
    QVERIFY(written.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
    QVERIFY2(written.readAll() == kept.readAll(),
             "the catalogue is not as update_translations writes it: run that target");
}

void LanguagesTest::boardMenuInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("drop");
    QTest::addColumn<QString>("about");
    QTest::addRow("C") << QString() << QStringLiteral("Drop a token in the lit column\tSpace")
                       << QStringLiteral("A propos\tF3");
    QTest::addRow("en") << QStringLiteral("en")
                        << QStringLiteral("Drop a token in the lit column\tSpace")
                        << QStringLiteral("About\tF3");
    QTest::addRow("fr") << QStringLiteral("fr")
                        << QString::fromUtf8("Lâcher un pion dans la colonne allumée\tEspace")
                        << QString::fromUtf8("À propos\tF3");
    QTest::addRow("de") << QStringLiteral("de")
                        << QStringLiteral("Spielstein in die leuchtende Spalte werfen\tLeertaste")
                        << QString::fromUtf8("Über\tF3");
    QTest::addRow("es") << QStringLiteral("es")
                        << QStringLiteral("Dejar caer una ficha en la columna iluminada\tEspacio")
                        << QStringLiteral("Acerca de\tF3");
    QTest::addRow("it") << QStringLiteral("it")
                        << QStringLiteral("Fai cadere una pedina nella colonna accesa\tSpazio")
                        << QStringLiteral("Info\tF3");
    QTest::addRow("pt_BR") << QStringLiteral("pt_BR")
                           << QString::fromUtf8("Soltar uma peça na coluna acesa\tEspaço")
                           << QStringLiteral("Sobre\tF3");
    QTest::addRow("nl") << QStringLiteral("nl")
                        << QStringLiteral("Schijf in de verlichte kolom laten vallen\tSpatie")
                        << QStringLiteral("Over\tF3");
    QTest::addRow("pl") << QStringLiteral("pl")
                        << QString::fromUtf8("Wrzuć żeton do podświetlonej kolumny\tSpacja")
                        << QStringLiteral("O grze\tF3");
    QTest::addRow("cs") << QStringLiteral("cs")
                        << QString::fromUtf8("Vhodit žeton do rozsvíceného sloupce\tMezerník")
                        << QString::fromUtf8("O hře\tF3");
    QTest::addRow("sv") << QStringLiteral("sv")
                        << QString::fromUtf8("Släpp en bricka i den tända kolumnen\tBlanksteg")
                        << QStringLiteral("Om\tF3");
}

// The right-click menu speaks the window's language, and in a catalogue
// names the commands as their buttons do.
void LanguagesTest::boardMenuInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, drop);
    QFETCH(QString, about);
    Windows windows(language);
    const QStringList entries = BoardMenuTexts(*windows.main);
    QCOMPARE(entries.first(), drop);
    QCOMPARE(entries.last(), about);
    // The command of a key, in the menu's language.
    const auto command = [&entries](const char* key) {
        const QString suffix =
            QLatin1Char('\t') + QCoreApplication::translate("tholex::MainWindow", key);
        for (const QString& entry : entries) {
            if (entry.endsWith(suffix)) return entry.chopped(suffix.size());
        }
        return QStringLiteral("<no command of %1>").arg(QLatin1String(key));
    };
    const auto plain = [](QString caption) { return caption.remove(QLatin1Char('&')).trimmed(); };
    QCOMPARE(command("F3"), plain(windows.Caption("Button4")));
    if (!language.isEmpty()) {
        QCOMPARE(command("Enter"), plain(windows.Caption("BtRAZ")));
        QCOMPARE(command("F2"), plain(windows.Caption("ButtonSkin")));
    }
    // The review reads as the help window's button that opens it.
    Game game;
    const HelpWindow help(game, windows.prompts);
    QVERIFY(entries.contains(help.findChild<QPushButton*>(QStringLiteral("HelpReview"))->text()));
}

void LanguagesTest::helpResultsNameTheLevelsAsTheLevelControl_data() {
    AddLanguageRows(true);
}

// The results table of the help window names each level as its item in the
// level control does, in every language.
void LanguagesTest::helpResultsNameTheLevelsAsTheLevelControl() {
    QFETCH(QString, language);
    const Windows windows(language);
    Game game;
    FakePrompts prompts;
    const HelpWindow help(game, prompts);
    const QString results = help.findChild<QLabel*>(QStringLiteral("HelpResults"))->text();
    for (int level = 0; level < kLevelCount; ++level) {
        const QString caption =
            windows.Caption(QStringLiteral("BoxLevelItem%1").arg(level)).trimmed();
        QVERIFY2(results.contains(QStringLiteral("<td>") + caption.toHtmlEscaped() +
                                  QStringLiteral("&nbsp;")),
                 qPrintable(caption + QStringLiteral(" in ") + results));
    }
    if (language == QLatin1String("fr")) QVERIFY(!results.contains(QStringLiteral("Beginer")));
    // The help's words on the levels name the first and the last one as the
    // level control does; the C locale keeps its sentence word for word.
    const QString text =
        help.findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText().simplified();
    const QString first = windows.Caption(QStringLiteral("BoxLevelItem0")).trimmed();
    const QString last =
        windows.Caption(QStringLiteral("BoxLevelItem%1").arg(kLevelCount - 1)).trimmed();
    QVERIFY2(text.contains(first) && text.contains(last), qPrintable(text));
    if (language.isEmpty()) {
        const QString sentence =
            QStringLiteral("Each level, from %1 to %2, brings its own").arg(first, last);
        QVERIFY2(text.contains(sentence), qPrintable(sentence));
    }
}

void LanguagesTest::acceleratorsAreUniqueInEachWindow_data() {
    AddLanguageRows(true);
}

// Alt with a letter presses one control of a window, in every language.
void LanguagesTest::acceleratorsAreUniqueInEachWindow() {
    QFETCH(QString, language);
    const Windows windows(language);
    QStringList clashes;
    for (QWidget* window : {static_cast<QWidget*>(windows.main.get()), windows.others.settings,
                            windows.others.skins, windows.others.about}) {
        QHash<QChar, QString> taken;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->window() != window) continue;
            const QString text = button->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= text.size()) continue;
            const QChar key = text[at + 1].toLower();
            if (taken.contains(key)) {
                clashes << QStringLiteral("%1: %2 and %3")
                               .arg(window->objectName(), taken.value(key), text);
            }
            taken.insert(key, text);
        }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

void LanguagesTest::statusMessagesFitTheStatusLine_data() {
    AddLanguageRows(false);
}

// The status line is one line high: each message of a catalogue reads whole
// on it. (Without a catalogue the described messages are as they are.)
void LanguagesTest::statusMessagesFitTheStatusLine() {
    QFETCH(QString, language);
    const Windows windows(language);
    const auto* info = windows.main->findChild<QPlainTextEdit*>(QStringLiteral("info"));
    const int room = info->viewport()->width() -
                     2 * static_cast<int>(std::ceil(info->document()->documentMargin()));
    QStringList overflowing;
    for (const CatalogueEntry& entry : ReadCatalogue(CataloguePath(language))) {
        if (entry.context != QLatin1String("Status")) continue;
        const int width = info->fontMetrics().horizontalAdvance(entry.translation);
        if (width > room) {
            overflowing << QStringLiteral("\"%1\" is %2 wide, the line %3")
                               .arg(entry.translation)
                               .arg(width)
                               .arg(room);
        }
    }
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
}

void LanguagesTest::windowsMadeLaterFitInEachLanguage_data() {
    AddLanguageRows(true);
}

// The help window and the progress window, with either work's words, hold
// their captions in every language too.
void LanguagesTest::windowsMadeLaterFitInEachLanguage() {
    QFETCH(QString, language);
    const Windows windows(language);
    QStringList faults;
    for (const ExperienceWork work : {ExperienceWork::Loading, ExperienceWork::Saving}) {
        ProgressWindow progress(windows.main.get());
        progress.For(work);
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        QCoreApplication::processEvents();
        faults << LayoutFaults(progress);
    }
    Game game;
    FakePrompts prompts;
    HelpWindow help(game, prompts);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCoreApplication::processEvents();
    faults << LayoutFaults(help);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"

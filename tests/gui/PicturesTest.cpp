// The pictures: BMP loading with the lower-left colour keyed transparent,
// the column marker built in code, the shipped level folders and the
// high-contrast look.

#include <sys/stat.h>

#include <QBuffer>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <iterator>
#include <numbers>

#include "GuiFixture.h"
#include "app/BoardPainter.h"
#include "config/Config.h"
#include "platform/Bitmap.h"
#include "platform/IniFile.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

QImage TwoColourPicture(QColor ground, QColor mark) {
    QImage picture(8, 6, QImage::Format_RGB888);
    picture.fill(ground);
    picture.setPixel(3, 2, mark.rgb());
    picture.setPixel(7, 0, mark.rgb());
    return picture;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A level's side section, as the table reads it.
struct Side {
    int improvisation, filtrechoix, massacre, anti_enemi_lines, antiperdant, auxiliaire,
        apprentissage, profondeur;
};

// A missing look-ahead key reads as 0, as the table reads it.
Side ReadSide(const std::string& path, const std::string& section) {
    IniFile ini(path);
    auto get = [&](const char* key) { return ini.ReadInteger(section, key, -100); };
    return {get("improvisation"), get("filtrechoix"),
            get("massacre"),      get("anti_enemi_lines"),
            get("antiperdant"),   get("auxiliaire"),
            get("apprentissage"), ini.ReadInteger(section, "profondeur", 0)};
}

// The four pictures of a look, as the board draws them: a 504 by 432 grid
// with see-through holes and a solid board between them, and 72-pixel
// tokens and flash keyed at the corner and solid near the top of the cell.
void VerifyLookPictures(const QString& folder) {
    const std::optional<QImage> grid = LoadTransparentBitmap(folder + "/trame.bmp");
    QVERIFY2(grid.has_value(), qPrintable(folder));
    QCOMPARE(grid->size(), QSize(504, 432));
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            // The holes let the tokens and the window show through; the
            // board between them is solid.
            QCOMPARE(qAlpha(grid->pixel(36 + 72 * column, 36 + 72 * row)), 0);
            QCOMPARE(qAlpha(grid->pixel(72 * column + 1, 72 * row + 36)), 255);
        }
    }
    for (const char* name : {"jetonj.bmp", "jetonr.bmp", "flash.bmp"}) {
        const std::optional<QImage> picture = LoadTransparentBitmap(folder + "/" + name);
        QVERIFY2(picture.has_value(), name);
        QCOMPARE(picture->size(), QSize(72, 72));
        QCOMPARE(qAlpha(picture->pixel(0, 71)), 0);
        QCOMPARE(qAlpha(picture->pixel(36, 6)), 255);
    }
}

const QString kContrastFolder = QStringLiteral(THOLEX_SKINS_DIR "/" THOLEX_CONTRAST_FOLDER);

QImage ContrastPicture(const char* name) {
    return LoadTransparentBitmap(kContrastFolder + "/" + name).value_or(QImage());
}

// Grey levels: what a person who cannot tell the colours apart still sees.
int Luma(QRgb pixel) {
    return qGray(pixel);
}

double DistanceFromCellCentre(int x, int y) {
    return std::hypot(x + 0.5 - 36.0, y + 0.5 - 36.0);
}

// The cell as drawn: the ground that shows through a hole, then each keyed
// picture over it in turn.
QImage Composed(QColor ground, std::initializer_list<const QImage*> pictures) {
    QImage cell(72, 72, QImage::Format_RGB32);
    cell.fill(ground);
    QPainter painter(&cell);
    for (const QImage* picture : pictures) painter.drawImage(0, 0, *picture);
    return cell;
}

// Pixels inside the radius whose grey level differs by at least the step.
int StrongChanges(const QImage& before, const QImage& after, double radius, int step) {
    int changed = 0;
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 72; ++x) {
            if (DistanceFromCellCentre(x, y) >= radius) continue;
            if (std::abs(Luma(before.pixel(x, y)) - Luma(after.pixel(x, y))) >= step) ++changed;
        }
    }
    return changed;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void bitmapKeysTheLowerLeftColour();
    void onlyBmpFilesLoad_data();
    void onlyBmpFilesLoad();
    void picturesLoadThroughLinks_data();
    void picturesLoadThroughLinks();
    void choosersPicturesAreLinksToTheLooks();
    void drawingPlacesOrStretchesThePicture();
    void columnMarkerPicture();
    void failurePolicyReportsNewsOnly();
    void levelFoldersAreComplete();
    void levelFolderListIsTheLevelTable();
    void presetsGrowStrongerLevelByLevel();
    void contrastLookIsComplete();
    void contrastTokensDifferInShape();
    void contrastPicturesShowOnAnyGround_data();
    void contrastPicturesShowOnAnyGround();
};

void PicturesTest::bitmapKeysTheLowerLeftColour() {
    QTemporaryDir dir;
    const QString path = dir.filePath("two.bmp");
    QVERIFY(TwoColourPicture(Qt::white, Qt::blue).save(path, "BMP"));
    const std::optional<QImage> picture = LoadTransparentBitmap(path);
    QVERIFY(picture.has_value());
    QCOMPARE(picture->size(), QSize(8, 6));
    QCOMPARE(qAlpha(picture->pixel(0, 5)), 0);
    QCOMPARE(qAlpha(picture->pixel(5, 4)), 0);
    QCOMPARE(picture->pixel(3, 2), qRgb(0, 0, 255));
    QCOMPARE(picture->pixel(7, 0), qRgb(0, 0, 255));

    // The key is the lower-left pixel's colour, whatever it is.
    QImage keyedByMark = TwoColourPicture(Qt::white, Qt::blue);
    keyedByMark.setPixel(0, 5, qRgb(0, 0, 255));
    QVERIFY(keyedByMark.save(path, "BMP"));
    const std::optional<QImage> second = LoadTransparentBitmap(path);
    QCOMPARE(qAlpha(second->pixel(3, 2)), 0);
    QCOMPARE(second->pixel(1, 1), qRgb(255, 255, 255));
}

void PicturesTest::onlyBmpFilesLoad_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    auto encoded = [](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TwoColourPicture(Qt::white, Qt::red).save(&buffer, format);
        return bytes;
    };
    const QByteArray bmp = encoded("BMP");
    QTest::newRow("bmp") << bmp << true;
    QTest::newRow("png named .bmp") << encoded("PNG") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("header only") << QByteArray("BM") << false;
    QTest::newRow("cut short") << bmp.left(bmp.size() / 3) << false;
    QByteArray badMagic = bmp;
    badMagic[0] = 'X';
    QTest::newRow("wrong magic") << badMagic << false;
}

void PicturesTest::onlyBmpFilesLoad() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    WriteBytes(path, bytes);
    QCOMPARE(LoadTransparentBitmap(path).has_value(), loads);
    QCOMPARE(LoadTransparentBitmap(dir.filePath("missing.bmp")).has_value(), false);
    QCOMPARE(LoadTransparentBitmap(dir.path()).has_value(), false);
    // A FIFO where a picture belongs is refused at once, never waited on.
    const QString pipe = dir.filePath("pipe.bmp");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(LoadTransparentBitmap(pipe).has_value(), false);
}

// The play folder's pictures are links into the shipped folders, which this
// user may not write: reading follows them as it would a file.
void PicturesTest::picturesLoadThroughLinks_data() {
    QTest::addColumn<QString>("linkTo");  // "@" stands for the shipped picture's full path
    QTest::addColumn<bool>("loads");
    QTest::newRow("absolute") << QStringLiteral("@") << true;
    QTest::newRow("relative") << QStringLiteral("../shipped/grid.bmp") << true;
    QTest::newRow("to a link") << QStringLiteral("../shipped/link.bmp") << true;
    QTest::newRow("dangling") << QStringLiteral("../shipped/gone.bmp") << false;
    QTest::newRow("to a folder") << QStringLiteral("../shipped") << false;
    QTest::newRow("to itself") << QStringLiteral("picture.bmp") << false;
    QTest::newRow("to a pipe") << QStringLiteral("../shipped/pipe") << false;
}

void PicturesTest::picturesLoadThroughLinks() {
    QFETCH(QString, linkTo);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("shipped") && QDir(dir.path()).mkpath("play"));
    const QString shipped = dir.filePath("shipped/grid.bmp");
    QVERIFY(TwoColourPicture(Qt::white, Qt::red).save(shipped, "BMP"));
    QVERIFY(QFile::link("grid.bmp", dir.filePath("shipped/link.bmp")));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("shipped/pipe")).constData(), 0600), 0);
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(shipped, readOnly));
    QVERIFY(QFile::setPermissions(dir.filePath("shipped"), readOnly | QFileDevice::ExeOwner |
                                                               QFileDevice::ExeGroup |
                                                               QFileDevice::ExeOther));
    const QString link = dir.filePath("play/picture.bmp");
    std::filesystem::create_symlink(linkTo == "@" ? shipped.toStdString() : linkTo.toStdString(),
                                    link.toStdString());
    const std::optional<QImage> picture = LoadTransparentBitmap(link);
    QCOMPARE(picture.has_value(), loads);
    if (loads) {
        QCOMPARE(picture->pixel(3, 2), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(picture->pixel(0, 0)), 0);
    }
    QFile::setPermissions(dir.filePath("shipped"),
                          readOnly | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Each picture is built and shipped once: the choosers' folders hold
// relative links to the looks' pictures, which hold in any copy of the tree.
void PicturesTest::choosersPicturesAreLinksToTheLooks() {
    const std::filesystem::path root = std::filesystem::path(THOLEX_SKINS_DIR).parent_path();
    const std::pair<const char*, const char*> choosers[] = {{"grille", "trame.bmp"},
                                                            {"machine", "jetonj.bmp"},
                                                            {"joueur", "jetonr.bmp"},
                                                            {"flash", "flash.bmp"}};
    std::vector<std::string> looks;
    for (const Level& level : kLevels) looks.emplace_back(level.folder);
    looks.emplace_back(THOLEX_CONTRAST_FOLDER);
    for (const std::string& look : looks) {
        for (const auto& [chooser, name] : choosers) {
            const std::filesystem::path offered = root / "pictures" / chooser / (look + ".bmp");
            QVERIFY2(std::filesystem::is_symlink(offered), offered.c_str());
            QCOMPARE(std::filesystem::read_symlink(offered).string(),
                     "../../skinz/" + look + "/" + name);
            QVERIFY(LoadTransparentBitmap(QString::fromStdString(offered.string())).has_value());
        }
    }
}

void PicturesTest::drawingPlacesOrStretchesThePicture() {
    QTemporaryDir dir;
    const QString path = dir.filePath("two.bmp");
    QVERIFY(TwoColourPicture(Qt::white, Qt::blue).save(path, "BMP"));
    QImage surface(40, 40, QImage::Format_RGB32);
    surface.fill(Qt::green);
    {
        QPainter painter(&surface);
        QVERIFY(DrawTransparentBitmap(painter, QPoint(10, 20), path));
        QVERIFY(!DrawTransparentBitmap(painter, QPoint(0, 0), dir.filePath("none.bmp")));
    }
    QCOMPARE(surface.pixel(13, 22), qRgb(0, 0, 255));
    QCOMPARE(surface.pixel(11, 21), qRgb(0, 255, 0));  // keyed: the ground shows
    QCOMPARE(surface.pixel(0, 0), qRgb(0, 255, 0));

    surface.fill(Qt::green);
    {
        QPainter painter(&surface);
        QVERIFY(DrawTransparentBitmap(painter, QRect(0, 0, 32, 24), path));
    }
    // Stretched four times: the mark at (3, 2) covers (12..15, 8..11).
    QCOMPARE(surface.pixel(13, 9), qRgb(0, 0, 255));
    QCOMPARE(surface.pixel(20, 20), qRgb(0, 255, 0));
}

void PicturesTest::columnMarkerPicture() {
    const QImage marker = ColumnMarkerPicture();
    QCOMPARE(marker.size(), QSize(30, 16));
    QCOMPARE(marker.depth(), 24);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb body = qRgb(99, 227, 99);
    const QRgb edge = qRgb(173, 205, 173);
    const QRgb tip = qRgb(198, 198, 198);
    // Span of each row that is not white.
    struct Span {
        int row, left, right;
    };
    const Span spans[] = {{0, 1, 26},   {2, 1, 26},   {3, 3, 24},  {4, 3, 24},
                          {5, 5, 22},   {8, 7, 20},   {9, 9, 18},  {11, 11, 16},
                          {12, 11, 16}, {13, 13, 14}, {14, 13, 14}};
    for (const Span& span : spans) {
        for (int x = 0; x < 30; ++x) {
            const bool inside = x >= span.left && x <= span.right;
            QVERIFY2((marker.pixel(x, span.row) != white) == inside,
                     qPrintable(QStringLiteral("row %1 column %2").arg(span.row).arg(x)));
        }
    }
    for (int x = 0; x < 30; ++x) QCOMPARE(marker.pixel(x, 15), white);
    QCOMPARE(marker.pixel(13, 13), tip);
    QCOMPARE(marker.pixel(14, 14), tip);
    QCOMPARE(marker.pixel(10, 1), body);
    QCOMPARE(marker.pixel(12, 6), body);
    // The two outer pixels of each side, from row 3 to row 12.
    QCOMPARE(marker.pixel(3, 3), edge);
    QCOMPARE(marker.pixel(4, 4), edge);
    QCOMPARE(marker.pixel(5, 4), body);
    QCOMPARE(marker.pixel(24, 3), edge);
    QCOMPARE(marker.pixel(16, 12), edge);
    QCOMPARE(marker.pixel(0, 15), white);  // the lower-left pixel keys the ground
}

void PicturesTest::failurePolicyReportsNewsOnly() {
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.bmp");
    PictureFailurePolicy policy;
    QVERIFY(policy.ShouldReport(path));
    QVERIFY(!policy.ShouldReport(path));
    QVERIFY(policy.ShouldReport(dir.filePath("other.bmp")));
    WriteBytes(path, "junk");
    QVERIFY(policy.ShouldReport(path));
    QVERIFY(!policy.ShouldReport(path));
    WriteBytes(path, "longer junk");
    QVERIFY(policy.ShouldReport(path));
    policy.Succeeded(path);
    QVERIFY(policy.ShouldReport(path));
}

void PicturesTest::levelFoldersAreComplete() {
    for (const Level& entry : kLevels) {
        const std::string_view level = entry.folder;
        const QString folder = QStringLiteral(THOLEX_SKINS_DIR "/") + QString::fromUtf8(level);
        QVERIFY2(QFile::exists(folder + "/tholex.ini"), qPrintable(folder));
        VerifyLookPictures(folder);
        if (QTest::currentTestFailed()) return;
        // The two sides' tokens tell apart.
        QImage machine(folder + "/jetonj.bmp");
        QImage player(folder + "/jetonr.bmp");
        QVERIFY(machine.pixel(36, 50) != player.pixel(36, 50));
    }
    // Each level has a look of its own.
    QSet<QRgb> boards;
    for (const Level& entry : kLevels) {
        const std::string_view level = entry.folder;
        QImage grid(QStringLiteral(THOLEX_SKINS_DIR "/") + QString::fromUtf8(level) + "/trame.bmp");
        boards.insert(grid.pixel(72, 200));
    }
    QCOMPARE(boards.size(), int(kLevels.size()));
}

// The list the scripts and the launcher test read the level folders from,
// written by skingen beside the skins: the level table's folders, in order,
// one a line, and nothing else.
void PicturesTest::levelFolderListIsTheLevelTable() {
    QFile list(QStringLiteral(THOLEX_SKINS_DIR "/../level-folders"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QStringList expected;
    for (const Level& entry : kLevels)
        expected << QString::fromUtf8(entry.folder.data(), qsizetype(entry.folder.size()));
    QCOMPARE(QString::fromUtf8(list.readAll()), expected.join('\n') + '\n');
}

void PicturesTest::presetsGrowStrongerLevelByLevel() {
    // improvisation, filtrechoix, massacre, anti_enemi_lines, antiperdant,
    // auxiliaire, apprentissage and profondeur of the machine, level by
    // level. Every level learns; the top three look ahead, only the top one
    // proves, and only the lowest is distracted.
    const Side expected[] = {
        {9, 7, 1, 0, 0, 0, 1, 0},   // debutant
        {6, 7, 1, 1, 0, 0, 1, 0},   // facile
        {2, 3, 1, 1, 0, 0, 1, 5},   // moyen
        {1, 1, 1, 1, 0, 0, 1, 8},   // difficile
        {0, 1, 1, 1, 0, 0, 1, 12},  // expert
        {2, 7, 1, 0, 0, 0, 1, 0},   // normal: the side's defaults
    };
    static_assert(std::size(expected) == kLevels.size(), "a row for each level's preset");
    for (size_t i = 0; i < kLevels.size(); ++i) {
        const std::string path =
            std::string(THOLEX_SKINS_DIR "/") + std::string(kLevels[i].folder) + "/tholex.ini";
        const Side machine = ReadSide(path, "O");
        const Side& want = expected[i];
        QVERIFY2(std::memcmp(&machine, &want, sizeof(Side)) == 0, path.c_str());
        QCOMPARE(IniFile(path).ReadString("O", "preuve", "absent"),
                 std::string(kLevels[i].folder == "expert" ? "1" : "absent"));
        QCOMPARE(IniFile(path).ReadString("#", "preuve", "absent"), std::string("absent"));
        QCOMPARE(IniFile(path).ReadString("O", "distraction", "absent"),
                 std::string(kLevels[i].folder == "debutant" ? "53" : "absent"));
        QCOMPARE(IniFile(path).ReadString("#", "distraction", "absent"), std::string("absent"));
        const Side trainer = ReadSide(path, "#");
        // The trainer plays without search at every level, so that training
        // stays fast.
        QCOMPARE(trainer.profondeur, 0);
        QCOMPARE(IniFile(path).ReadString("#", "profondeur", "absent"), std::string("absent"));
        QCOMPARE(trainer.apprentissage, 1);
        QCOMPARE(trainer.massacre, 1);
        QCOMPARE(trainer.anti_enemi_lines, 1);
        IniFile ini(path);
        QCOMPARE(ini.ReadString("O", "avatar", ""), std::string("new.npm"));
        QCOMPARE(ini.ReadString("#", "avatar", ""), std::string("new.npc"));
        QCOMPARE(ini.ReadInteger("O", "maxratio", 0), 3);
        QCOMPARE(ini.ReadInteger("O", "mincoup", 0), 9);
        QCOMPARE(ini.ReadInteger("global", "autoreset", -1), 0);
        QCOMPARE(ini.ReadInteger("global", "cas_gagnant", -1), 2);
        QCOMPARE(ini.ReadInteger("global", "temps", -1), 250);
    }
}

void PicturesTest::contrastLookIsComplete() {
    VerifyLookPictures(kContrastFolder);
    if (QTest::currentTestFailed()) return;
    // The look is no level, and its folder no level's: drawn into one, it
    // would replace that level's pictures.
    for (const Level& level : kLevels) {
        QVERIFY(QString::fromUtf8(level.folder) != QStringLiteral(THOLEX_CONTRAST_FOLDER));
    }
    // The skins dialog's choosers offer its pictures too, the same ones.
    const QString pictures = QStringLiteral(THOLEX_SKINS_DIR "/../pictures/");
    const std::pair<const char*, const char*> choosers[] = {{"grille", "trame.bmp"},
                                                            {"machine", "jetonj.bmp"},
                                                            {"joueur", "jetonr.bmp"},
                                                            {"flash", "flash.bmp"}};
    for (const auto& [chooser, name] : choosers) {
        const QImage offered(pictures + chooser + "/" THOLEX_CONTRAST_FOLDER ".bmp");
        QVERIFY2(!offered.isNull(), chooser);
        QCOMPARE(offered, QImage(kContrastFolder + "/" + name));
    }
}

void PicturesTest::contrastTokensDifferInShape() {
    const QImage disc = ContrastPicture("jetonj.bmp");
    const QImage ring = ContrastPicture("jetonr.bmp");
    QVERIFY(!disc.isNull() && !ring.isNull());
    int hollow = 0;
    int body = 0;
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 72; ++x) {
            const double r = DistanceFromCellCentre(x, y);
            const QRgb d = disc.pixel(x, y);
            const QRgb g = ring.pixel(x, y);
            const QString where = QStringLiteral("pixel %1, %2").arg(x).arg(y);
            if (r < 10) {
                // The machine's disc is solid where the person's ring is
                // empty.
                QVERIFY2(qAlpha(d) == 255, qPrintable(where));
                QVERIFY2(qAlpha(g) == 0, qPrintable(where));
                ++hollow;
            } else if (r > 18 && r < 26) {
                // Across the ring's body the two are dark and light.
                QVERIFY2(qAlpha(d) == 255 && qAlpha(g) == 255, qPrintable(where));
                QVERIFY2(Luma(g) - Luma(d) >= 200, qPrintable(where));
                ++body;
            }
        }
    }
    QVERIFY(hollow > 250 && body > 600);
}

void PicturesTest::contrastPicturesShowOnAnyGround_data() {
    QTest::addColumn<QString>("token");
    QTest::addColumn<QColor>("ground");
    // The window colour shows through the holes and the ring's hollow; it
    // may be light or dark.
    const QColor light(239, 239, 239);
    const QColor dark(32, 32, 32);
    QTest::newRow("machine, light window") << QStringLiteral("jetonj.bmp") << light;
    QTest::newRow("machine, dark window") << QStringLiteral("jetonj.bmp") << dark;
    QTest::newRow("person, light window") << QStringLiteral("jetonr.bmp") << light;
    QTest::newRow("person, dark window") << QStringLiteral("jetonr.bmp") << dark;
}

void PicturesTest::contrastPicturesShowOnAnyGround() {
    QFETCH(QString, token);
    QFETCH(QColor, ground);
    const QImage picture = ContrastPicture(qPrintable(token));
    const QImage flash = ContrastPicture("flash.bmp");
    QVERIFY(!picture.isNull() && !flash.isNull());
    const QImage empty = Composed(ground, {});
    const QImage played = Composed(ground, {&picture});
    const QImage won = Composed(ground, {&picture, &flash});
    // Inside the hole (radius 27.5) a token changes the grey level of at
    // least a tenth of the empty hole by half the range, and the flash as
    // much of the token: both read at a glance without colour.
    const double holeArea = std::numbers::pi * 27.5 * 27.5;
    const int tokenShows = StrongChanges(empty, played, 27.5, 128);
    const int flashShows = StrongChanges(played, won, 36, 128);
    QVERIFY2(tokenShows >= 0.1 * holeArea, qPrintable(QString::number(tokenShows)));
    QVERIFY2(flashShows >= 0.1 * holeArea, qPrintable(QString::number(flashShows)));
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"

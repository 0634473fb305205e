// skingen: draws the pictures of the game's six level folders and of its
// high-contrast look, so that every shipped picture is reproducible from this
// source.
//
//   skingen OUTPUT_ROOT
//
// writes OUTPUT_ROOT/skinz/<folder>/{trame,jetonj,jetonr,flash}.bmp for the
// folders of the game's level table (config/Config.h) and for the
// high-contrast look (folder THOLEX_CONTRAST_FOLDER, named by the build), and
// OUTPUT_ROOT/pictures/{grille,machine,joueur,flash}/<folder>.bmp for the
// skins dialog's choosers: relative symbolic links to the same pictures under
// skinz, so that every picture is stored, installed and packaged once.
//
// Every picture is a 24-bit BMP whose lower-left pixel holds the key colour,
// which the game draws transparent. Shapes are drawn anti-aliased on a
// transparent layer, then laid on the colour they will be seen against, so
// no fringe of the key colour remains at their edges.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <string_view>
#include <system_error>

#include "config/Config.h"

#ifndef THOLEX_CONTRAST_FOLDER
#error "the build names the high-contrast look's folder"
#endif
#ifndef THOLEX_LEVEL_FOLDERS
#error "the build names the level folders it expects pictures in"
#endif

namespace {

// The transparent colour of every picture.
const QColor kKey(255, 0, 255);
// The window ground the holes of a grid are seen against.
const QColor kWindowGround(239, 239, 239);

constexpr int kCell = 72;
constexpr int kGridWidth = 7 * kCell;
constexpr int kGridHeight = 6 * kCell;

enum class BoardStyle : int { Plain, Wood, Metal, Night };
enum class FlashStyle : int { Ring, Star, Burst, Halo };

struct Token {
    QColor light;   // highlight side
    QColor base;    // body
    QColor shadow;  // far edge
};

// The look of one level; the table below is in the order of the level table,
// which names the folder.
struct Theme {
    QColor boardTop;
    QColor boardBottom;
    QColor rim;  // the ring around each hole
    BoardStyle board;
    Token machine;  // "O", jetonj
    Token player;   // "#", jetonr
    QColor flashInner;
    QColor flashOuter;
    FlashStyle flash;
};

const Theme kThemes[] = {
    // Beginner: a bright sky-blue toy board.
    {QColor(96, 178, 255),
     QColor(30, 104, 214),
     QColor(18, 70, 160),
     BoardStyle::Plain,
     {QColor(255, 250, 180), QColor(255, 214, 40), QColor(196, 140, 0)},
     {QColor(255, 170, 160), QColor(230, 40, 40), QColor(140, 10, 20)},
     QColor(255, 255, 255),
     QColor(120, 230, 255),
     FlashStyle::Ring},
    // Easy: a meadow-green board.
    {QColor(130, 214, 110),
     QColor(40, 140, 60),
     QColor(22, 92, 40),
     BoardStyle::Plain,
     {QColor(250, 255, 190), QColor(228, 232, 60), QColor(150, 160, 10)},
     {QColor(255, 160, 190), QColor(212, 20, 80), QColor(120, 0, 40)},
     QColor(255, 255, 230),
     QColor(255, 190, 40),
     FlashStyle::Star},
    // Medium: a wooden board with amber and crimson pieces.
    {QColor(196, 140, 84),
     QColor(120, 72, 34),
     QColor(78, 44, 18),
     BoardStyle::Wood,
     {QColor(255, 236, 170), QColor(236, 160, 40), QColor(150, 88, 10)},
     {QColor(240, 130, 120), QColor(170, 20, 30), QColor(90, 0, 10)},
     QColor(255, 255, 210),
     QColor(255, 120, 0),
     FlashStyle::Burst},
    // Hard: a night-purple board with gold and magenta-red pieces.
    {QColor(104, 70, 160),
     QColor(40, 20, 80),
     QColor(24, 10, 52),
     BoardStyle::Night,
     {QColor(255, 246, 200), QColor(230, 186, 60), QColor(140, 100, 10)},
     {QColor(255, 150, 200), QColor(210, 30, 110), QColor(110, 0, 60)},
     QColor(255, 255, 255),
     QColor(90, 255, 200),
     FlashStyle::Halo},
    // Expert: brushed steel with glowing orange and blood-red pieces.
    {QColor(150, 156, 166),
     QColor(60, 64, 74),
     QColor(30, 32, 38),
     BoardStyle::Metal,
     {QColor(255, 220, 150), QColor(250, 130, 20), QColor(150, 60, 0)},
     {QColor(230, 110, 110), QColor(150, 0, 0), QColor(60, 0, 0)},
     QColor(255, 255, 200),
     QColor(255, 60, 30),
     FlashStyle::Star},
    // Normal: the classic navy board with yellow and red pieces.
    {QColor(40, 80, 190),
     QColor(10, 30, 110),
     QColor(6, 18, 70),
     BoardStyle::Plain,
     {QColor(255, 248, 170), QColor(250, 210, 0), QColor(170, 120, 0)},
     {QColor(255, 140, 130), QColor(220, 0, 0), QColor(120, 0, 0)},
     QColor(255, 255, 255),
     QColor(255, 230, 60),
     FlashStyle::Ring},
};

static_assert(std::size(kThemes) == tholex::kLevels.size(), "one look for each level");

// The build reads the level folders from the same table to declare the
// pictures it expects ("a,b,c"); a misreading fails here rather than as a
// picture that is never drawn.
constexpr bool SameFolders(std::string_view listed) {
    for (const tholex::Level& level : tholex::kLevels) {
        if (!listed.starts_with(level.folder)) return false;
        listed.remove_prefix(level.folder.size());
        if (listed.starts_with(',')) listed.remove_prefix(1);
    }
    return listed.empty();
}
static_assert(SameFolders(THOLEX_LEVEL_FOLDERS), "the build's level folders are the table's");

QImage TransparentLayer(int width, int height) {
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// Lays the layer on the colour it will be seen against: fully transparent
// pixels become the key, every other pixel is opaque. The key colour itself
// never occurs elsewhere.
QImage Flatten(const QImage& layer, const QColor& seenAgainst) {
    QImage ground(layer.size(), QImage::Format_ARGB32_Premultiplied);
    ground.fill(seenAgainst);
    {
        QPainter painter(&ground);
        painter.drawImage(0, 0, layer);
    }
    QImage out(layer.size(), QImage::Format_RGB888);
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(source.pixel(x, y)) < 24) {
                out.setPixel(x, y, kKey.rgb());
                continue;
            }
            QRgb colour = ground.pixel(x, y) | 0xff000000u;
            if ((colour & 0x00ffffffu) == (kKey.rgb() & 0x00ffffffu)) colour = qRgb(254, 0, 255);
            out.setPixel(x, y, colour);
        }
    }
    return out;
}

QPointF HoleCentre(int row, int column) {
    return {kCell * column + kCell / 2.0, kCell * row + kCell / 2.0};
}

void PaintWoodGrain(QPainter& painter, const Theme& theme) {
    QRandomGenerator random(1234);
    painter.save();
    for (int i = 0; i < 90; ++i) {
        const double y0 = random.bounded(double(kGridHeight));
        const double amplitude = 2.0 + random.bounded(6.0);
        const double period = 80.0 + random.bounded(160.0);
        const double phase = random.bounded(2 * std::numbers::pi);
        QPainterPath line;
        line.moveTo(0, y0);
        for (int x = 0; x <= kGridWidth; x += 6) {
            line.lineTo(x, y0 + amplitude * std::sin(x / period * 2 * std::numbers::pi + phase));
        }
        QColor grain = i % 3 == 0 ? theme.boardBottom.darker(130) : theme.boardTop.lighter(108);
        grain.setAlpha(40 + random.bounded(50));
        painter.setPen(QPen(grain, 0.8 + random.bounded(1.6)));
        painter.drawPath(line);
    }
    painter.restore();
}

void PaintBrushedMetal(QPainter& painter) {
    QRandomGenerator random(99);
    painter.save();
    for (int y = 0; y < kGridHeight; ++y) {
        QColor streak = random.bounded(2) ? QColor(255, 255, 255) : QColor(0, 0, 0);
        streak.setAlpha(8 + random.bounded(18));
        painter.setPen(streak);
        painter.drawLine(0, y, kGridWidth, y);
    }
    painter.restore();
}

void PaintStars(QPainter& painter) {
    QRandomGenerator random(7);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        const QPointF at(random.bounded(double(kGridWidth)), random.bounded(double(kGridHeight)));
        QColor star(255, 255, 230, 60 + random.bounded(140));
        painter.setBrush(star);
        const double r = 0.5 + random.bounded(1.2);
        painter.drawEllipse(at, r, r);
    }
    painter.restore();
}

QImage Grid(const Theme& theme) {
    QImage layer = TransparentLayer(kGridWidth, kGridHeight);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF board(0.5, 0.5, kGridWidth - 1.0, kGridHeight - 1.0);
    QPainterPath outline;
    outline.addRoundedRect(board, 16, 16);

    QLinearGradient body(0, 0, 0, kGridHeight);
    body.setColorAt(0, theme.boardTop);
    body.setColorAt(1, theme.boardBottom);
    painter.fillPath(outline, body);

    painter.save();
    painter.setClipPath(outline);
    switch (theme.board) {
        case BoardStyle::Wood:
            PaintWoodGrain(painter, theme);
            break;
        case BoardStyle::Metal:
            PaintBrushedMetal(painter);
            break;
        case BoardStyle::Night:
            PaintStars(painter);
            break;
        case BoardStyle::Plain:
            break;
    }
    // A soft sheen over the upper part of the board.
    QLinearGradient sheen(0, 0, 0, kGridHeight * 0.45);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(0, 0, kGridWidth, kGridHeight * 0.45), sheen);

    // Around each hole a bevelled rim: dark where the light cannot reach
    // (upper left), lit on the lower right.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QPointF centre = HoleCentre(row, column);
            QLinearGradient bevel(centre - QPointF(31, 31), centre + QPointF(31, 31));
            bevel.setColorAt(0, theme.rim.darker(160));
            bevel.setColorAt(0.5, theme.rim);
            bevel.setColorAt(1, theme.boardTop.lighter(135));
            painter.setPen(Qt::NoPen);
            painter.setBrush(bevel);
            painter.drawEllipse(centre, 31.5, 31.5);
            if (theme.board == BoardStyle::Metal) {
                // Rivets between the holes of the steel board.
                if (row < 5 && column < 6) {
                    const QPointF rivet = centre + QPointF(36, 36);
                    QRadialGradient head(rivet - QPointF(1.2, 1.2), 3.5);
                    head.setColorAt(0, QColor(240, 240, 245));
                    head.setColorAt(1, QColor(70, 72, 80));
                    painter.setBrush(head);
                    painter.drawEllipse(rivet, 3.0, 3.0);
                }
            }
        }
    }
    painter.restore();

    // A frame along the edge.
    painter.setPen(QPen(theme.rim.darker(130), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    // Cut the holes out: what shows through is the window or a token.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            painter.drawEllipse(HoleCentre(row, column), 27.5, 27.5);
        }
    }
    painter.end();
    return Flatten(layer, kWindowGround);
}

QImage TokenPicture(const Token& token, const Theme& theme) {
    QImage layer = TransparentLayer(kCell, kCell);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(36, 36);
    const double radius = 31;

    // A drop shadow towards the lower right, inside the hole's rim.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(centre + QPointF(1.5, 2.0), radius, radius);

    QRadialGradient body(centre - QPointF(10, 12), radius * 1.55, centre - QPointF(12, 14));
    body.setColorAt(0, token.light);
    body.setColorAt(0.45, token.base);
    body.setColorAt(1, token.shadow);
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    // An embossed groove: a dark ring with a light ring just below it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 70), 2.2));
    painter.drawEllipse(centre, 21.5, 21.5);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1.4));
    painter.drawEllipse(centre + QPointF(0.8, 1.2), 21.5, 21.5);

    // The centre: a raised button, shaded the other way round.
    QLinearGradient cap(centre - QPointF(14, 14), centre + QPointF(14, 14));
    cap.setColorAt(0, token.shadow);
    cap.setColorAt(1, token.light);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cap);
    painter.setOpacity(0.35);
    painter.drawEllipse(centre, 14, 14);
    painter.setOpacity(1.0);

    // A specular highlight at the upper left.
    QRadialGradient gloss(centre - QPointF(12, 15), 14);
    gloss.setColorAt(0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawEllipse(centre - QPointF(12, 15), 14, 10);

    // The rim.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(token.shadow.darker(140), 1.2));
    painter.drawEllipse(centre, radius - 0.6, radius - 0.6);
    painter.end();

    // The token sits in a hole of the board, so its edge is seen against the
    // board's rim.
    return Flatten(layer, theme.rim);
}

QPainterPath StarPath(QPointF centre, int points, double outer, double inner, double turn) {
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = turn + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF p = centre + QPointF(r * std::sin(angle), -r * std::cos(angle));
        if (i == 0) {
            star.moveTo(p);
        } else {
            star.lineTo(p);
        }
    }
    star.closeSubpath();
    return star;
}

QImage FlashPicture(const Theme& theme) {
    QImage layer = TransparentLayer(kCell, kCell);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(36, 36);

    // A bright ring around the token: every flash has one, so a won line
    // reads at a glance; the centre differs with the theme.
    QRadialGradient glow(centre, 34);
    glow.setColorAt(
        0.78, QColor(theme.flashOuter.red(), theme.flashOuter.green(), theme.flashOuter.blue(), 0));
    glow.setColorAt(0.86, theme.flashOuter);
    glow.setColorAt(0.92, theme.flashInner);
    glow.setColorAt(0.98, theme.flashOuter);
    glow.setColorAt(
        1.0, QColor(theme.flashOuter.red(), theme.flashOuter.green(), theme.flashOuter.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 34, 34);

    QRadialGradient core(centre, 18);
    core.setColorAt(0, theme.flashInner);
    core.setColorAt(1, theme.flashOuter);
    painter.setBrush(core);
    painter.setPen(QPen(theme.flashOuter.darker(150), 1.0));
    switch (theme.flash) {
        case FlashStyle::Ring:
            painter.drawPath(StarPath(centre, 4, 15, 5, 0));
            break;
        case FlashStyle::Star:
            painter.drawPath(StarPath(centre, 5, 17, 7, 0));
            break;
        case FlashStyle::Burst:
            painter.drawPath(StarPath(centre, 8, 18, 8, 0.2));
            break;
        case FlashStyle::Halo:
            painter.drawPath(StarPath(centre, 4, 18, 4, std::numbers::pi / 4));
            painter.drawPath(StarPath(centre, 4, 11, 4, 0));
            break;
    }
    painter.end();
    return Flatten(layer, theme.flashOuter);
}

// The high-contrast look, for a person who cannot tell the sides' colours
// apart or who needs strong edges: black and white only, and tokens that
// differ by shape as well as by brightness, so that they tell apart even in
// greyscale. The machine's token is a solid black disc, the person's a thick
// white ring with a hollow centre. Each token carries both black and white
// inside the hole, so it stands out against any window ground that shows
// through the holes, light or dark.
namespace contrast {

const QColor kInk(16, 16, 16);
const QColor kPaper(250, 250, 250);

// Radii around a cell's centre, in pixels. Tokens are drawn over the grid, so
// their full radius shows.
constexpr double kHole = 27.5;        // the cut-out of the grid
constexpr double kHoleRim = 30.5;     // the white rim around each hole
constexpr double kToken = 31.0;       // a token's outer edge
constexpr double kOutline = 4.0;      // the edge lines of a token
constexpr double kRingHollow = 13.0;  // the person's ring is empty inside this
constexpr double kCrossReach = 14.0;  // the white cross on the machine's disc...
constexpr double kCrossWidth = 6.0;   // ...ends within radius 17
constexpr double kFlashInner = 28.0;  // the flash's striped band...
constexpr double kFlashOuter = 35.0;  // ...reaches just inside the cell
constexpr int kFlashStripes = 16;     // even, so the stripes alternate all round

const QPointF kCentre(36, 36);

QImage Grid() {
    QImage layer = TransparentLayer(kGridWidth, kGridHeight);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, kGridWidth - 1.0, kGridHeight - 1.0), 16, 16);
    painter.fillPath(outline, kInk);
    // A white frame, so the board's edge shows on a dark window too; it
    // keeps clear of the rims of the outer holes, which come within 5.5
    // pixels of the edge.
    painter.setPen(QPen(kPaper, 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5, 1.5, kGridWidth - 3.0, kGridHeight - 3.0), 15, 15);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaper);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            painter.drawEllipse(HoleCentre(row, column), kHoleRim, kHoleRim);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setBrush(Qt::black);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            painter.drawEllipse(HoleCentre(row, column), kHole, kHole);
        }
    }
    painter.end();
    return Flatten(layer, kWindowGround);
}

// The machine's token: a solid black disc inside a white edge line, marked
// with a white cross. Without the mark the disc would look like an empty
// hole on a dark window, whose rim is white too; a cross rather than a point
// keeps it from reading as a ring, and it stays within the ring's hollow and
// inner line, so the disc is dark wherever the ring is light.
QImage MachineToken() {
    QImage layer = TransparentLayer(kCell, kCell);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaper);
    painter.drawEllipse(kCentre, kToken, kToken);
    painter.setBrush(kInk);
    painter.drawEllipse(kCentre, kToken - kOutline, kToken - kOutline);
    painter.setPen(QPen(kPaper, kCrossWidth, Qt::SolidLine, Qt::RoundCap));
    const QPointF arm(kCrossReach / std::numbers::sqrt2, kCrossReach / std::numbers::sqrt2);
    const QPointF otherArm(arm.x(), -arm.y());
    painter.drawLine(kCentre - arm, kCentre + arm);
    painter.drawLine(kCentre - otherArm, kCentre + otherArm);
    painter.end();
    // Its edge lies on the white rim of the hole.
    return Flatten(layer, kPaper);
}

// The person's token: a thick white ring between black edge lines, empty in
// the middle, so the ground shows where the machine's token is solid.
QImage PlayerToken() {
    QImage layer = TransparentLayer(kCell, kCell);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(kCentre, kToken, kToken);
    painter.setBrush(kPaper);
    painter.drawEllipse(kCentre, kToken - kOutline, kToken - kOutline);
    painter.setBrush(kInk);
    painter.drawEllipse(kCentre, kRingHollow + kOutline, kRingHollow + kOutline);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawEllipse(kCentre, kRingHollow, kRingHollow);
    painter.end();
    return Flatten(layer, kPaper);
}

// The flash: a band of black and white stripes around the token's edge and a
// white star with a thick black outline in the middle. Each part shows on
// the black disc, on the white ring and on the ground in the ring's hollow.
QImage Flash() {
    QImage layer = TransparentLayer(kCell, kCell);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QPainterPath band;
    band.addEllipse(kCentre, kFlashOuter, kFlashOuter);
    band.addEllipse(kCentre, kFlashInner, kFlashInner);  // odd-even fill: a band
    const QRectF around(kCentre - QPointF(kFlashOuter + 1, kFlashOuter + 1),
                        QSizeF(2 * kFlashOuter + 2, 2 * kFlashOuter + 2));
    const double stripe = 360.0 / kFlashStripes;
    for (int i = 0; i < kFlashStripes; ++i) {
        QPainterPath wedge;
        wedge.moveTo(kCentre);
        wedge.arcTo(around, i * stripe, stripe);
        wedge.closeSubpath();
        painter.fillPath(band.intersected(wedge), i % 2 == 0 ? kInk : kPaper);
    }

    painter.setBrush(kPaper);
    painter.setPen(QPen(kInk, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Its points reach past the ring's inner line into the white band.
    painter.drawPath(StarPath(kCentre, 4, 22, 7, 0));
    painter.end();
    return Flatten(layer, kInk);
}

}  // namespace contrast

// A relative link at path to the picture at target (relative to the link's
// folder), replacing whatever an earlier build left there.
bool Link(const QString& target, const QString& path) {
    std::error_code error;
    const std::filesystem::path link(path.toStdString());
    std::filesystem::create_directories(link.parent_path(), error);
    std::filesystem::remove(link, error);
    std::filesystem::create_symlink(target.toStdString(), link, error);
    if (error) {
        std::fprintf(stderr, "skingen: cannot link %s: %s\n", qPrintable(path),
                     error.message().c_str());
        return false;
    }
    return true;
}

bool Save(const QImage& picture, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !picture.save(path, "BMP")) {
        std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

struct Look {
    QImage grid;
    QImage machine;  // jetonj
    QImage player;   // jetonr
    QImage flash;
};

// A look goes into its folder under skinz, and each chooser's folder gets a
// link to its picture there, named after the look.
bool SaveLook(const QString& root, const QString& name, const Look& look) {
    bool ok = true;
    const QString folder = root + "/skinz/" + name + "/";
    ok = Save(look.grid, folder + "trame.bmp") && ok;
    ok = Save(look.machine, folder + "jetonj.bmp") && ok;
    ok = Save(look.player, folder + "jetonr.bmp") && ok;
    ok = Save(look.flash, folder + "flash.bmp") && ok;
    const QString pictures = root + "/pictures/";
    const QString shared = "../../skinz/" + name + "/";
    ok = Link(shared + "trame.bmp", pictures + "grille/" + name + ".bmp") && ok;
    ok = Link(shared + "jetonj.bmp", pictures + "machine/" + name + ".bmp") && ok;
    ok = Link(shared + "jetonr.bmp", pictures + "joueur/" + name + ".bmp") && ok;
    ok = Link(shared + "flash.bmp", pictures + "flash/" + name + ".bmp") && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen OUTPUT_ROOT\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (std::size_t i = 0; i < std::size(kThemes); ++i) {
        const Theme& theme = kThemes[i];
        const std::string_view folder = tholex::kLevels[i].folder;
        ok = SaveLook(root,
                      QString::fromLatin1(folder.data(), static_cast<qsizetype>(folder.size())),
                      {Grid(theme), TokenPicture(theme.machine, theme),
                       TokenPicture(theme.player, theme), FlashPicture(theme)}) &&
             ok;
    }
    ok = SaveLook(root, QStringLiteral(THOLEX_CONTRAST_FOLDER),
                  {contrast::Grid(), contrast::MachineToken(), contrast::PlayerToken(),
                   contrast::Flash()}) &&
         ok;
    return ok ? 0 : 1;
}

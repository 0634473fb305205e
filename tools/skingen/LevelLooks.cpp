// The looks of the level folders: one theme per row of the level table, each
// a board of its own style with tokens and a flash in its colours.

#include "LevelLooks.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <iterator>
#include <numbers>

#include "config/Config.h"

namespace tholex::skingen {
namespace {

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
    Token person;   // "#", jetonr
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

// The texture of the board's style, over its gradient.
void PaintTexture(QPainter& painter, const Theme& theme) {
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
}

// A soft sheen over the upper part of the board.
void PaintSheen(QPainter& painter) {
    QLinearGradient sheen(0, 0, 0, kGridHeight * 0.45);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(0, 0, kGridWidth, kGridHeight * 0.45), sheen);
}

// Around each hole a bevelled rim: dark where the light cannot reach
// (upper left), lit on the lower right.
void PaintHoleRims(QPainter& painter, const Theme& theme) {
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
}

// Cuts the holes out: what shows through is the window or a token.
void CutHoles(QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            painter.drawEllipse(HoleCentre(row, column), 27.5, 27.5);
        }
    }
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
    PaintTexture(painter, theme);
    PaintSheen(painter);
    PaintHoleRims(painter, theme);
    painter.restore();

    // A frame along the edge.
    painter.setPen(QPen(theme.rim.darker(130), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    CutHoles(painter);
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

}  // namespace

Look LevelLook(std::size_t level) {
    const Theme& theme = kThemes[level];
    return {Grid(theme), TokenPicture(theme.machine, theme), TokenPicture(theme.person, theme),
            FlashPicture(theme)};
}

}  // namespace tholex::skingen

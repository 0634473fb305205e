#include "ContrastLook.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace tholex::skingen {
// The high-contrast look, for a person who cannot tell the sides' colours
// apart or who needs strong edges: black and white only, and tokens that
// differ by shape as well as by brightness, so that they tell apart even in
// greyscale. The machine's token is a solid black disc, the person's a thick
// white ring with a hollow centre. Each token carries both black and white
// inside the hole, so it stands out against any window ground that shows
// through the holes, light or dark.
namespace {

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
QImage PersonToken() {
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

}  // namespace

Look ContrastLook() {
    return {Grid(), MachineToken(), PersonToken(), Flash()};
}

}  // namespace tholex::skingen

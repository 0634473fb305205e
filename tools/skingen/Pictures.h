#pragma once

// What every look of skingen is drawn with: the picture sizes, the key
// colour the game draws transparent, and the steps each picture shares.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

namespace tholex::skingen {

// The transparent colour of every picture.
inline const QColor kKey(255, 0, 255);
// The window ground the holes of a grid are seen against.
inline const QColor kWindowGround(239, 239, 239);

inline constexpr int kCell = 72;
inline constexpr int kGridWidth = 7 * kCell;
inline constexpr int kGridHeight = 6 * kCell;

// The four pictures of a look.
struct Look {
    QImage grid;
    QImage machine;  // jetonj
    QImage person;   // jetonr
    QImage flash;
};

// A layer of this size, every pixel transparent, to draw shapes on.
QImage TransparentLayer(int width, int height);

// Lays the layer on the colour it will be seen against: fully transparent
// pixels become the key, every other pixel is opaque. The key colour itself
// never occurs elsewhere.
QImage Flatten(const QImage& layer, const QColor& seenAgainst);

// The centre of a hole of the grid, in its pixels.
QPointF HoleCentre(int row, int column);

// A star of `points` points between the radii, turned by `turn` radians.
QPainterPath StarPath(QPointF centre, int points, double outer, double inner, double turn);

}  // namespace tholex::skingen

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

namespace tholex {

// A BMP picture made transparent by the colour of its lower-left pixel.
// nullopt when the file is missing or is not a BMP picture.
std::optional<QImage> LoadTransparentBitmap(const QString& path);

// Loads and draws the picture at its own size with its top-left corner at
// the point (or stretched into the rectangle); false when it cannot be
// loaded, in which case nothing is drawn.
bool DrawTransparentBitmap(QPainter& painter, const QPoint& topLeft, const QString& path);
bool DrawTransparentBitmap(QPainter& painter, const QRect& target, const QString& path);

// The column marker: 30 x 16, a green triangle pointing down on a white
// ground that draws transparent.
QImage ColumnMarkerPicture();

}  // namespace tholex

#include "Pictures.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace tholex::skingen {

QImage TransparentLayer(int width, int height) {
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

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

}  // namespace tholex::skingen

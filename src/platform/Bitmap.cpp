#include "platform/Bitmap.h"

#include <unistd.h>

#include <QFile>
#include <QPainter>

#include "platform/FileChecks.h"

namespace tholex {

namespace {

quint32 LittleEndian(const QByteArray& bytes, int at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// A BMP file starts with the two bytes "BM"; anything else is refused even
// when the image reader could decode it, so a level looks the same
// everywhere. An uncompressed picture must also hold all the pixel rows its
// header announces: the reader would draw a cut file in part.
bool IsWholeBitmap(QFile& file) {
    const QByteArray header = file.read(54);
    if (header.size() < 26 || header[0] != 'B' || header[1] != 'M') return false;
    const quint32 pixelsAt = LittleEndian(header, 10, 4);
    const quint32 infoSize = LittleEndian(header, 14, 4);
    if (infoSize < 40) return true;  // an old-style header: left to the reader
    if (header.size() < 54) return false;
    const qint64 width = static_cast<qint32>(LittleEndian(header, 18, 4));
    const qint64 height = static_cast<qint32>(LittleEndian(header, 22, 4));
    const quint32 bitsPerPixel = LittleEndian(header, 28, 2);
    const quint32 compression = LittleEndian(header, 30, 4);
    constexpr quint32 kUncompressed = 0;
    constexpr quint32 kBitFields = 3;
    if (compression != kUncompressed && compression != kBitFields) return true;
    if (width <= 0 || height == 0 || bitsPerPixel == 0 || bitsPerPixel > 32) return false;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 rows = height < 0 ? -height : height;
    return file.size() >= static_cast<qint64>(pixelsAt) + rowBytes * rows;
}

}  // namespace

std::optional<QImage> LoadTransparentBitmap(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    // Opened without blocking and looked at before it is read: an open of a
    // FIFO put where a picture belongs would wait for a writer for ever, and
    // a device is no picture.
    const OpenedFile opened = OpenRegularFileForReading(QFile::encodeName(path).toStdString());
    if (!opened.Opened()) return std::nullopt;
    const int fd = opened.fd;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    if (!IsWholeBitmap(file)) return std::nullopt;
    file.seek(0);
    QImage image;
    if (!image.load(&file, "BMP") || image.isNull()) return std::nullopt;

    // Every pixel of the lower-left pixel's colour becomes transparent; the
    // colour is compared without its alpha so a 32-bit file keys alike.
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1) & 0x00ffffffu;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            line[x] = (line[x] & 0x00ffffffu) == key ? 0u : (line[x] | 0xff000000u);
        }
    }
    return keyed;
}

bool DrawTransparentBitmap(QPainter& painter, const QPoint& topLeft, const QString& path) {
    const std::optional<QImage> image = LoadTransparentBitmap(path);
    if (!image) return false;
    painter.drawImage(topLeft, *image);
    return true;
}

bool DrawTransparentBitmap(QPainter& painter, const QRect& target, const QString& path) {
    const std::optional<QImage> image = LoadTransparentBitmap(path);
    if (!image) return false;
    painter.drawImage(target, *image);
    return true;
}

QImage ColumnMarkerPicture() {
    const QRgb white = qRgb(255, 255, 255);
    const QRgb body = qRgb(99, 227, 99);
    const QRgb edge = qRgb(173, 205, 173);
    const QRgb tip = qRgb(198, 198, 198);
    const QRgb green = qRgb(0, 255, 0);

    QImage marker(30, 16, QImage::Format_RGB888);
    marker.fill(white);
    // The body: rows 0..2 span columns 1..26; from row 3 each pair of rows is
    // two pixels narrower on each side, down to rows 11 and 12 at 11..16.
    for (int row = 0; row <= 12; ++row) {
        const int inset = row < 3 ? 0 : 2 * ((row - 3) / 2 + 1);
        const int left = 1 + inset;
        const int right = 26 - inset;
        for (int x = left; x <= right; ++x) {
            // From row 3 the two outer pixels of each side are a paler edge.
            const bool outer = row >= 3 && (x < left + 2 || x > right - 2);
            marker.setPixel(x, row, outer ? edge : body);
        }
    }
    // The tip.
    for (int row = 13; row <= 14; ++row) {
        marker.setPixel(13, row, tip);
        marker.setPixel(14, row, tip);
    }
    // Bright highlights at the two top corners and just above the tip.
    for (const QPoint& p : {QPoint(1, 0), QPoint(2, 0), QPoint(1, 1), QPoint(25, 0), QPoint(26, 0),
                            QPoint(26, 1), QPoint(13, 12), QPoint(14, 12)}) {
        marker.setPixel(p, green);
    }
    return marker;
}

}  // namespace tholex

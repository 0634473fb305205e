#include "app/BoardPainter.h"

#include <QPainter>

#include <optional>

#include "platform/Bitmap.h"

namespace tholex {

namespace {

QString FromStd(const std::string& path) {
    return QString::fromStdString(path);
}

}  // namespace

// --- Drawing ---

BoardPainter::BoardPainter(QSize clientSize, QColor buttonFace)
    : surface_(clientSize, QImage::Format_ARGB32_Premultiplied), buttonFace_(buttonFace) {
    surface_.fill(buttonFace_);
}

void BoardPainter::Failed(const QString& path) {
    if (reporter_ != nullptr) reporter_->Failed(path, window_);
}

void BoardPainter::Drew(const QString& path) {
    if (reporter_ != nullptr) reporter_->Drew(path);
}

bool BoardPainter::DrawPicture(const QString& path, QPoint topLeft) {
    const std::optional<QImage> picture = LoadTransparentBitmap(path);
    if (!picture) {
        Failed(path);
        return false;
    }
    // One painter per picture, so that nothing holds the surface between
    // two pictures.
    Drew(path);
    QPainter painter(&surface_);
    painter.drawImage(topLeft, *picture);
    return true;
}

void BoardPainter::EraseBoardArea() {
    QPainter painter(&surface_);
    const QRect area(QPoint(8, 8), QPoint(surface_.width() - 100 - 1, surface_.height() - 1));
    painter.fillRect(area, buttonFace_);
}

void BoardPainter::DrawGrid(const std::string& gridPicture) {
    DrawPicture(FromStd(gridPicture), QPoint(8, 8));
}

void BoardPainter::DrawToken(char, int row, int column, const std::string& picture) {
    DrawPicture(FromStd(picture), CellTopLeft(row, column));
}

void BoardPainter::DrawTokens(const PositionRecord& board, const std::string& machinePicture,
                              const std::string& playerPicture) {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const char cell = board.cells[CellIndex(row, column)];
            if (cell == kPersonToken) {
                DrawPicture(FromStd(playerPicture), CellTopLeft(row, column));
            } else if (cell == kMachineToken) {
                DrawPicture(FromStd(machinePicture), CellTopLeft(row, column));
            }
        }
    }
}

void BoardPainter::FlashLine(int r1, int c1, int r2, int c2, const std::string& flashPicture) {
    const QString path = FromStd(flashPicture);
    const std::optional<QImage> flash = LoadTransparentBitmap(path);
    if (!flash) {
        Failed(path);
        return;
    }
    Drew(path);
    QPainter painter(&surface_);
    // The second cell gives the direction; the last two continue the line.
    const int dr = r2 - r1;
    const int dc = c2 - c1;
    for (int k = 0; k < 4; ++k) {
        painter.drawImage(CellTopLeft(r1 + k * dr, c1 + k * dc), *flash);
    }
}

}  // namespace tholex

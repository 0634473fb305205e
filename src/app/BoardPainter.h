#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <string>

#include "platform/PictureReports.h"
#include "search/PositionRecord.h"

namespace tholex {

// The top-left corner of the picture of a cell, in client coordinates: the
// cells are 72 pixels apart from (8, 8).
constexpr QPoint CellTopLeft(int row, int column) {
    return {8 + 72 * column, 8 + 72 * row};
}

// The drawing of the table into an off-screen surface of the client area's
// size, which the window shows. Each picture is read from its file at every
// draw, keyed transparent by its lower-left pixel, and drawn at its own size.
// A picture that cannot be loaded draws nothing and goes to the reporter,
// which tells the person as the window of the board.
class BoardPainter {
  public:
    BoardPainter(QSize clientSize, QColor buttonFace);

    const QImage& Surface() const { return surface_; }
    // Null: failures are told to nobody.
    void SetReporter(PictureReporter* reporter, QWidget* window) {
        reporter_ = reporter;
        window_ = window;
    }

    // Fills (8, 8) to (width - 100, height) with the button-face colour.
    void EraseBoardArea();
    void DrawGrid(const std::string& gridPicture);
    // The token's picture at its cell: the player's for '#', the machine's
    // for any other token.
    void DrawToken(char token, int row, int column, const std::string& picture);
    // Every token of the board at its cell, column by column from the left
    // and top to bottom within a column; empty cells draw nothing.
    void DrawTokens(const PositionRecord& board, const std::string& machinePicture,
                    const std::string& playerPicture);
    // The flash over (r1, c1), (r2, c2) and the two cells that continue the
    // line; loaded once, so a failure draws none of the four.
    void FlashLine(int r1, int c1, int r2, int c2, const std::string& flashPicture);

  private:
    bool DrawPicture(const QString& path, QPoint topLeft);
    void Failed(const QString& path);
    void Drew(const QString& path);

    QImage surface_;
    QColor buttonFace_;
    PictureReporter* reporter_ = nullptr;
    QWidget* window_ = nullptr;
};

}  // namespace tholex

#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <string>

#include "learning/PositionRecord.h"

namespace tholex {

// The top-left corner of the picture of a cell, in client coordinates: the
// cells are 72 pixels apart from (8, 8).
constexpr QPoint CellTopLeft(int row, int column) {
    return {8 + 72 * column, 8 + 72 * row};
}

// Decides which failing pictures to report, so that a person is told about a
// broken picture without being buried in message boxes: every repaint draws
// all pictures again, and a message box itself makes the window repaint.
// A path is reported the first time it fails, and again only once the file
// at that path has changed (appeared, vanished, or another size or
// modification time) or after the picture has been drawn successfully.
class PictureFailurePolicy {
  public:
    // True when this failure of path is to be shown now; remembers it.
    bool ShouldReport(const QString& path);
    // The picture was drawn: a later failure is news again.
    void Succeeded(const QString& path);

  private:
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const QString& path);

    std::map<QString, FileStamp> reported_;
};

// The drawing of the table into an off-screen surface of the client area's
// size, which the window shows. Each picture is read from its file at every
// draw, keyed transparent by its lower-left pixel, and drawn at its own size.
// A picture that cannot be loaded draws nothing; when the reporting policy
// says so, its path goes to the report callback.
class BoardPainter {
  public:
    using ReportCallback = std::function<void(const QString& path)>;

    BoardPainter(QSize clientSize, QColor buttonFace);

    const QImage& Surface() const { return surface_; }
    void SetReportCallback(ReportCallback report) { report_ = std::move(report); }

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

    QImage surface_;
    QColor buttonFace_;
    PictureFailurePolicy policy_;
    ReportCallback report_;
};

}  // namespace tholex

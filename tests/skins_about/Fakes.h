#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <string>
#include <vector>

#include "FakeLinkOpener.h"
#include "FakePrompts.h"
#include "game/TableView.h"

namespace tholex::testing {

// Records the drawing calls of the table.
class RecordingTableView final : public TableView {
  public:
    int erased = 0;
    std::vector<std::string> grids;
    std::vector<std::string> tokenPictures;  // every picture a token was drawn with
    std::vector<std::string> flashes;

    void ShowText(TextBox, const std::string&) override {}
    void ColumnsEnabledChanged(bool) override {}
    void CheckBoxChanged(CheckBox, bool) override {}
    void LevelIndexChanged(int) override {}
    void TimerChanged(TimerId, const TimerState&) override {}
    void EraseBoardArea() override { ++erased; }
    void DrawGrid(const std::string& grid) override { grids.push_back(grid); }
    void DrawToken(char, int, int, const std::string& picture) override {
        tokenPictures.push_back(picture);
    }
    void DrawTokens(const PositionRecord&, const std::string& machine,
                    const std::string& player) override {
        tokenPictures.push_back(machine);
        tokenPictures.push_back(player);
    }
    void FlashLine(int, int, int, int, const std::string& flash) override {
        flashes.push_back(flash);
    }
    void ShowDialog(Dialog) override {}
};

// A picture filled with one colour whose lower-left pixel has another.
inline QImage TwoColourPicture(QSize size, QColor fill, QColor lowerLeft) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    image.setPixelColor(0, size.height() - 1, lowerLeft);
    return image;
}

// Saves the picture as a BMP file in the folder; returns the full path.
inline QString SaveBmp(const QTemporaryDir& folder, const QString& name, const QImage& image) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "BMP")) qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

}  // namespace tholex::testing

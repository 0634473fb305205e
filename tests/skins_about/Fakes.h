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

#include "game/TableView.h"
#include "platform/LinkOpener.h"
#include "platform/UserPrompts.h"

namespace tholex::testing {

// Answers the pickers from a queue (an empty answer is a cancel) and records
// what was asked and shown.
class FakePrompts final : public UserPrompts {
  public:
    std::deque<QString> pictureAnswers;
    QStringList pictureFolders;
    QStringList messages;

    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
    Answer Confirm(QWidget*, const QString&) override { return Answer::Cancel; }
    Answer Ask(QWidget*, const QString&) override { return Answer::No; }
    QString OpenFileName(QWidget*, const FileDialogSpec&) override { return {}; }
    QString SaveFileName(QWidget*, const FileDialogSpec&) override { return {}; }
    QString OpenPictureName(QWidget*, const QString& folder) override {
        pictureFolders << folder;
        if (pictureAnswers.empty()) return {};
        QString answer = pictureAnswers.front();
        pictureAnswers.pop_front();
        return answer;
    }
};

class FakeLinkOpener final : public LinkOpener {
  public:
    QStringList opened;
    void Open(const QString& link) override { opened << link; }
};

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

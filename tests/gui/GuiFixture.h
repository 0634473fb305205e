#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "FakePrompts.h"
#include "TempFolder.h"
#include "platform/Bitmap.h"

namespace tholex::testing {

// A fresh folder holding a copy of the generated level folders, made the
// current directory for the test's lifetime.
class PlayFolder : public CurrentTempFolder {
  public:
    PlayFolder() : CurrentTempFolder("gui") {
        std::filesystem::copy(THOLEX_SKINS_DIR, Path() / "skinz",
                              std::filesystem::copy_options::recursive);
    }

    const std::filesystem::path& path() const { return Path(); }
    QString QFile(const std::string& relative) const {
        return QString::fromStdString(File(relative));
    }

    // Replaces a line "key=..." of a level preset.
    void SetPresetValue(const std::string& level, const std::string& key,
                        const std::string& value) {
        const std::string path = File("skinz/" + level + "/tholex.ini");
        std::ifstream in(path);
        std::string line;
        std::string out;
        bool inGlobal = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] == '[') inGlobal = line == "[global]";
            if (inGlobal && line.rfind(key + "=", 0) == 0) line = key + "=" + value;
            out += line + "\n";
        }
        std::ofstream(path, std::ios::trunc) << out;
    }
};

// How many opaque pixels of the picture, laid with its top-left corner at
// the point, differ in the image; only the pixels inside clip are compared
// (controls lie over parts of the board). -1 when nothing was compared.
inline int PictureMismatches(const QImage& image, const QString& picturePath, QPoint at,
                             QRect clip = QRect(0, 0, 1 << 20, 1 << 20)) {
    const std::optional<QImage> picture = LoadTransparentBitmap(picturePath);
    if (!picture) return -1;
    int mismatches = 0;
    int compared = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const QRgb p = picture->pixel(x, y);
            if (qAlpha(p) == 0 || !clip.contains(at.x() + x, at.y() + y)) continue;
            ++compared;
            if ((image.pixel(at.x() + x, at.y() + y) & 0xffffffu) != (p & 0xffffffu)) ++mismatches;
        }
    }
    return compared == 0 ? -1 : mismatches;
}

}  // namespace tholex::testing

// skingen: draws the pictures of every level folder of the game and of its
// high-contrast look, so that every shipped picture is reproducible from this
// source.
//
//   skingen OUTPUT_ROOT PRESET_ROOT
//
// writes OUTPUT_ROOT/skinz/<folder>/{trame,jetonj,jetonr,flash}.bmp for the
// folders of the game's level table (config/Config.h) and for the
// high-contrast look (folder THOLEX_CONTRAST_FOLDER, named by the build), and
// OUTPUT_ROOT/pictures/{grille,machine,joueur,flash}/<folder>.bmp for the
// skins dialog's choosers: relative symbolic links to the same pictures under
// skinz, so that every picture is stored, installed and packaged once. Each
// level folder also gets its preset, copied
// from PRESET_ROOT/<folder>/tholex.ini. Last it writes
// OUTPUT_ROOT/level-folders, the level table's folders one a line: the build
// and the scripts that need the list read it there, so that the table stays
// its one source.
//
// Every picture is a 24-bit BMP whose lower-left pixel holds the key colour,
// which the game draws transparent. Shapes are drawn anti-aliased on a
// transparent layer, then laid on the colour they will be seen against, so
// no fringe of the key colour remains at their edges.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "ContrastLook.h"
#include "LevelLooks.h"
#include "config/Config.h"

#ifndef THOLEX_CONTRAST_FOLDER
#error "the build names the high-contrast look's folder"
#endif

namespace tholex::skingen {
namespace {

// A relative link at path to the picture at target (relative to the link's
// folder), replacing whatever an earlier build left there.
bool Link(const QString& target, const QString& path) {
    std::error_code error;
    const std::filesystem::path link(path.toStdString());
    std::filesystem::create_directories(link.parent_path(), error);
    std::filesystem::remove(link, error);
    std::filesystem::create_symlink(target.toStdString(), link, error);
    if (error) {
        std::fprintf(stderr, "skingen: cannot link %s: %s\n", qPrintable(path),
                     error.message().c_str());
        return false;
    }
    return true;
}

bool Save(const QImage& picture, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !picture.save(path, "BMP")) {
        std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A look goes into its folder under skinz, and each chooser's folder gets a
// link to its picture there, named after the look.
bool SaveLook(const QString& root, const QString& name, const Look& look) {
    bool ok = true;
    const QString folder = root + "/skinz/" + name + "/";
    ok = Save(look.grid, folder + "trame.bmp") && ok;
    ok = Save(look.machine, folder + "jetonj.bmp") && ok;
    ok = Save(look.person, folder + "jetonr.bmp") && ok;
    ok = Save(look.flash, folder + "flash.bmp") && ok;
    const QString pictures = root + "/pictures/";
    const QString shared = "../../skinz/" + name + "/";
    ok = Link(shared + "trame.bmp", pictures + "grille/" + name + ".bmp") && ok;
    ok = Link(shared + "jetonj.bmp", pictures + "machine/" + name + ".bmp") && ok;
    ok = Link(shared + "jetonr.bmp", pictures + "joueur/" + name + ".bmp") && ok;
    ok = Link(shared + "flash.bmp", pictures + "flash/" + name + ".bmp") && ok;
    return ok;
}

// The level's preset goes beside its pictures, as it is in the sources.
bool CopyPreset(const QString& presets, const QString& root, const QString& name) {
    const QString source = presets + "/" + name + "/tholex.ini";
    const QString target = root + "/skinz/" + name + "/tholex.ini";
    QFile::remove(target);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target)) {
        std::fprintf(stderr, "skingen: cannot copy %s to %s\n", qPrintable(source),
                     qPrintable(target));
        return false;
    }
    return true;
}

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace
}  // namespace tholex::skingen

int main(int argc, char** argv) {
    using namespace tholex::skingen;
    if (argc != 3) {
        std::fprintf(stderr, "usage: skingen OUTPUT_ROOT PRESET_ROOT\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString presets = QString::fromLocal8Bit(argv[2]);
    bool ok = true;
    QString folders;
    for (std::size_t i = 0; i < tholex::kLevels.size(); ++i) {
        const std::string_view folder = tholex::kLevels[i].folder;
        const QString name =
            QString::fromLatin1(folder.data(), static_cast<qsizetype>(folder.size()));
        ok = SaveLook(root, name, LevelLook(i)) && ok;
        ok = CopyPreset(presets, root, name) && ok;
        folders += name + '\n';
    }
    ok = SaveLook(root, QStringLiteral(THOLEX_CONTRAST_FOLDER), ContrastLook()) && ok;
    // Written last, once everything else is in place: the build waits for it.
    return ok && WriteText(root + "/level-folders", folders) ? 0 : 1;
}

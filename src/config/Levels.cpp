// The files of a level.

#include "config/Levels.h"

#include "config/Config.h"

namespace tholex {

LevelFiles LevelFilesOf(std::int32_t levelIndex) {
    const std::string folder = CurrentDirectory() + LocalSuffix(LevelFolderSuffix(levelIndex));
    return {folder + "flash.bmp", folder + "trame.bmp", folder + "jetonj.bmp",
            folder + "jetonr.bmp", folder + "tholex.ini"};
}

LevelFiles LevelFilesOf(std::int32_t levelIndex, bool highContrast) {
    LevelFiles files = LevelFilesOf(levelIndex);
    if (!highContrast) return files;
    // The look has a folder of its own beside the levels', with the same
    // four picture names.
    const std::string look =
        CurrentDirectory() + LocalSuffix("\\skinz\\" THOLEX_CONTRAST_FOLDER "\\");
    files.flash = look + "flash.bmp";
    files.grid = look + "trame.bmp";
    files.machineToken = look + "jetonj.bmp";
    files.playerToken = look + "jetonr.bmp";
    return files;
}

}  // namespace tholex

// The files of a level.

#include "config/Levels.h"

#include "config/Config.h"

namespace tholex {

LevelFiles LevelFilesOf(std::int32_t levelIndex) {
    const std::string folder = CurrentDirectory() + LocalSuffix(LevelFolderSuffix(levelIndex));
    return {folder + "flash.bmp", folder + "trame.bmp", folder + "jetonj.bmp",
            folder + "jetonr.bmp", folder + "tholex.ini"};
}

}  // namespace tholex

#include "config/Config.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace tholex {

const std::string& PicturePath(const ConfigState& config, Picture picture) {
    switch (picture) {
        case Picture::MachineToken:
            return config.MachineTokenPicture;
        case Picture::PersonToken:
            return config.PlayerTokenPicture;
        case Picture::Flash:
            return config.FlashPicture;
        case Picture::Grid:
            break;
    }
    return config.GridPicture;
}

std::string& PicturePath(ConfigState& config, Picture picture) {
    return const_cast<std::string&>(PicturePath(std::as_const(config), picture));
}

std::string LevelFolderSuffix(std::int32_t levelIndex) {
    return "\\skinz\\" + std::string(LevelOf(levelIndex).folder) + "\\";
}

std::string LevelPresetSuffix(std::int32_t levelIndex) {
    return LevelFolderSuffix(levelIndex) + "tholex.ini";
}

std::string CurrentDirectory() {
    std::error_code error;
    std::string dir = std::filesystem::current_path(error).string();
    // A current directory that no longer exists gives paths relative to it,
    // which then fail to open like any missing file, rather than paths under
    // the root folder.
    if (error || dir.empty()) return ".";
    // Without a trailing separator, so that the root folder gives "" and its
    // paths "/tholex.ini".
    if (dir.back() == '/') dir.pop_back();
    return dir;
}

std::string LocalSuffix(std::string_view suffix) {
    std::string local(suffix);
    for (char& ch : local) {
        if (ch == '\\') ch = '/';
    }
    return local;
}

std::string FromCurrentDirectory(std::string_view suffix) {
    return CurrentDirectory() + LocalSuffix(suffix);
}

}  // namespace tholex

#include "config/Config.h"

#include <filesystem>
#include <system_error>

namespace tholex {

namespace {

constexpr LevelEntry kLevels[] = {
    {"Beginer", "\\skinz\\debutant\\", "\\skinz\\debutant\\tholex.ini"},
    {"Easy", "\\skinz\\facile\\", "\\skinz\\facile\\tholex.ini"},
    {"Medium", "\\skinz\\moyen\\", "\\skinz\\moyen\\tholex.ini"},
    {"Hard", "\\skinz\\difficile\\", "\\skinz\\difficile\\tholex.ini"},
    {"Expert ", "\\skinz\\expert\\", "\\skinz\\expert\\tholex.ini"},
};

// Any index that selects no item.
constexpr LevelEntry kNormalLevel = {"", "\\skinz\\normal\\", "\\skinz\\normal\\tholex.ini"};

}  // namespace

const LevelEntry& LevelTable(std::int32_t levelIndex) {
    if (levelIndex >= 0 && levelIndex < kLevelCount) return kLevels[levelIndex];
    return kNormalLevel;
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

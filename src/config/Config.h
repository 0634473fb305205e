#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tholex {

// The configuration of the run: the preset file in use, the four pictures,
// the level and the two game options.
struct ConfigState {
    std::string ConfigFile = "tholex.ini";
    std::string MachineTokenPicture = "jetonj.bmp";
    std::string PlayerTokenPicture = "jetonr.bmp";
    std::string FlashPicture = "flash.bmp";
    std::string GridPicture = "trame.bmp";
    std::int32_t LevelIndex = 0;
    std::int32_t WhoStarts = 0;      // set to 2 by start-up
    std::int32_t Temporisation = 0;  // milliseconds; set to 250 by start-up
    std::string StartDir;

    // When set, LoadGlobalConfig takes this level in place of the stored
    // "niveau" (the training tool's --level).
    std::optional<std::int32_t> ForcedLevel;
};

struct LevelEntry {
    std::string_view item;          // item of the level control, empty for none
    std::string_view folderSuffix;  // as stored: "\skinz\debutant\"
    std::string_view presetSuffix;  // as stored: "\skinz\debutant\tholex.ini"
};

// The level of an index: 0..4 the five levels, any other value "normal".
const LevelEntry& LevelTable(std::int32_t levelIndex);

inline constexpr int kLevelCount = 5;

// The level folder names under "skinz", the five levels then "normal".
inline constexpr std::string_view kLevelFolders[] = {"debutant", "facile",  "moyen",
                                                    "difficile", "expert", "normal"};

// The process's current directory, without a trailing separator.
std::string CurrentDirectory();

// A path suffix written with backslashes ("\skinz\moyen\tholex.ini") in the
// local form ("/skinz/moyen/tholex.ini").
std::string LocalSuffix(std::string_view suffix);

// CurrentDirectory() followed by the local form of the suffix.
std::string FromCurrentDirectory(std::string_view suffix);

}  // namespace tholex

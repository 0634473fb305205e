#pragma once

#include <cstdint>
#include <string>

namespace tholex {

// The files a level brings: its folder's own four pictures and its preset.
struct LevelFiles {
    std::string flash;
    std::string grid;
    std::string machineToken;
    std::string playerToken;
    std::string preset;
};

// The files of the level in the current directory. Nothing tests that they
// exist: a missing picture is reported where it is drawn, a missing preset
// reads as empty.
LevelFiles LevelFilesOf(std::int32_t levelIndex);

// The same, with the four pictures of the high-contrast look in place of
// the level's own when highContrast is set; the preset stays the level's.
LevelFiles LevelFilesOf(std::int32_t levelIndex, bool highContrast);

}  // namespace tholex

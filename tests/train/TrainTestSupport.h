#pragma once

// A fresh play folder made current for the length of a test, and small
// writers of what a play folder holds: level presets and experience files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "config/Config.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"

namespace tholex::testing {

class PlayFolder : public CurrentTempFolder {
  public:
    PlayFolder() : CurrentTempFolder("train") {}
};

// A file's content, or an empty text when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    return ReadAll(path).value_or("");
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    WriteAllCreatingFolders(path, text);
}

// The lines of one side's section of a preset.
inline std::string SideSection(char token, const PlayerParameters& p, const std::string& avatar) {
    return std::string("[") + token + "]\nmaxratio=" + std::to_string(p.maxratio) +
           "\nmincoup=" + std::to_string(p.mincoup) +
           "\nimprovisation=" + std::to_string(p.improvisation) +
           "\nfiltrechoix=" + std::to_string(p.filtrechoix) +
           "\nmassacre=" + std::to_string(p.massacre) +
           "\napprentissage=" + std::to_string(p.apprentissage) +
           "\nanti_enemi_lines=" + std::to_string(p.anti_enemi_lines) +
           "\nantiperdant=" + std::to_string(p.antiperdant) +
           "\nauxiliaire=" + std::to_string(p.auxiliaire) + "\navatar=" + avatar + "\n";
}

// The defaults every side starts with.
inline PlayerParameters DefaultParameters() {
    return {3, 9, 2, 7, 1, 1, 0, 0, 0};
}

// skinz/<folder>/tholex.ini of a level, in the current folder.
inline void WriteLevelPreset(int level, const PlayerParameters& machine,
                             const std::string& machineFile, const PlayerParameters& trainer,
                             const std::string& trainerFile) {
    const std::string folder(LevelOf(level).folder);
    WriteFile(std::filesystem::path("skinz") / folder / "tholex.ini",
              "[global]\nautoreset=0\ncas_gagnant=2\ntemps=250\n" +
                  SideSection(kMachineToken, machine, machineFile) +
                  SideSection(kPersonToken, trainer, trainerFile));
}

// The level folders with default presets, as an installed play folder has.
inline void WriteAllLevelPresets() {
    for (int level = 0; level < kLevelCount; ++level)
        WriteLevelPreset(level, DefaultParameters(), "new.npm", DefaultParameters(), "new.npc");
}

// The number of entries of an experience file, as the table loads it.
inline std::int32_t LoadedCount(const std::string& path) {
    LearningPlayer side{};
    InitPlayer(side, kMachineToken, kPersonToken, path);
    LoadExperience(side);
    return ExperienceCount(side);
}

}  // namespace tholex::testing

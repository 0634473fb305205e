#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/CatalogueText.h"

namespace tholex {

// The four pictures of a skin.
enum class Picture : std::uint8_t { MachineToken, PersonToken, Flash, Grid };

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

    // When set, LoadGlobalConfig takes this level in place of the stored
    // "niveau" (the training tool's --level).
    std::optional<std::int32_t> ForcedLevel;

    // The high-contrast look, chosen in the skins dialog: the level change
    // then takes its pictures in place of the level's own. None: never
    // chosen, and the global file gets no key for it.
    std::optional<bool> HighContrast;
};

const std::string& PicturePath(const ConfigState& config, Picture picture);
std::string& PicturePath(ConfigState& config, Picture picture);

// The context of the level captions in the catalogues: the widgets show a
// level's caption in the person's language.
inline constexpr const char* kLevelContext = "Level";

// A level: the caption of its item in the level control and its folder
// under "skinz", which holds its pictures and its preset "tholex.ini".
struct Level {
    std::string_view caption;
    std::string_view folder;
};

// The one table of the levels: the items of the level control, then
// "normal", the level of any index that selects no item. A new level is a
// row before "normal", with its folder under "skinz"; everything that counts
// the levels takes the count from here.
inline constexpr auto kLevels = std::to_array<Level>({
    {CatalogueText("Level", "Beginer"), "debutant"},
    {CatalogueText("Level", "Easy"), "facile"},
    {CatalogueText("Level", "Medium"), "moyen"},
    {CatalogueText("Level", "Hard"), "difficile"},
    {CatalogueText("Level", "Expert "), "expert"},
    {"", "normal"},
});

// The rules of a level table, written over any table that ends with
// "normal", so that a table of another length is checked the same way.

// The number of items of the level control: every row but "normal".
constexpr int LevelCountOf(std::span<const Level> levels) {
    return static_cast<int>(levels.size()) - 1;
}

// Whether an index selects an item of the level control.
constexpr bool IsLevelItem(std::span<const Level> levels, std::int32_t levelIndex) {
    return levelIndex >= 0 && levelIndex < LevelCountOf(levels);
}

// The row of an index: its own for an item, "normal" (the last) otherwise.
constexpr std::size_t LevelRowOf(std::span<const Level> levels, std::int32_t levelIndex) {
    return static_cast<std::size_t>(IsLevelItem(levels, levelIndex) ? levelIndex
                                                                    : LevelCountOf(levels));
}

// The item the level control selects when asked for an index: above the
// last item the last one, below -1 none (-1).
constexpr int LevelItemFor(std::span<const Level> levels, int requested) {
    return requested > LevelCountOf(levels) - 1 ? LevelCountOf(levels) - 1
                                                : (requested < -1 ? -1 : requested);
}

inline constexpr int kLevelCount = LevelCountOf(kLevels);
static_assert(kLevels.back().folder == "normal", "the last row is the level of no item");

// The level of an index: one of the items, any other value "normal".
constexpr const Level& LevelOf(std::int32_t levelIndex) {
    return kLevels[LevelRowOf(kLevels, levelIndex)];
}

// The level's folder and preset as stored: "\skinz\debutant\" and
// "\skinz\debutant\tholex.ini".
std::string LevelFolderSuffix(std::int32_t levelIndex);
std::string LevelPresetSuffix(std::int32_t levelIndex);

// The process's current directory, without a trailing separator.
std::string CurrentDirectory();

// A path suffix written with backslashes ("\skinz\moyen\tholex.ini") in the
// local form ("/skinz/moyen/tholex.ini").
std::string LocalSuffix(std::string_view suffix);

// CurrentDirectory() followed by the local form of the suffix.
std::string FromCurrentDirectory(std::string_view suffix);

}  // namespace tholex

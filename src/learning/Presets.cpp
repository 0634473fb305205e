#include "learning/Presets.h"

#include <string>

#include "learning/SideOptions.h"
#include "platform/IniFile.h"
#include "platform/IniKeys.h"

namespace tholex {

namespace {

// The experience file's key, between the options written before it and
// those written after it.
constexpr IniKey<LearningPlayer> kAvatarKey{.key = "avatar", .text = &LearningPlayer::avatar};

std::string SectionOf(const LearningPlayer& side) {
    return std::string(1, side.own_token);
}

constexpr std::uint32_t BitOf(std::size_t option) {
    return std::uint32_t{1} << option;
}

void WriteOptions(const LearningPlayer& side, IniBatch& ini, const std::string& section,
                  bool afterAvatar) {
    for (std::size_t i = 0; i < kSideOptionCount; ++i) {
        const SideOption& option = kSideOptions[i];
        if (option.writtenAfterAvatar != afterAvatar) continue;
        WriteKey(ini, section, option.key, side.parameters, (side.presetKeysRead & BitOf(i)) != 0);
    }
}

}  // namespace

void ReadPreset(LearningPlayer& side, const std::string& path) {
    const IniFile ini(path);
    const std::string section = SectionOf(side);
    side.presetKeysRead = 0;
    for (std::size_t i = 0; i < kSideOptionCount; ++i) {
        if (ReadKey(ini, section, kSideOptions[i].key, side.parameters)) {
            side.presetKeysRead |= BitOf(i);
        }
    }
    ReadKey(ini, section, kAvatarKey, side);
}

void WritePreset(const LearningPlayer& side, const std::string& path) {
    IniBatch batch(path);
    WritePreset(side, batch);
    batch.Commit();
}

void WritePreset(const LearningPlayer& side, IniBatch& ini) {
    const std::string section = SectionOf(side);
    WriteOptions(side, ini, section, false);
    WriteKey(ini, section, kAvatarKey, side);
    WriteOptions(side, ini, section, true);
}

}  // namespace tholex

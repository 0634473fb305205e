// Seeded training runs with and without the look-ahead key: without it every
// file comes out as the table made it before sides could look ahead; with it
// the same folder and seed still give the same games.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Commands.h"
#include "TrainTestSupport.h"

namespace tholex::train {
namespace {

using testing::PlayFolder;
using testing::ReadFile;
using testing::WriteFile;

// Presets of our own, one per level, from a plain side to one with every
// tactic, and none with the look-ahead key.
const char* const kPresets[] = {
    "[global]\nautoreset=0\ncas_gagnant=2\ntemps=250\n[O]\nmaxratio=3\nmincoup=9\n"
    "improvisation=9\nfiltrechoix=7\nmassacre=0\napprentissage=1\nanti_enemi_lines=0\n"
    "antiperdant=0\nauxiliaire=0\navatar=new.npm\n",
    "[global]\ncas_gagnant=3\n[O]\nimprovisation=4\nmassacre=1\navatar=new.npm\n",
    "[global]\ncas_gagnant=2\n[O]\nimprovisation=2\nfiltrechoix=3\nmassacre=1\n"
    "anti_enemi_lines=1\navatar=new.npm\n[#]\nanti_enemi_lines=1\n",
    "[global]\ncas_gagnant=4\n[O]\nimprovisation=1\nfiltrechoix=1\nmassacre=1\n"
    "anti_enemi_lines=1\nantiperdant=1\nauxiliaire=0\navatar=new.npm\n",
    "[global]\nautoreset=0\ncas_gagnant=2\ntemps=250\n[O]\nmaxratio=3\nmincoup=9\n"
    "improvisation=0\nfiltrechoix=1\nmassacre=1\napprentissage=1\nanti_enemi_lines=1\n"
    "antiperdant=1\nauxiliaire=1\navatar=new.npm\n[#]\nmaxratio=3\nmincoup=9\n"
    "improvisation=2\nfiltrechoix=7\nmassacre=1\napprentissage=1\nanti_enemi_lines=1\n"
    "antiperdant=0\nauxiliaire=0\navatar=new.npc\n",
};
// The golden runs play these levels; a level added after them plays in none.
static_assert(std::size(kPresets) <= kLevelCount, "a preset for a level of the table");

// The level's folder under "skinz".
std::string FolderOf(int level) {
    return std::string(kLevels[static_cast<std::size_t>(level)].folder);
}

void WritePresets(const std::string& machineExtra) {
    for (int level = 0; level < static_cast<int>(std::size(kPresets)); ++level) {
        std::string text = kPresets[level];
        if (!machineExtra.empty()) text.insert(text.find("[O]\n") + 4, machineExtra);
        WriteFile("skinz/" + FolderOf(level) + "/tholex.ini", text);
    }
}

// FNV-1a, 64 bits: a fixed digest of a file's bytes, with the play folder's
// own path (which the configuration stores) taken out.
std::string Digest(std::string bytes, const std::string& folder) {
    for (std::size_t at; (at = bytes.find(folder)) != std::string::npos;)
        bytes.replace(at, folder.size(), "@");
    std::uint64_t h = 0xcbf29ce484222325u;
    for (const unsigned char b : bytes) {
        h ^= b;
        h *= 0x100000001b3u;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

int Train(const std::vector<std::string_view>& args) {
    std::ostringstream out, err;
    Console console{out, err, false, nullptr};
    const int code = RunCommandLine("tholex-train", args, console);
    EXPECT_EQ(code, kExitOk) << err.str();
    return code;
}

struct GoldenCase {
    const char* level;
    const char* seed;
    // Digests of new.npm, new.npc, tholex.ini and the level's preset after
    // the run, as the table gave them before a side could look ahead.
    const char* machine;
    const char* trainer;
    const char* config;
    const char* preset;
};

class GoldenRunTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRunTest, PresetsWithoutTheKeyGiveTheSameFilesAsBefore) {
    const GoldenCase& c = GetParam();
    PlayFolder folder;
    WritePresets("");
    Train({"--games", "600", "--seed", c.seed, "--level", c.level});
    const std::string root = folder.Path().string();
    const int level = std::stoi(c.level);
    EXPECT_EQ(Digest(ReadFile("new.npm"), root), c.machine);
    EXPECT_EQ(Digest(ReadFile("new.npc"), root), c.trainer);
    EXPECT_EQ(Digest(ReadFile("tholex.ini"), root), c.config);
    const std::string preset = ReadFile("skinz/" + FolderOf(level) + "/tholex.ini");
    EXPECT_EQ(Digest(preset, root), c.preset);
    EXPECT_EQ(preset.find("profondeur"), std::string::npos);
    EXPECT_EQ(ReadFile("tholex.ini").find("profondeur"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GoldenRunTest,
    ::testing::Values(GoldenCase{"0", "5", "e456ad41d81bec3c", "7d79b20995a5e748",
                                 "a163dfc5972af26c", "7521102c4226d924"},
                      GoldenCase{"2", "6", "fe5ed85e21e46c14", "07a7723dbaffaa60",
                                 "aed827b0a665fdf5", "097131fe554d34b8"},
                      GoldenCase{"3", "7", "161ac14915b53c06", "2b5a88c20db255ba",
                                 "514fef7f2cb791e3", "7d120e7c71044e29"},
                      GoldenCase{"4", "8", "64293d9cb777a78f", "927f93f7842bc329",
                                 "59dc0a92ab433f99", "35e847bceff5db16"}),
    [](const auto& info) { return std::string("level") + info.param.level; });

// With the key, a run is as repeatable as without it, and another seed
// plays other games.
TEST(LookAheadRunTest, SameFolderAndSeedGiveTheSameGamesWithTheKey) {
    auto run = [](std::string_view seed) {
        PlayFolder folder;
        WritePresets("profondeur=3\n");
        Train({"--games", "40", "--seed", seed, "--level", "4"});
        return ReadFile("new.npm") + ReadFile("new.npc");
    };
    const std::string first = run("21");
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == run("21")) << "experience files differ";
    EXPECT_FALSE(first == run("22")) << "another seed plays other games";
}

// The key changes the play: the same seed with a look-ahead gives other games.
TEST(LookAheadRunTest, TheKeyChangesTheGames) {
    auto run = [](const std::string& extra) {
        PlayFolder folder;
        WritePresets(extra);
        Train({"--games", "40", "--seed", "21", "--level", "4"});
        return ReadFile("new.npm");
    };
    EXPECT_FALSE(run("") == run("profondeur=3\n"));
    EXPECT_TRUE(run("") == run("profondeur=0\n")) << "0 plays as without the key";
}

}  // namespace
}  // namespace tholex::train

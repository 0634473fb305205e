// How long the quit's save of the configuration takes when a side's preset
// holds a 50 MB line: key by key (each write reads, rewrites and syncs the
// whole file) against one batch per file. Prints figures; not a test.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "learning/LearningPlayer.h"
#include "learning/Presets.h"
#include "platform/IniFile.h"

namespace {

using namespace tholex;
namespace fs = std::filesystem;

struct Save {
    std::string global;
    std::string preset;
    LearningPlayer machine{};
    LearningPlayer trainer{};
};

constexpr const char* kGlobalKeys[][2] = {
    {"autoreset", "1"},           {"cas_gagnant", "2"},       {"temps", "250"},
    {"flash", "/p/flash.bmp"},    {"grille", "/p/trame.bmp"}, {"jeton_ordinateur", "/p/j.bmp"},
    {"jeton_joueur", "/p/r.bmp"},
};

// The integer keys of a preset, in the order the preset save writes them.
void SidePairs(const LearningPlayer& side, auto&& write) {
    const std::string s(1, side.own_token);
    write(s, "maxratio", std::to_string(side.parameters.maxratio));
    write(s, "mincoup", std::to_string(side.parameters.mincoup));
    write(s, "improvisation", std::to_string(side.parameters.improvisation));
    write(s, "filtrechoix", std::to_string(side.parameters.filtrechoix));
    write(s, "massacre", std::to_string(side.parameters.massacre));
    write(s, "apprentissage", std::to_string(side.parameters.apprentissage));
    write(s, "antiperdant", std::to_string(side.parameters.antiperdant));
    write(s, "auxiliaire", std::to_string(side.parameters.auxiliaire));
    write(s, "avatar", side.avatar);
    write(s, "anti_enemi_lines", std::to_string(side.parameters.anti_enemi_lines));
}

void KeyByKey(const Save& save) {
    IniFile global(save.global);
    global.WriteString("global", "fichier_config", save.preset);
    global.WriteInteger("global", "niveau", 0);
    IniFile preset(save.preset);
    for (const auto& kv : kGlobalKeys) preset.WriteString("global", kv[0], kv[1]);
    auto write = [&](const std::string& s, const char* k, const std::string& v) {
        IniFile(save.preset).WriteString(s, k, v);
    };
    SidePairs(save.machine, write);
    SidePairs(save.trainer, write);
}

void Batched(const Save& save) {
    IniBatch global(save.global);
    global.WriteString("global", "fichier_config", save.preset);
    global.WriteInteger("global", "niveau", 0);
    global.Commit();
    IniBatch preset(save.preset);
    for (const auto& kv : kGlobalKeys) preset.WriteString("global", kv[0], kv[1]);
    WritePreset(save.machine, preset);
    WritePreset(save.trainer, preset);
    preset.Commit();
}

double Seconds(auto&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    const tholex::testing::TempFolder work("ini-bench");
    const fs::path& folder = work.Path();
    Save save;
    save.global = (folder / "tholex.ini").string();
    save.preset = (folder / "preset.ini").string();
    save.machine.own_token = 'O';
    save.machine.avatar = "new.npm";
    save.trainer.own_token = '#';
    save.trainer.avatar = "new.npc";
    const std::string bigLine = "notes=" + std::string(50u << 20, 'x');
    auto reset = [&] {
        std::ofstream(save.global, std::ios::trunc) << "[global]\nniveau=0\n";
        std::ofstream(save.preset, std::ios::trunc) << "[global]\ntemps=250\n[O]\n"
                                                    << bigLine << "\nmaxratio=3\n[#]\nmaxratio=3\n";
    };
    std::printf("save of the configuration and both presets, a 50 MB line in the preset\n");
    for (int round = 0; round < 3; ++round) {
        reset();
        const double before = Seconds([&] { KeyByKey(save); });
        const std::string keyByKey = [&] {
            std::ifstream in(save.preset, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        reset();
        const double after = Seconds([&] { Batched(save); });
        std::ifstream in(save.preset, std::ios::binary);
        const bool same = std::string(std::istreambuf_iterator<char>(in), {}) == keyByKey;
        std::printf("  key by key %.3f s, one batch per file %.3f s, same bytes: %s\n", before,
                    after, same ? "yes" : "NO");
    }
    return 0;
}

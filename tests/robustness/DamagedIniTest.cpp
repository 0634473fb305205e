// Damaged and unusual .ini files under the presets: what can be read is read,
// a write keeps every line it does not change, and nothing else happens.

#include <climits>

#include "Fixtures.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "platform/IniFile.h"

namespace tholex::robustness {

using namespace tholex::testing;
namespace {

struct DamagedIni {
    const char* name;
    std::string content;
    // What the machine's section must give (the defaults where nothing of
    // use is stored).
    PlayerParameters machine;
    std::string avatar;
    std::string kept;  // text of the file that any write must keep
};

PlayerParameters Defaults() {
    return {3, 9, 2, 7, 1, 1, 0, 0, 0};
}

PlayerParameters With(PlayerParameters p, std::int32_t PlayerParameters::*field,
                      std::int32_t value) {
    p.*field = value;
    return p;
}

std::vector<DamagedIni> Cases() {
    const std::string megabyteLine = "junk=" + std::string(1 << 20, 'x');
    const std::string garbage = RandomBytes(4096, 11);
    const std::string bigValue(10 << 20, 'v');
    return {
        {"a line of a megabyte", "[O]\n" + megabyteLine + "\nmaxratio=5\n",
         With(Defaults(), &PlayerParameters::maxratio, 5), "new.npm", megabyteLine},
        {"lines without an equals sign",
         "[O]\nmaxratio\nmincoup 4\n=\n==\nfiltrechoix=3\n[keep]\nno equals here\n",
         With(Defaults(), &PlayerParameters::filtrechoix, 3), "new.npm", "no equals here"},
        {"binary garbage", garbage + "\n[O]\nmaxratio=6\n",
         With(Defaults(), &PlayerParameters::maxratio, 6), "new.npm",
         garbage.substr(0, garbage.find_first_of("\r\n"))},
        {"CRLF line ends", "[O]\r\nmaxratio=7\r\navatar=x.npm\r\n[keep]\r\nthis=that\r\n",
         With(Defaults(), &PlayerParameters::maxratio, 7), "x.npm", "this=that"},
        {"a value of ten megabytes", "[O]\navatar=" + bigValue + "\nmincoup=4\n",
         With(Defaults(), &PlayerParameters::mincoup, 4), bigValue, ""},
        {"values that are no numbers",
         "[O]\nmaxratio=abc\nmincoup=\nimprovisation=99999999999\nfiltrechoix=-2147483648\n"
         "massacre= 0 \n",
         With(With(Defaults(), &PlayerParameters::filtrechoix, INT32_MIN),
              &PlayerParameters::massacre, 0),
         "new.npm", ""},
        {"sections without a closing bracket", "[O\nmaxratio=1\n[#\n", Defaults(), "new.npm", "[O"},
        {"nothing but brackets", "[\n]\n[]\n[[]]\n", Defaults(), "new.npm", "[[]]"},
    };
}

class DamagedIniTest : public FolderTest {};

TEST_F(DamagedIniTest, ReadsWhatItCanAndAWriteKeepsTheRest) {
    const std::string path = folder_.File("tholex.ini");
    for (const DamagedIni& c : Cases()) {
        SCOPED_TRACE(c.name);
        WriteAll(path, c.content);
        LearningPlayer machine{};
        InitPlayer(machine, kMachineToken, kPersonToken, "new.npm");
        ReadPreset(machine, path);
        EXPECT_EQ(GetParameters(machine), c.machine);
        EXPECT_EQ(machine.avatar, c.avatar);

        // Both sides' sections written into the damaged file read back, and
        // the lines the write does not concern are still there.
        LearningPlayer trainer{};
        InitPlayer(trainer, kPersonToken, kMachineToken, std::string(3000, 't') + ".npc");
        trainer.parameters.maxratio = INT32_MAX;
        WritePreset(machine, path);
        WritePreset(trainer, path);
        LearningPlayer machineAgain{};
        LearningPlayer trainerAgain{};
        InitPlayer(machineAgain, kMachineToken, kPersonToken, "other.npm");
        InitPlayer(trainerAgain, kPersonToken, kMachineToken, "other.npc");
        ReadPreset(machineAgain, path);
        ReadPreset(trainerAgain, path);
        EXPECT_EQ(GetParameters(machineAgain), GetParameters(machine));
        EXPECT_EQ(machineAgain.avatar, machine.avatar);
        EXPECT_EQ(GetParameters(trainerAgain), GetParameters(trainer));
        EXPECT_EQ(trainerAgain.avatar, trainer.avatar);
        const std::string after = ReadAll(path).value_or("");
        EXPECT_NE(after.find(c.kept), std::string::npos) << "a line of the file was lost";
    }
}

TEST_F(DamagedIniTest, DuplicateSectionsAndKeysGiveOneOfTheirValues) {
    const std::string path = folder_.File("tholex.ini");
    WriteAll(path, "[O]\nmaxratio=1\nmaxratio=2\n[#]\nmincoup=4\n[o]\nmaxratio=3\nmincoup=8\n");
    LearningPlayer machine{};
    InitPlayer(machine, kMachineToken, kPersonToken, "new.npm");
    ReadPreset(machine, path);
    EXPECT_TRUE(machine.parameters.maxratio >= 1 && machine.parameters.maxratio <= 3)
        << machine.parameters.maxratio;
    EXPECT_TRUE(machine.parameters.mincoup == 9 || machine.parameters.mincoup == 8)
        << machine.parameters.mincoup;

    // A write changes the value that is read, and only that.
    IniFile(path).WriteInteger("O", "maxratio", 12);
    EXPECT_EQ(IniFile(path).ReadInteger("O", "maxratio", 0), 12);
    EXPECT_EQ(IniFile(path).ReadInteger("#", "mincoup", 0), 4);
}

// Paths of thousands of characters: nothing can be opened there, reads give
// the defaults and writes report their failure.
TEST_F(DamagedIniTest, PathsOfThousandsOfCharacters) {
    const std::string longName = folder_.File(std::string(5000, 'p') + ".ini");
    const std::string deepPath =
        folder_.File(std::string(3000, 'd') + "/" + std::string(3000, 'e'));
    for (const std::string& path : {longName, deepPath}) {
        SCOPED_TRACE(path.size());
        const IniFile ini(path);
        EXPECT_EQ(ini.ReadString("O", "avatar", "default"), "default");
        EXPECT_EQ(ini.ReadInteger("O", "maxratio", 42), 42);
        EXPECT_THROW(IniFile(path).WriteString("O", "avatar", "x"), IniWriteError);

        LearningPlayer side{};
        InitPlayer(side, kMachineToken, kPersonToken, path);
        ReadPreset(side, path);
        EXPECT_EQ(GetParameters(side), Defaults());
        EXPECT_THROW(WritePreset(side, path), IniWriteError);
        SaveExperience(side, path);  // skipped in silence
        side.experience.Assign(DistinctEntries(2));
        LoadExperience(side);
        EXPECT_TRUE(SameEntries(side.experience.Entries(), DistinctEntries(2)));
    }
    EXPECT_TRUE(folder_.Names().empty());
}

// A file too large to be a preset of ours is not read, and a write does not
// replace it, so nothing of it is lost.
TEST_F(DamagedIniTest, AnOversizedFileIsLeftAlone) {
    const std::string path = folder_.File("tholex.ini");
    const std::string content = "[O]\nmaxratio=5\n" + std::string(80 << 20, ';') + "\n";
    WriteAll(path, content);
    LearningPlayer side{};
    InitPlayer(side, kMachineToken, kPersonToken, "new.npm");
    ReadPreset(side, path);
    EXPECT_EQ(GetParameters(side), Defaults());
    EXPECT_THROW(WritePreset(side, path), IniWriteError);
    EXPECT_EQ(ReadAll(path), content);
}

// Writing a value of ten megabytes and reading it back.
TEST_F(DamagedIniTest, ATenMegabyteValueRoundTrips) {
    const std::string path = folder_.File("big.ini");
    const std::string value = RandomBytes(10 << 20, 5);
    std::string printable = value;
    for (char& ch : printable) ch = static_cast<char>('!' + static_cast<unsigned char>(ch) % 90);
    IniFile(path).WriteString("global", "flash", printable);
    IniFile(path).WriteInteger("global", "temps", 400);
    EXPECT_EQ(IniFile(path).ReadString("global", "flash", ""), printable);
    EXPECT_EQ(IniFile(path).ReadInteger("global", "temps", 0), 400);
}

}  // namespace
}  // namespace tholex::robustness

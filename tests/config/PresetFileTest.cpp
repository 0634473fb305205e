#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"
#include "config/Config.h"
#include "config/GlobalConfig.h"
#include "learning/LearningPlayer.h"
#include "learning/Presets.h"

namespace tholex {
namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The two sides and the configuration as start-up makes them.
struct Table {
    ConfigState config;
    LearningPlayer machine{};
    LearningPlayer trainer{};
    Table() {
        config.WhoStarts = 2;
        config.Temporisation = 250;
        InitPlayer(trainer, kPersonToken, kMachineToken, "new.npc");
        InitPlayer(machine, kMachineToken, kPersonToken, "new.npm");
    }
};

// The bytes of a whole preset, key by key in the order a save has always
// written them, for a file that did not exist and for a shipped one.
class PresetFileTest : public ::testing::Test {
  protected:
    testing::TempFolder dir{"presetfile"};
    std::string path = dir.File("tholex.ini");
};

TEST_F(PresetFileTest, ANewFileHoldsEveryKeyInTheSavesOrder) {
    Table table;
    table.machine.parameters.anti_enemi_lines = 1;
    WritePresetFile(path, table.config, true, table.machine, table.trainer);
    EXPECT_EQ(Read(path),
              "[global]\nautoreset=1\ncas_gagnant=2\ntemps=250\nflash=flash.bmp\n"
              "grille=trame.bmp\njeton_ordinateur=jetonj.bmp\njeton_joueur=jetonr.bmp\n"
              "[O]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
              "apprentissage=1\nantiperdant=0\nauxiliaire=0\navatar=new.npm\n"
              "anti_enemi_lines=1\n"
              "[#]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
              "apprentissage=1\nantiperdant=0\nauxiliaire=0\navatar=new.npc\n"
              "anti_enemi_lines=0\n");
}

TEST_F(PresetFileTest, ANewFileTakesALookAheadOnceItIsSet) {
    Table table;
    table.trainer.parameters.profondeur = 3;
    WritePresetFile(path, table.config, false, table.machine, table.trainer);
    EXPECT_EQ(Read(path),
              "[global]\nautoreset=0\ncas_gagnant=2\ntemps=250\nflash=flash.bmp\n"
              "grille=trame.bmp\njeton_ordinateur=jetonj.bmp\njeton_joueur=jetonr.bmp\n"
              "[O]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
              "apprentissage=1\nantiperdant=0\nauxiliaire=0\navatar=new.npm\n"
              "anti_enemi_lines=0\n"
              "[#]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
              "apprentissage=1\nantiperdant=0\nauxiliaire=0\navatar=new.npc\n"
              "anti_enemi_lines=0\nprofondeur=3\n");
}

// A shipped preset, comments and its own key order included: every value
// is replaced where it stands, the look-ahead stays where it was read and
// stays out of the section that had none.
TEST_F(PresetFileTest, AnExistingFileKeepsItsLinesAndTakesTheNewValues) {
    const std::string shipped =
        "; Medium: the machine also stops the player's lines.\n"
        "[global]\nautoreset=0\ncas_gagnant=2\ntemps=250\n\n"
        "[O]\nmaxratio=3\nmincoup=9\nimprovisation=3\nfiltrechoix=3\nmassacre=1\n"
        "apprentissage=1\nanti_enemi_lines=1\nantiperdant=0\nauxiliaire=0\navatar=new.npm\n"
        "profondeur=1\n\n"
        "[#]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
        "apprentissage=1\nanti_enemi_lines=1\nantiperdant=0\nauxiliaire=0\navatar=new.npc\n";
    Write(path, shipped);
    Table table;
    ReadPreset(table.machine, path);
    ReadPreset(table.trainer, path);
    EXPECT_EQ(table.machine.parameters.profondeur, 1);
    table.config.Temporisation = 400;
    table.config.FlashPicture = "skinz/moyen/flash.bmp";
    table.machine.parameters.mincoup = 4;
    table.machine.parameters.profondeur = 0;
    table.trainer.parameters.anti_enemi_lines = 0;
    table.trainer.avatar = "coach.npc";
    WritePresetFile(path, table.config, true, table.machine, table.trainer);
    EXPECT_EQ(Read(path),
              "; Medium: the machine also stops the player's lines.\n"
              "[global]\nautoreset=1\ncas_gagnant=2\ntemps=400\n"
              "flash=skinz/moyen/flash.bmp\ngrille=trame.bmp\njeton_ordinateur=jetonj.bmp\n"
              "jeton_joueur=jetonr.bmp\n\n"
              "[O]\nmaxratio=3\nmincoup=4\nimprovisation=3\nfiltrechoix=3\nmassacre=1\n"
              "apprentissage=1\nanti_enemi_lines=1\nantiperdant=0\nauxiliaire=0\n"
              "avatar=new.npm\nprofondeur=0\n\n"
              "[#]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
              "apprentissage=1\nanti_enemi_lines=0\nantiperdant=0\nauxiliaire=0\n"
              "avatar=coach.npc\n");
}

}  // namespace
}  // namespace tholex

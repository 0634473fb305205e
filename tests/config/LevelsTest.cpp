#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "GameTestPeer.h"
#include "TableTestSupport.h"
#include "config/Config.h"
#include "config/PersonStatistics.h"
#include "game/Game.h"

namespace tholex {
namespace {

using testing::RecordingView;

struct LevelRow {
    const char* name;
    std::int32_t index;
    const char* item;
    const char* folder;
};

class LevelTableRows : public ::testing::TestWithParam<LevelRow> {};

TEST_P(LevelTableRows, NameTheItemAndTheFolderOfTheLevel) {
    const LevelRow& row = GetParam();
    EXPECT_EQ(LevelOf(row.index).caption, row.item);
    EXPECT_EQ(LevelOf(row.index).folder, row.folder);
    EXPECT_EQ(LevelFolderSuffix(row.index), std::string("\\skinz\\") + row.folder + "\\");
    EXPECT_EQ(LevelPresetSuffix(row.index), std::string("\\skinz\\") + row.folder + "\\tholex.ini");
}

INSTANTIATE_TEST_SUITE_P(Indices, LevelTableRows,
                         ::testing::Values(LevelRow{"Beginner", 0, "Beginer", "debutant"},
                                           LevelRow{"Easy", 1, "Easy", "facile"},
                                           LevelRow{"Medium", 2, "Medium", "moyen"},
                                           LevelRow{"Hard", 3, "Hard", "difficile"},
                                           LevelRow{"Expert", 4, "Expert ", "expert"},
                                           LevelRow{"PastTheLastItem", kLevelCount, "", "normal"},
                                           LevelRow{"MinusOne", -1, "", "normal"},
                                           LevelRow{"Lowest", -2147483647 - 1, "", "normal"}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                             return std::string(info.param.name);
                         });

// A table with a sixth level before "normal": every rule that counts the
// levels follows the table's length rather than a number of its own.
constexpr auto kSixLevels = std::to_array<Level>({
    kLevels[0],
    kLevels[1],
    kLevels[2],
    kLevels[3],
    kLevels[4],
    {"Master", "maitre"},
    kLevels.back(),
});

TEST(LevelTableOfSix, EveryCountFollowsTheTable) {
    EXPECT_EQ(LevelCountOf(kSixLevels), 6);
    // The level box makes one item per level and shows the sixth checked.
    EXPECT_TRUE(IsLevelItem(kSixLevels, 5));
    EXPECT_FALSE(IsLevelItem(kSixLevels, 6));
    EXPECT_FALSE(IsLevelItem(kSixLevels, -1));
    EXPECT_EQ(kSixLevels[LevelRowOf(kSixLevels, 5)].folder, "maitre");
    EXPECT_EQ(kSixLevels[LevelRowOf(kSixLevels, 6)].folder, "normal");
    // The level control's clamp: above the last item the sixth.
    EXPECT_EQ(LevelItemFor(kSixLevels, 5), 5);
    EXPECT_EQ(LevelItemFor(kSixLevels, 9), 5);
    EXPECT_EQ(LevelItemFor(kSixLevels, -4), -1);
    // The statistics keep the new level's results under its own folder.
    const std::vector<std::string> keys = StatisticsKeysOf(kSixLevels);
    ASSERT_EQ(keys.size(), 4 * kSixLevels.size());
    EXPECT_EQ(keys[20], "maitre_gagnees");
    EXPECT_EQ(keys[21], "maitre_nulles");
    EXPECT_EQ(keys[22], "maitre_perdues");
    EXPECT_EQ(keys[23], "maitre_abandonnees");
    EXPECT_EQ(keys.back(), "normal_abandonnees");
}

TEST(LevelTable, TheProgramsCountsAreTheTables) {
    EXPECT_EQ(kLevelCount, LevelCountOf(kLevels));
    EXPECT_EQ(LevelItemFor(kLevels, 99), kLevelCount - 1);
    EXPECT_EQ(StatisticsSlot(kLevelCount), kLevels.size() - 1);
    EXPECT_EQ(StatisticsKeysOf(kLevels).front(), "debutant_gagnees");
}

TEST(Paths, SuffixesTakeTheLocalSeparator) {
    EXPECT_EQ(LocalSuffix("\\skinz\\moyen\\tholex.ini"), "/skinz/moyen/tholex.ini");
    EXPECT_EQ(LocalSuffix("\\tholex.ini"), "/tholex.ini");
    EXPECT_EQ(LocalSuffix(""), "");
}

class PathsTest : public testing::TempFolderTest {};

TEST_F(PathsTest, AreBuiltFromTheCurrentDirectoryAtTheTimeOfTheCall) {
    EXPECT_EQ(CurrentDirectory(), Folder().string());
    EXPECT_EQ(FromCurrentDirectory("\\tholex.ini"), Path("tholex.ini"));
    std::filesystem::create_directory(Folder() / "sub");
    std::filesystem::current_path(Folder() / "sub");
    EXPECT_EQ(FromCurrentDirectory("\\skinz\\expert\\"), Path("sub/skinz/expert/"));
}

TEST_F(PathsTest, RootFolderGivesNoDoubleSeparator) {
    std::filesystem::current_path("/");
    EXPECT_EQ(FromCurrentDirectory("\\tholex.ini"), "/tholex.ini");
}

// --- The level control ---

struct SelectCase {
    const char* name;
    int requested;
    int selected;
    bool levelChanges;
};

void PrintTo(const SelectCase& tc, std::ostream* os) {
    *os << tc.name;
}

class LevelControl : public testing::TempFolderTest,
                     public ::testing::WithParamInterface<SelectCase> {};

TEST_P(LevelControl, BoundsTheIndexAndRunsTheLevelChangeOnlyForARealItem) {
    const SelectCase& tc = GetParam();
    RecordingView view;
    Game game(&view);
    testing::PrepareTable(game);
    std::filesystem::create_directory(Folder() / "sub");
    std::filesystem::current_path(Folder() / "sub");

    game.SelectLevelItem(tc.requested);
    EXPECT_EQ(game.Controls().SelectedLevelItem(), tc.selected);
    EXPECT_EQ(view.Count("level"), tc.selected != 0 ? 1 : 0);
    EXPECT_EQ(view.Count("erase"), tc.levelChanges ? 1 : 0);
    if (tc.levelChanges) {
        const std::string folder =
            Path("sub/skinz/") + std::string(LevelOf(tc.selected).folder) + "/";
        EXPECT_EQ(game.Config().LevelIndex, tc.selected);
        EXPECT_EQ(game.Config().FlashPicture, folder + "flash.bmp");
        EXPECT_EQ(game.Config().GridPicture, folder + "trame.bmp");
        EXPECT_EQ(game.Config().MachineTokenPicture, folder + "jetonj.bmp");
        EXPECT_EQ(game.Config().PlayerTokenPicture, folder + "jetonr.bmp");
        EXPECT_EQ(game.Config().ConfigFile, folder + "tholex.ini");
        EXPECT_EQ(view.Count("grid " + folder + "trame.bmp"), 1)
            << "the new game is drawn with the level's pictures";
    } else {
        EXPECT_EQ(game.Config().LevelIndex, 0);
        EXPECT_EQ(game.Config().FlashPicture, "flash.bmp");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, LevelControl,
    ::testing::Values(SelectCase{"SameItem", 0, 0, false}, SelectCase{"Hard", 3, 3, true},
                      SelectCase{"AboveTheLastIsTheLast", kLevelCount + 2, kLevelCount - 1, true},
                      SelectCase{"MinusOneClears", -1, -1, false},
                      SelectCase{"BelowMinusOneClears", -5, -1, false}),
    [](const ::testing::TestParamInfo<SelectCase>& info) { return std::string(info.param.name); });

class LevelChange : public testing::TempFolderTest {};

TEST_F(LevelChange, ReplacesSkinPicturesAndReadsBothPresetsButNoOptions) {
    WriteText(Folder() / "skinz/moyen/tholex.ini",
              "[global]\ntemps=999\nflash=/elsewhere/f.bmp\n"
              "[O]\nmaxratio=6\navatar=m.npm\n[#]\nmincoup=4\n");
    Game game;
    testing::PrepareTable(game);
    game.SetPicture(Picture::Flash, "/chosen/in/skins/dialog.bmp");
    game.SelectLevelItem(2);
    EXPECT_EQ(game.Config().FlashPicture, Path("skinz/moyen/flash.bmp"));
    EXPECT_EQ(game.Config().Temporisation, 250);
    EXPECT_EQ(game.Match().State().MachineSide.parameters.maxratio, 6);
    EXPECT_EQ(game.Match().State().TrainerSide.parameters.mincoup, 4);
    // The bases in memory stay; only the name of the next file changes.
    EXPECT_EQ(ExperienceFileName(game.Match().State().MachineSide), "m.npm");
}

TEST_F(LevelChange, FolderWithoutPresetKeepsTheSidesAndUsesItsPictures) {
    std::filesystem::create_directories(Folder() / "skinz/facile");
    Game game;
    testing::PrepareTable(game);
    GameTestPeer::Side(game, SideId::Machine).parameters.maxratio = 5;
    GameTestPeer::Side(game, SideId::Trainer).parameters.improvisation = 8;
    game.SelectLevelItem(1);
    EXPECT_EQ(game.Config().LevelIndex, 1);
    EXPECT_EQ(game.Match().State().MachineSide.parameters.maxratio, 5);
    EXPECT_EQ(game.Match().State().TrainerSide.parameters.improvisation, 8);
    EXPECT_EQ(game.Config().MachineTokenPicture, Path("skinz/facile/jetonj.bmp"));
    EXPECT_EQ(game.Config().ConfigFile, Path("skinz/facile/tholex.ini"));
}

TEST_F(LevelChange, AppliesTheAutoresetOptionAtItsEnd) {
    Game game;
    testing::PrepareTable(game);
    game.SetChecked(CheckBox::Autoraz, true);
    game.SetChecked(CheckBox::Autoformation, true);
    game.SelectLevelItem(4);
    EXPECT_TRUE(game.Controls().Checked(CheckBox::Autoformation))
        << "autoreset is on: autoplay goes on";
    EXPECT_TRUE(game.Controls().TimerRunning(TimerId::AutoReset));
    EXPECT_FALSE(Exists("new.npm"));
}

}  // namespace
}  // namespace tholex

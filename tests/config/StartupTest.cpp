#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "GameTestPeer.h"
#include "TableTestSupport.h"
#include "config/Config.h"
#include "game/Game.h"
#include "platform/IniFile.h"

namespace tholex {
namespace {

using testing::RecordingView;

class StartupTest : public testing::TempFolderTest {
  protected:
    static int Count(const PositionRecord& board, char token) {
        return static_cast<int>(std::count(board.cells.begin(), board.cells.end(), token));
    }

    // A base of n distinct entries saved as an experience file.
    static void WriteExperience(const std::string& path, int n) {
        LearningPlayer side{};
        for (int i = 0; i < n; ++i) {
            PositionRecord entry = EmptyPosition();
            entry.column = i % kColumns;
            entry.cells[CellIndex(5, i / kColumns)] = kPersonToken;
            entry.plays = 1;
            entry.wins = 1;
            side.experience.Append(entry);
        }
        SaveExperience(side, path);
    }

    std::string Read(const std::string& path, const std::string& section,
                     const std::string& key) const {
        return IniFile(path).ReadString(section, key, "<missing>");
    }

    RecordingView view;
};

TEST_F(StartupTest, FirstStartInAnEmptyFolderReachesAPlayableGameWithTheDefaults) {
    Game game(&view);
    game.Start(1);

    EXPECT_EQ(game.StartFolder(), Folder().string());
    EXPECT_EQ(game.Config().LevelIndex, 0);
    EXPECT_EQ(game.Controls().SelectedLevelItem(), 0);
    EXPECT_EQ(game.Config().WhoStarts, 2);
    EXPECT_EQ(game.Config().Temporisation, 250);
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoraz));
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoformation));
    EXPECT_EQ(game.Controls().Timer(TimerId::TrainerMove), (TimerState{false, 250}));
    EXPECT_EQ(game.Controls().Timer(TimerId::MachineMove), (TimerState{false, 500}));
    EXPECT_EQ(game.Controls().Timer(TimerId::AutoReset), (TimerState{false, 750}));
    EXPECT_EQ(game.Config().FlashPicture, Path("skinz/debutant/flash.bmp"));
    EXPECT_EQ(game.Config().GridPicture, Path("skinz/debutant/trame.bmp"));
    EXPECT_EQ(game.Config().MachineTokenPicture, Path("skinz/debutant/jetonj.bmp"));
    EXPECT_EQ(game.Config().PlayerTokenPicture, Path("skinz/debutant/jetonr.bmp"));
    EXPECT_EQ(game.Config().ConfigFile, Path("skinz/debutant/tholex.ini"));

    const LearningPlayer& machine = game.Match().State().MachineSide;
    const LearningPlayer& trainer = game.Match().State().TrainerSide;
    EXPECT_EQ(OwnToken(machine), 'O');
    EXPECT_EQ(OwnToken(trainer), '#');
    EXPECT_EQ(ExperienceFileName(machine), "new.npm");
    EXPECT_EQ(ExperienceFileName(trainer), "new.npc");
    EXPECT_EQ(machine.parameters.maxratio, 3);
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu), "0");
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu2), "0");
    for (TextBox box : {TextBox::Ordi, TextBox::Joueur, TextBox::Scorecli}) {
        EXPECT_EQ(game.Controls().Text(box), "0");
    }

    // One game under way: empty and silent, or opened by the machine.
    EXPECT_TRUE(game.Controls().ColumnsEnabled());
    EXPECT_EQ(Count(game.Match().State().Board, '#'), 0);
    const int machineTokens = Count(game.Match().State().Board, 'O');
    ASSERT_LE(machineTokens, 1);
    EXPECT_EQ(game.Controls().Text(TextBox::Info), machineTokens == 0 ? "" : "à toi de jouer");
    EXPECT_EQ(view.Count("erase"), 2) << "the level change and the game of start-up";

    EXPECT_TRUE(std::filesystem::is_empty(Folder())) << "start-up writes nothing";
}

TEST_F(StartupTest, TheSameSeedMakesTheSameStart) {
    std::filesystem::create_directories(Folder() / "skinz/debutant");
    WriteText(Folder() / "skinz/debutant/tholex.ini", "[global]\ncas_gagnant=1\n");
    Game first;
    first.Start(99);
    Game second;
    second.Start(99);
    EXPECT_EQ(first.Match().State().Board.cells, second.Match().State().Board.cells);
    EXPECT_EQ(first.Match().Random().State(), second.Match().Random().State());
    EXPECT_EQ(Count(first.Match().State().Board, 'O'), 1) << "the machine always starts in mode 1";
}

TEST_F(StartupTest, StartLoadsTheExperienceFilesNamedByTheLevelsPreset) {
    WriteText(Folder() / "skinz/debutant/tholex.ini",
              "[O]\navatar=mine.npm\n[#]\navatar=coach.npc\n");
    WriteExperience(Path("mine.npm"), 3);
    WriteExperience(Path("coach.npc"), 1);
    WriteExperience(Path("new.npm"), 5);
    Game game;
    game.Start(3);
    EXPECT_EQ(ExperienceCount(game.Match().State().MachineSide), 3);
    EXPECT_EQ(ExperienceCount(game.Match().State().TrainerSide), 1);
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu), "3");
    EXPECT_EQ(game.Controls().Text(TextBox::Vecu2), "1");
}

// Reading a preset ticks the autoreset box before it takes "temps" and the
// sides' keys: the box's handler sets the reset timer from the temporisation
// still in force and, when it ends autoplay, saves the experience under the
// file names still in force. A reload of the level's preset shows both.
TEST_F(StartupTest, PresetReadTicksTheAutoresetBoxBeforeTakingTheTemporisation) {
    WriteText(Folder() / "skinz/debutant/tholex.ini", "[global]\nautoreset=0\ntemps=250\n");
    Game game(&view);
    game.Start(5);
    ASSERT_FALSE(game.Controls().Checked(CheckBox::Autoraz));
    WriteText(Folder() / "skinz/debutant/tholex.ini", "[global]\nautoreset=1\ntemps=400\n");
    view.Clear();
    game.LoadGlobalConfig();
    EXPECT_TRUE(game.Controls().Checked(CheckBox::Autoraz));
    EXPECT_EQ(view.FirstTimerState(TimerId::AutoReset), (TimerState{true, 750}))
        << "the handler ran while the temporisation was still 250";
    // Once the temporisation is taken the timers follow it at once: the box
    // is ticked, so the reset timer runs, at the new pace.
    EXPECT_EQ(game.Controls().Timer(TimerId::AutoReset), (TimerState{true, 1200}));
}

TEST_F(StartupTest, PresetReadEndsAutoplayBeforeTakingTheSidesFileNames) {
    WriteText(Folder() / "skinz/debutant/tholex.ini", "[global]\nautoreset=1\n");
    Game game;
    game.Start(5);
    game.SetChecked(CheckBox::Autoformation, true);
    ASSERT_FALSE(Exists(Path("new.npm")));
    WriteText(Folder() / "skinz/debutant/tholex.ini",
              "[global]\nautoreset=0\n[O]\navatar=other.npm\n[#]\navatar=other.npc\n");
    game.LoadGlobalConfig();
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoformation));
    EXPECT_TRUE(Exists(Path("new.npm"))) << "autoplay ended before the side took its new file";
    EXPECT_TRUE(Exists(Path("new.npc")));
    EXPECT_FALSE(Exists(Path("other.npm")));
    EXPECT_EQ(ExperienceFileName(game.Match().State().MachineSide), "other.npm");
}

TEST_F(StartupTest, QuitAtLevelThreeIsReadBackByTheNextStart) {
    std::filesystem::create_directories(Folder() / "skinz/difficile");
    {
        Game game;
        game.Start(1);
        game.SelectLevelItem(3);
        game.SetWhoStarts(0);
        game.SetTemporisation(400);
        game.SetChecked(CheckBox::Autoraz, true);
        GameTestPeer::Side(game, SideId::Machine).parameters.maxratio = 6;
        GameTestPeer::Side(game, SideId::Trainer).parameters.mincoup = 2;
        game.Quit();
        EXPECT_TRUE(game.Controls().TimerRunning(TimerId::AutoReset))
            << "quitting leaves the autoreset timer alone";
    }
    EXPECT_EQ(Read(Path("tholex.ini"), "global", "niveau"), "3");
    EXPECT_EQ(Read(Path("tholex.ini"), "global", "fichier_config"),
              Path("skinz/difficile/tholex.ini"));
    EXPECT_TRUE(Exists("new.npm"));
    EXPECT_TRUE(Exists("new.npc"));

    RecordingView next;
    Game game(&next);
    game.Start(2);
    EXPECT_EQ(game.Config().LevelIndex, 3);
    EXPECT_EQ(game.Controls().SelectedLevelItem(), 3);
    EXPECT_EQ(game.Config().WhoStarts, 0);
    EXPECT_EQ(game.Config().Temporisation, 400);
    EXPECT_TRUE(game.Controls().Checked(CheckBox::Autoraz));
    EXPECT_EQ(game.Controls().Timer(TimerId::AutoReset), (TimerState{true, 1200}));
    EXPECT_EQ(game.Match().State().MachineSide.parameters.maxratio, 6);
    EXPECT_EQ(game.Match().State().TrainerSide.parameters.mincoup, 2);
    EXPECT_EQ(game.Config().GridPicture, Path("skinz/difficile/trame.bmp"));
    EXPECT_EQ(Count(game.Match().State().Board, ' '), kCells) << "the person starts in mode 0";
    EXPECT_EQ(game.Controls().Text(TextBox::Info), "");
    EXPECT_EQ(next.Count("erase"), 3) << "a stored level other than 0 changes the level twice";
}

TEST_F(StartupTest, SaveWritesThePresetOfTheCurrentLevelWhateverFileWasInUse) {
    std::filesystem::create_directories(Folder() / "skinz/moyen");
    WriteText(Folder() / "tholex.ini", "[global]\nniveau=2\n");
    Game game;
    game.Start(1);
    game.UseConfigFile(Path("elsewhere.ini"));
    game.SetPicture(Picture::Flash, "/my/flash.bmp");
    game.SaveGlobalConfig();

    const std::string preset = Path("skinz/moyen/tholex.ini");
    EXPECT_EQ(game.Config().ConfigFile, preset);
    EXPECT_EQ(Read(Path("tholex.ini"), "global", "fichier_config"), preset);
    EXPECT_EQ(Read(preset, "global", "autoreset"), "0");
    EXPECT_EQ(Read(preset, "global", "cas_gagnant"), "2");
    EXPECT_EQ(Read(preset, "global", "temps"), "250");
    EXPECT_EQ(Read(preset, "global", "flash"), "/my/flash.bmp");
    EXPECT_EQ(Read(preset, "global", "grille"), Path("skinz/moyen/trame.bmp"));
    EXPECT_EQ(Read(preset, "global", "jeton_ordinateur"), Path("skinz/moyen/jetonj.bmp"));
    EXPECT_EQ(Read(preset, "global", "jeton_joueur"), Path("skinz/moyen/jetonr.bmp"));
    EXPECT_EQ(Read(preset, "O", "avatar"), "new.npm");
    EXPECT_EQ(Read(preset, "#", "avatar"), "new.npc");
    EXPECT_FALSE(Exists("elsewhere.ini"));
}

// --- The stored level ---

// The folder of the last item of the level control, where a stored index
// above the items ends.
constexpr const char* kLastLevelFolder = kLevels[kLevelCount - 1].folder.data();

struct StoredLevelCase {
    const char* name;
    std::int32_t stored;
    std::int32_t level;         // LevelIndex and selection after start-up
    const char* readFolder;     // whose options the configuration reads
    const char* appliedFolder;  // whose pictures and side presets the level change takes
    int levelChanges;
};

void PrintTo(const StoredLevelCase& tc, std::ostream* os) {
    *os << tc.name;
}

class StoredLevel : public StartupTest, public ::testing::WithParamInterface<StoredLevelCase> {};

TEST_P(StoredLevel, IsBoundedByTheLevelControlAndStoredAgainAsApplied) {
    const StoredLevelCase& tc = GetParam();
    // Each folder's preset gives its own temporisation and machine mincoup.
    int n = 0;
    for (const Level& level : kLevels) {
        const std::string_view folder = level.folder;
        ++n;
        WriteText(Folder() / "skinz" / folder / "tholex.ini",
                  "[global]\ntemps=" + std::to_string(100 * n) +
                      "\n[O]\nmincoup=" + std::to_string(n) + "\n");
    }
    WriteText(Folder() / "tholex.ini", "[global]\nniveau=" + std::to_string(tc.stored) + "\n");
    const auto folderNumber = [](std::string_view name) {
        const auto it = std::find_if(kLevels.begin(), kLevels.end(),
                                     [&](const Level& level) { return level.folder == name; });
        return static_cast<int>(it - kLevels.begin()) + 1;
    };

    Game game(&view);
    game.Start(1);
    EXPECT_EQ(game.Config().LevelIndex, tc.level);
    EXPECT_EQ(game.Controls().SelectedLevelItem(), tc.level);
    EXPECT_EQ(game.Config().Temporisation, 100 * folderNumber(tc.readFolder));
    EXPECT_EQ(game.Match().State().MachineSide.parameters.mincoup, folderNumber(tc.appliedFolder));
    EXPECT_EQ(game.Config().FlashPicture,
              Path("skinz/" + std::string(tc.appliedFolder) + "/flash.bmp"));
    EXPECT_EQ(view.Count("erase"), tc.levelChanges + 1);

    game.Quit();
    EXPECT_EQ(Read(Path("tholex.ini"), "global", "niveau"), std::to_string(tc.level));
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredLevel,
    ::testing::Values(StoredLevelCase{"Zero", 0, 0, "debutant", "debutant", 1},
                      StoredLevelCase{"Two", 2, 2, "moyen", "moyen", 2},
                      StoredLevelCase{"TwoAboveTheLast", kLevelCount + 1, kLevelCount - 1, "normal",
                                      kLastLevelFolder, 2},
                      StoredLevelCase{"FourAboveTheLast", kLevelCount + 3, kLevelCount - 1,
                                      "normal", kLastLevelFolder, 2},
                      StoredLevelCase{"MinusOne", -1, -1, "normal", "normal", 1},
                      StoredLevelCase{"MinusThree", -3, -1, "normal", "normal", 1}),
    [](const ::testing::TestParamInfo<StoredLevelCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(StartupTest, ForcedLevelReplacesTheStoredOne) {
    WriteText(Folder() / "tholex.ini", "[global]\nniveau=0\n");
    WriteText(Folder() / "skinz/facile/tholex.ini", "[global]\ntemps=333\n");
    Game game;
    game.ForceLevel(1);
    game.Start(1);
    EXPECT_EQ(game.Config().LevelIndex, 1);
    EXPECT_EQ(game.Controls().SelectedLevelItem(), 1);
    EXPECT_EQ(game.Config().Temporisation, 333);
}

TEST_F(StartupTest, PresetOptionsKeepTheirValueWhenEmptyOrNotANumber) {
    WriteText(Folder() / "skinz/debutant/tholex.ini",
              "[global]\nflash=\ngrille=/pics/g.bmp\ncas_gagnant=abc\ntemps=\n");
    Game game;
    testing::PrepareTable(game);
    game.SetWhoStarts(4);
    game.SetPicture(Picture::Flash, "a.bmp");
    game.SetChecked(CheckBox::Autoraz, true);
    game.LoadGlobalConfig();
    EXPECT_EQ(game.Config().FlashPicture, "a.bmp");
    EXPECT_EQ(game.Config().GridPicture, "/pics/g.bmp");
    EXPECT_EQ(game.Config().MachineTokenPicture, "jetonj.bmp");
    EXPECT_EQ(game.Config().WhoStarts, 4);
    EXPECT_EQ(game.Config().Temporisation, 250);
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoraz))
        << "a missing autoreset clears the box";
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::AutoReset)) << "through the box's handler";
}

// --- Shut-down ---

enum class Shutdown : std::uint8_t { Quit, Close };

class ShutdownTest : public StartupTest, public ::testing::WithParamInterface<Shutdown> {
  protected:
    void Run(Game& game) {
        if (GetParam() == Shutdown::Quit) {
            game.Quit();
        } else {
            game.CloseWindow();
        }
    }
};

TEST_P(ShutdownTest, MissingLevelFolderFailsTheSaveAfterBothExperienceFiles) {
    Game game;
    game.Start(1);
    game.SetChecked(CheckBox::Autoraz, true);
    game.SetChecked(CheckBox::Autoformation, true);
    try {
        Run(game);
        FAIL() << "the save into a missing folder must fail";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(error.path(), Path("skinz/debutant/tholex.ini"));
    }
    EXPECT_EQ(Size("new.npm"), kRecordSize);
    EXPECT_EQ(Size("new.npc"), kRecordSize);
    EXPECT_EQ(Read(Path("tholex.ini"), "global", "niveau"), "0");
    EXPECT_FALSE(Exists(Path("skinz")));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::TrainerMove));
    EXPECT_FALSE(game.Controls().TimerRunning(TimerId::MachineMove));
    EXPECT_EQ(game.Controls().TimerRunning(TimerId::AutoReset), GetParam() == Shutdown::Quit)
        << "closing the window stops the autoreset timer as well";
}

TEST_P(ShutdownTest, WritesBothExperienceFilesAndTheConfiguration) {
    std::filesystem::create_directories(Folder() / "skinz/debutant");
    Game game;
    game.Start(1);
    Run(game);
    EXPECT_EQ(Size("new.npm"), kRecordSize);
    EXPECT_EQ(Size("new.npc"), kRecordSize);
    EXPECT_EQ(Read(Path("skinz/debutant/tholex.ini"), "#", "avatar"), "new.npc");
}

INSTANTIATE_TEST_SUITE_P(Paths, ShutdownTest, ::testing::Values(Shutdown::Quit, Shutdown::Close),
                         [](const ::testing::TestParamInfo<Shutdown>& info) {
                             return std::string(info.param == Shutdown::Quit ? "Quit" : "Close");
                         });

// --- The buttons that open the other windows ---

struct OpenCase {
    const char* name;
    bool setup;
    const char* dialog;
    // After the click, with a temporisation of 100: the timers took it when
    // it was set.
    std::int32_t timer1Interval;
};

void PrintTo(const OpenCase& tc, std::ostream* os) {
    *os << tc.name;
}

class OpeningDuringAutoplay : public StartupTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpeningDuringAutoplay, StopsItSavesBothFilesUnticksBothBoxesAndStartsANewGame) {
    const OpenCase& tc = GetParam();
    Game game(&view);
    game.Start(1);
    game.SetChecked(CheckBox::Autoraz, true);
    game.SetChecked(CheckBox::Autoformation, true);
    for (int tick = 0; tick < 3; ++tick) {
        game.Match().Tick(TimerId::TrainerMove);
        game.Match().Tick(TimerId::MachineMove);
    }
    ASSERT_GE(kCells - Count(game.Match().State().Board, ' '), 5);
    game.SetTemporisation(100);
    view.Clear();

    if (tc.setup) {
        game.Open(Dialog::Settings);
    } else {
        game.Open(Dialog::Skins);
    }

    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoformation));
    EXPECT_FALSE(game.Controls().Checked(CheckBox::Autoraz));
    for (TimerId t : {TimerId::TrainerMove, TimerId::MachineMove, TimerId::AutoReset}) {
        EXPECT_FALSE(game.Controls().TimerRunning(t));
    }
    EXPECT_TRUE(Exists("new.npm"));
    EXPECT_TRUE(Exists("new.npc"));
    EXPECT_LE(kCells - Count(game.Match().State().Board, ' '), 1) << "a new game";
    EXPECT_EQ(game.Controls().Timer(TimerId::TrainerMove).interval, tc.timer1Interval);
    EXPECT_EQ(game.Controls().Timer(TimerId::AutoReset).interval, 300);

    const auto dialog = std::find(view.events.begin(), view.events.end(), tc.dialog);
    const auto erase = std::find(view.events.begin(), view.events.end(), "erase");
    ASSERT_NE(dialog, view.events.end());
    EXPECT_LT(dialog, erase) << "the window is shown before the new game";
    EXPECT_EQ(view.Count("dialog"), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OpeningDuringAutoplay,
                         ::testing::Values(OpenCase{"Setup", true, "dialog Settings", 100},
                                           OpenCase{"Skins", false, "dialog Skins", 100}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tholex

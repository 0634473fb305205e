// Whole games played by the table in a folder of damaged files: a damaged
// experience file and a damaged level preset. The live board only ever holds
// empty cells and the two tokens, stacked from the bottom; whatever the files
// brought stays in the bases, and the saves at quit lose nothing.

#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>

#include "Fixtures.h"
#include "GameTestPeer.h"
#include "TableActions.h"
#include "game/Game.h"
#include "platform/IniFile.h"

namespace tholex::robustness {

using namespace tholex::testing;
namespace {

constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

// Makes the folder current for the test and restores the previous one.
class GameFolderTest : public FolderTest {
  protected:
    tholex::testing::CurrentFolderGuard current_{folder_.Path()};
};

// The empty board and every board after one or two tokens: the positions the
// first moves of a game meet, so that entries on them are candidates.
std::vector<PositionRecord> EarlyPositions() {
    std::vector<PositionRecord> boards{EmptyPosition()};
    for (int a = 0; a < kColumns; ++a) {
        for (const char first : {kMachineToken, kPersonToken}) {
            PositionRecord one = EmptyPosition();
            one.cells[CellIndex(5, a)] = first;
            boards.push_back(one);
            for (int b = 0; b < kColumns; ++b) {
                PositionRecord two = one;
                two.cells[CellIndex(b == a ? 4 : 5, b)] =
                    first == kMachineToken ? kPersonToken : kMachineToken;
                boards.push_back(two);
            }
        }
    }
    return boards;
}

// An experience file whose entries sit on the early positions with columns
// off the board and counters at their limits, twelve moves per position,
// then records of random bytes and a partial tail.
std::string HostileExperience(std::uint32_t seed) {
    std::mt19937 engine(seed);
    const std::int32_t columns[] = {-1, 7, kMin, kMax, 0, 1, 2, 3, 4, 5, 6, 3};
    const std::int32_t counters[] = {kMin, -1, 0, 1, 10, 11, 100, 101, kMax};
    std::vector<PositionRecord> entries;
    for (const PositionRecord& board : EarlyPositions()) {
        for (const std::int32_t column : columns) {
            entries.push_back(At(board, column, counters[engine() % 9], counters[engine() % 9]));
        }
    }
    return FileOf(entries) + RandomBytes(56 * 20, seed) + std::string(23, '#');
}

const std::string kLevelFolder = "skinz/debutant";

struct DamagedSetup {
    const char* name;
    std::function<void()> write;  // writes the files into the current folder
};

void WriteLevelPreset(const std::string& text) {
    std::filesystem::create_directories(kLevelFolder);
    WriteAll(kLevelFolder + "/tholex.ini", text);
}

const DamagedSetup kSetups[] = {
    {"no file at all", [] {}},
    {"random experience bytes",
     [] {
         WriteAll("new.npm", RandomBytes(56 * 300 + 5, 1));
         WriteAll("new.npc", RandomBytes(56 * 3, 2));
         WriteLevelPreset("[global]\ntemps=250\n");
     }},
    {"hostile experience, default preset",
     [] {
         WriteAll("new.npm", HostileExperience(3));
         WriteAll("new.npc", HostileExperience(4));
         WriteLevelPreset("[O]\nimprovisation=-1\n[#]\nimprovisation=-1\n");
     }},
    {"hostile experience, parameters at their limits",
     [] {
         WriteAll("machine.npm", HostileExperience(5));
         WriteAll("coach.npc", HostileExperience(6));
         WriteLevelPreset(
             "[global]\r\nautoreset=1\r\ncas_gagnant=-99\r\ntemps=-2147483648\r\n"
             "[O]\r\nmaxratio=2147483647\r\nmincoup=-2147483648\r\nimprovisation=-2147483648\r\n"
             "filtrechoix=-1\r\nmassacre=-7\r\nantiperdant=99\r\nauxiliaire=5\r\n"
             "anti_enemi_lines=1\r\navatar=machine.npm\r\n"
             "[#]\r\nmaxratio=-2147483648\r\nmincoup=2147483647\r\nimprovisation=2147483647\r\n"
             "filtrechoix=2147483647\r\nmassacre=0\r\nantiperdant=1\r\nauxiliaire=0\r\n"
             "avatar=coach.npc\r\n");
     }},
    {"garbage preset and global file",
     [] {
         WriteAll("new.npm", HostileExperience(7));
         WriteAll("tholex.ini", RandomBytes(3000, 8) + "\n[global]\nniveau=0\n");
         WriteLevelPreset(RandomBytes(5000, 9) +
                          "\n[O]\nmaxratio\n=\n[#]]]\nfiltrechoix=99999999999\n" +
                          std::string(1 << 20, 'x') + "\navatar=" + std::string(4000, 'a') +
                          "\n[#]\nmincoup=0\n[#]\nmincoup=5\n");
     }},
    {"avatars that name no experience file",
     [] {
         std::filesystem::create_directory("folder.npm");
         WriteLevelPreset("[O]\navatar=folder.npm\n[#]\navatar=/dev/null\n");
     }},
    {"a level outside the table",
     [] {
         WriteAll("tholex.ini", "[global]\nniveau=-2147483648\n");
         std::filesystem::create_directories("skinz/normal");
         WriteAll("skinz/normal/tholex.ini", "[global]\ntemps=2147483647\ncas_gagnant=3\n");
         WriteAll("new.npm", HostileExperience(10));
     }},
};

// The live board holds only empty cells and the two tokens, and every token
// rests on the bottom row or on another token.
void ExpectSoundBoard(const PositionRecord& board) {
    for (int c = 0; c < kColumns; ++c) {
        bool emptyAbove = true;  // walking up from the bottom: tokens, then empty cells
        bool seenEmpty = false;
        for (int r = kRows - 1; r >= 0; --r) {
            const char cell = board.cells[CellIndex(r, c)];
            ASSERT_TRUE(cell == kEmpty || cell == kMachineToken || cell == kPersonToken)
                << "cell " << r << "," << c << " holds byte "
                << int(static_cast<unsigned char>(cell));
            if (cell == kEmpty) seenEmpty = true;
            if (cell != kEmpty && seenEmpty) emptyAbove = false;
        }
        ASSERT_TRUE(emptyAbove) << "a token floats in column " << c;
    }
}

// Plays a long mixed session: clicks, machine and trainer moves, new games,
// and stretches of autoplay driven by the timers, drawn as the fuzz target
// of the table reads them; the level stays as the setup left it.
void PlaySession(Game& game, std::uint32_t seed) {
    std::mt19937 engine(seed);
    for (int step = 0; step < 1500; ++step) {
        tholex::testing::PlayTableAction(game, static_cast<std::uint8_t>(engine()),
                                         tholex::testing::LevelChanges::Off);
        ExpectSoundBoard(game.Match().State().Board);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// What a side's file holds after the quit, read into a fresh side.
std::vector<PositionRecord> Reloaded(const std::string& path) {
    LearningPlayer side{};
    InitPlayer(side, kMachineToken, kPersonToken, path);
    LoadExperience(side);
    return side.experience.Entries();
}

TEST_F(GameFolderTest, GamesOnDamagedFilesKeepTheBoardSoundAndSaveEverything) {
    for (std::size_t i = 0; i < std::size(kSetups); ++i) {
        const DamagedSetup& setup = kSetups[i];
        SCOPED_TRACE(setup.name);
        for (const auto& entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(entry.path());
        setup.write();

        Game game;
        game.Start(static_cast<std::uint32_t>(i + 1));
        ExpectSoundBoard(game.Match().State().Board);
        // What a file that is not an experience file holds: it must stay so.
        std::map<std::string, std::string> foreign;
        for (const SideId id : {SideId::Machine, SideId::Trainer}) {
            if (game.Files().Origin(id).foreign) {
                std::ifstream in(game.Files().Origin(id).path, std::ios::binary);
                foreign[game.Files().Origin(id).path] = {std::istreambuf_iterator<char>(in), {}};
            }
        }
        PlaySession(game, static_cast<std::uint32_t>(100 + i));
        if (HasFatalFailure()) return;

        // The quit saves both bases; a level folder that does not exist makes
        // the configuration's write fail, which is reported, not hidden.
        try {
            game.Quit();
        } catch (const IniWriteError& error) {
            EXPECT_FALSE(std::filesystem::is_directory(kLevelFolder)) << error.what();
        }
        for (const LearningPlayer* side :
             {&game.Match().State().MachineSide, &game.Match().State().TrainerSide}) {
            std::error_code error;
            if (!std::filesystem::is_regular_file(side->avatar, error)) continue;  // none of ours
            if (foreign.contains(side->avatar)) {
                std::ifstream in(side->avatar, std::ios::binary);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                          foreign[side->avatar])
                    << side->avatar << " is not an experience file and was replaced";
                continue;
            }
            EXPECT_TRUE(SameEntries(Reloaded(side->avatar), side->experience.Entries()))
                << side->avatar;
        }
    }
}

// A start and a session in a folder whose path is longer than the system
// lets a file name be: every file fails to open, and nothing breaks.
TEST_F(GameFolderTest, AFolderPathOfThousandsOfCharacters) {
    const std::string part(200, 'd');
    for (int depth = 0; depth < 25; ++depth) {
        std::filesystem::create_directory(part);
        ASSERT_EQ(::chdir(part.c_str()), 0);
    }
    WriteAll("new.npm", HostileExperience(11));
    Game game;
    game.Start(42u);
    PlaySession(game, 43);
    try {
        game.Quit();
    } catch (const IniWriteError&) {
        // The configuration cannot be written under such a path.
    }
    ExpectSoundBoard(game.Match().State().Board);
}

}  // namespace
}  // namespace tholex::robustness

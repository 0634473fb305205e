// Which file each side's base came from, and what the table does with files
// it could not load or may not save over: the files keep their bytes, the
// view is told once, and a base is only ever saved to its own file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameTestPeer.h"
#include "TableTestSupport.h"
#include "game/Game.h"
#include "learning/ExperienceBase.h"
#include "learning/ExperienceFile.h"
#include "platform/IniFile.h"

namespace tholex {
namespace {

namespace fs = std::filesystem;

// Records what the table tells of its files, one list per report.
class ProblemView final : public NullTableView {
  public:
    std::vector<std::vector<FileProblem>> reports;

    void ReportFileProblems(const std::vector<FileProblem>& problems) override {
        reports.push_back(problems);
    }

    std::vector<FileProblem> Naming(const std::string& path) const {
        std::vector<FileProblem> found;
        for (const auto& report : reports) {
            for (const FileProblem& p : report) {
                if (p.path == path) found.push_back(p);
            }
        }
        return found;
    }
};

// n entries, each of its own position (a token in a cell of its own).
std::vector<PositionRecord> Entries(int n, char token = 'O', int first = 0) {
    std::vector<PositionRecord> entries;
    for (int i = first; i < first + n; ++i) {
        PositionRecord r{};
        r.cells.fill(' ');
        r.cells[static_cast<std::size_t>(i % kCells)] = token;
        r.cells[static_cast<std::size_t>((i / kCells + 1) % kCells)] = '#';
        r.column = i % kColumns;
        r.plays = 1;
        r.wins = 1;
        entries.push_back(r);
    }
    return entries;
}

std::string FileOf(const std::vector<PositionRecord>& entries) {
    std::string bytes;
    for (const PositionRecord& r : entries) {
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    bytes.append(kRecordSize, '\0');
    return bytes;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<PositionRecord> EntriesOfFile(const std::string& path) {
    LearningPlayer side{};
    side.avatar = path;
    LoadExperience(side);
    return side.experience.Entries();
}

bool SameCellsAndColumns(const std::vector<PositionRecord>& a,
                         const std::vector<PositionRecord>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].cells != b[i].cells || a[i].column != b[i].column) return false;
    }
    return true;
}

void Learn(Game& game, SideId side, const std::vector<PositionRecord>& entries) {
    for (const PositionRecord& r : entries) GameTestPeer::Side(game, side).experience.Append(r);
}

std::vector<PositionRecord> Joined(std::vector<PositionRecord> a,
                                   const std::vector<PositionRecord>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ExperienceFilesTest : public testing::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directories("skinz/debutant");
        fs::create_directories("skinz/facile");
    }
    void TearDown() override {
        SetLoadableRecordsLimit(std::nullopt);
        SetAllocationHook({});
        TempFolderTest::TearDown();
    }

    ProblemView view;
};

// --- A load that is refused leaves the file as it was ---

struct RefusedCase {
    const char* name;
    void (*prepare)();   // puts "new.npm" in place and sets any hook
    const char* reason;  // in the message
    bool regularFile;    // whether new.npm is a regular file whose bytes are kept
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusedCase kRefusedCases[] = {
    {"TooBig",
     [] {
         std::ofstream("new.npm", std::ios::binary) << FileOf(Entries(10));
         SetLoadableRecordsLimit(4);
     },
     "too big", true},
    {"OutOfMemory",
     [] {
         std::ofstream("new.npm", std::ios::binary) << FileOf(Entries(60));
         SetAllocationHook([](std::size_t bytes) { return bytes < 2000; });
     },
     "Cannot allocate memory", true},
    // Read-only to everyone, to root too: the mode says so.
    {"ReadOnlyEvenToRoot",
     [] {
         std::ofstream("new.npm", std::ios::binary) << FileOf(Entries(3));
         ASSERT_EQ(::chmod("new.npm", 0444), 0);
     },
     "read-only", true},
    {"Folder", [] { fs::create_directory("new.npm"); }, "not a regular file", false},
    {"Fifo", [] { ASSERT_EQ(::mkfifo("new.npm", 0644), 0); }, "not a regular file", false},
};

class RefusedLoadTest : public ExperienceFilesTest,
                        public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLoadTest, KeepsTheFileAndTellsItOnce) {
    GetParam().prepare();
    const std::string before = GetParam().regularFile ? Bytes("new.npm") : std::string();
    const auto typeBefore = fs::symlink_status("new.npm").type();
    Game game(&view);
    game.Start(1);
    SetAllocationHook({});
    EXPECT_EQ(ExperienceCount(game.Match().State().MachineSide), 0) << "the base stays as it was";
    ASSERT_EQ(view.reports.size(), 1u) << "start-up tells what it could not load, once";
    ASSERT_EQ(view.Naming("new.npm").size(), 1u);
    EXPECT_NE(view.Naming("new.npm")[0].reason.find(GetParam().reason), std::string::npos)
        << view.Naming("new.npm")[0].reason;
    EXPECT_FALSE(view.Naming("new.npm")[0].warning);

    // What is learnt meanwhile is not saved over the file.
    Learn(game, SideId::Machine, Entries(5, 'O', 100));
    game.Quit();
    EXPECT_EQ(fs::symlink_status("new.npm").type(), typeBefore);
    if (GetParam().regularFile) {
        EXPECT_EQ(Bytes("new.npm"), before);
    }
    EXPECT_EQ(view.Naming("new.npm").size(), 1u) << "a refusal is told once per name";
    EXPECT_TRUE(view.Naming("new.npc").empty()) << "the trainer's file was saved";
    EXPECT_EQ(Bytes("new.npc"), FileOf({}));
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedLoadTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A save over a file the base did not come from is refused ---

TEST_F(ExperienceFilesTest, AFileReplacedSinceItWasLoadedIsNotSavedOver) {
    std::ofstream("new.npm", std::ios::binary) << FileOf(Entries(5));
    Game game(&view);
    game.Start(1);
    ASSERT_EQ(ExperienceCount(game.Match().State().MachineSide), 5);
    ASSERT_TRUE(view.reports.empty());
    // Another program on the folder writes its own base meanwhile.
    const std::string theirs = FileOf(Entries(9, '#'));
    std::ofstream("new.npm", std::ios::binary | std::ios::trunc) << theirs;

    game.Quit();
    EXPECT_EQ(Bytes("new.npm"), theirs);
    ASSERT_EQ(view.reports.size(), 1u) << "one report for the quit";
    ASSERT_EQ(view.Naming("new.npm").size(), 1u);
    EXPECT_NE(view.Naming("new.npm")[0].reason.find("not the file that was loaded"),
              std::string::npos);
    EXPECT_EQ(ExperienceCount(game.Match().State().MachineSide), 5) << "the base stays in memory";
}

TEST_F(ExperienceFilesTest, NothingIsToldWhereNothingFailed) {
    std::ofstream("new.npm", std::ios::binary) << FileOf(Entries(5));
    Game game(&view);
    game.Start(1);
    Learn(game, SideId::Machine, Entries(2, 'O', 50));
    game.Quit();
    EXPECT_TRUE(view.reports.empty());
    EXPECT_TRUE(
        SameCellsAndColumns(EntriesOfFile("new.npm"), Joined(Entries(5), Entries(2, 'O', 50))));
}

TEST_F(ExperienceFilesTest, ASecondQuitOrACloseAfterTheQuitSavesNothing) {
    Game game(&view);
    game.Start(1);
    game.Quit();
    ASSERT_TRUE(fs::exists("new.npc"));
    fs::remove("new.npc");
    fs::remove("new.npm");
    game.Quit();
    game.CloseWindow();
    EXPECT_FALSE(fs::exists("new.npc"));
    EXPECT_FALSE(fs::exists("new.npm"));
    EXPECT_TRUE(game.Ended());
}

TEST_F(ExperienceFilesTest, AFailedSaveAtTheQuitIsToldBeforeTheConfigurationFails) {
    // No level folder: the configuration cannot be written; a missing folder
    // in the machine's file name: its base cannot be saved.
    fs::remove_all("skinz");
    Game game(&view);
    game.Start(1);
    GameTestPeer::Side(game, SideId::Machine).avatar = "nofolder/x.npm";
    EXPECT_THROW(game.Quit(), IniWriteError);
    ASSERT_EQ(view.reports.size(), 1u);
    ASSERT_EQ(view.Naming("nofolder/x.npm").size(), 1u);
    EXPECT_NE(view.Naming("nofolder/x.npm")[0].reason.find("the folder does not exist"),
              std::string::npos)
        << view.Naming("nofolder/x.npm")[0].reason;
}

// --- A level change or a preset load saves each base to its own file ---

enum class Switch : std::uint8_t { LevelChange, PresetLoad, Load };

struct SwitchCase {
    const char* name;
    Switch how;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchTest : public ExperienceFilesTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, EachFileHoldsItsOwnBaseAndWhatWasLearntIntoIt) {
    std::ofstream("new.npm", std::ios::binary) << FileOf(Entries(4));
    std::ofstream("other.npm", std::ios::binary) << FileOf(Entries(3, 'O', 20));
    WriteText("skinz/facile/tholex.ini", "[O]\navatar=other.npm\n");
    WriteText(Path("mine.ini"), "[global]\ntemps=300\n[O]\navatar=other.npm\n");
    Game game(&view);
    game.Start(1);
    ASSERT_EQ(ExperienceCount(game.Match().State().MachineSide), 4);
    const auto learntBefore = Entries(2, 'O', 60);
    Learn(game, SideId::Machine, learntBefore);

    switch (GetParam().how) {
        case Switch::LevelChange:
            game.SelectLevelItem(1);
            break;
        case Switch::PresetLoad:
            game.LoadPresetFile("mine.ini");
            EXPECT_EQ(game.Config().Temporisation, 300);
            break;
        case Switch::Load:
            game.ChangeExperienceFile(SideId::Machine, "other.npm");
            break;
    }
    EXPECT_EQ(ExperienceFileName(game.Match().State().MachineSide), "other.npm");
    EXPECT_TRUE(SameCellsAndColumns(game.Match().State().MachineSide.experience.Entries(),
                                    Entries(3, 'O', 20)));
    EXPECT_TRUE(SameCellsAndColumns(EntriesOfFile("new.npm"), Joined(Entries(4), learntBefore)))
        << "the base went back to the file it came from";

    const auto learntAfter = Entries(1, 'O', 80);
    Learn(game, SideId::Machine, learntAfter);
    game.Quit();
    EXPECT_TRUE(
        SameCellsAndColumns(EntriesOfFile("other.npm"), Joined(Entries(3, 'O', 20), learntAfter)));
    EXPECT_TRUE(SameCellsAndColumns(EntriesOfFile("new.npm"), Joined(Entries(4), learntBefore)));
    EXPECT_TRUE(view.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, SwitchTest,
                         ::testing::Values(SwitchCase{"LevelChange", Switch::LevelChange},
                                           SwitchCase{"PresetLoad", Switch::PresetLoad},
                                           SwitchCase{"Load", Switch::Load}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExperienceFilesTest, AnUnchangedNameIsNotReloaded) {
    std::ofstream("new.npm", std::ios::binary) << FileOf(Entries(4));
    WriteText("skinz/facile/tholex.ini", "[O]\nmaxratio=5\n");
    Game game(&view);
    game.Start(1);
    Learn(game, SideId::Machine, Entries(2, 'O', 60));
    const std::string fileBefore = Bytes("new.npm");
    game.SelectLevelItem(1);
    EXPECT_EQ(ExperienceCount(game.Match().State().MachineSide), 6) << "nothing learnt is dropped";
    EXPECT_EQ(Bytes("new.npm"), fileBefore) << "and nothing is saved yet";
}

TEST_F(ExperienceFilesTest, TheLevelChangeInsideStartUpDoesNoExperienceIo) {
    std::ofstream("new.npm", std::ios::binary) << FileOf(Entries(4));
    std::ofstream("other.npm", std::ios::binary) << FileOf(Entries(3, 'O', 20));
    WriteText(Path("tholex.ini"), "[global]\nniveau=1\n");
    WriteText("skinz/facile/tholex.ini", "[O]\navatar=other.npm\n");
    const std::string before = Bytes("new.npm");
    const auto written = fs::last_write_time("new.npm");
    Game game(&view);
    game.Start(1);
    EXPECT_EQ(ExperienceCount(game.Match().State().MachineSide), 3);
    EXPECT_EQ(Bytes("new.npm"), before);
    EXPECT_EQ(fs::last_write_time("new.npm"), written);
    EXPECT_FALSE(fs::exists("new.npc")) << "no save at all during start-up";
}

// --- The bound of learning ---

TEST_F(ExperienceFilesTest, LearningStopsAtTheLoadableBoundAndWarnsOnceAtEightyPercent) {
    SetLoadableRecordsLimit(41);  // 40 entries and the trailing record
    Game game(&view);
    game.Start(7);
    game.SetChecked(CheckBox::Autoformation, true);
    std::int32_t most = 0;
    for (int tick = 0; tick < 20000; ++tick) {
        game.Match().Tick(TimerId::TrainerMove);
        game.Match().Tick(TimerId::MachineMove);
        game.Match().Tick(TimerId::AutoReset);
        most = std::max({most, ExperienceCount(game.Match().State().MachineSide),
                         ExperienceCount(game.Match().State().TrainerSide)});
    }
    EXPECT_EQ(most, 40) << "the bases reach the bound and never pass it";
    for (const char* file : {"new.npm", "new.npc"}) {
        const auto told = view.Naming(file);
        ASSERT_EQ(told.size(), 1u) << file << ": one warning in a run";
        EXPECT_TRUE(told[0].warning);
        EXPECT_NE(told[0].reason.find("80%"), std::string::npos) << told[0].reason;
    }
    game.SetChecked(CheckBox::Autoformation, false);
    for (const char* file : {"new.npm", "new.npc"}) {
        EXPECT_LE(fs::file_size(file), 41u * kRecordSize) << "the saved file stays loadable";
        LearningPlayer side{};
        side.avatar = file;
        EXPECT_EQ(LoadExperience(side, nullptr), LoadOutcome::Loaded) << file;
    }
}

// --- The configuration is written one file at a time ---

TEST_F(ExperienceFilesTest, AValueThatCannotBeStoredKeepsItsKeyAndEveryOtherKeyIsWritten) {
    WriteText("skinz/debutant/tholex.ini", "[O]\navatar=old.npm\n");
    Game game(&view);
    game.Start(1);
    GameTestPeer::Side(game, SideId::Machine).avatar = "bad\rname.npm";
    GameTestPeer::Side(game, SideId::Trainer).parameters.mincoup = 4;
    game.SetTemporisation(333);
    try {
        game.SaveGlobalConfig();
        FAIL() << "the value cannot be stored";
    } catch (const IniValueError& error) {
        EXPECT_EQ(error.key(), "avatar");
        EXPECT_EQ(error.value(), "bad\rname.npm");
        EXPECT_NE(std::string(error.what()).find("avatar"), std::string::npos) << error.what();
    }
    const IniFile level(Path("skinz/debutant/tholex.ini"));
    EXPECT_EQ(level.ReadString("O", "avatar", ""), "old.npm") << "the key keeps its old value";
    EXPECT_EQ(level.ReadInteger("global", "temps", 0), 333);
    EXPECT_EQ(level.ReadInteger("#", "mincoup", 0), 4) << "the keys after it are written";
    EXPECT_EQ(IniFile("tholex.ini").ReadInteger("global", "niveau", -9), 0);
}

}  // namespace
}  // namespace tholex

namespace tholex {
namespace {

// --- Only an experience file is replaced ---

struct KindCase {
    const char* name;
    std::string (*bytes)();
    bool experienceFile;  // replaced by the quit's save
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

std::string NotesText() {
    std::string text;
    while (text.size() < 1340) text += "Tuesday: call the plumber, buy #2 pencils, OK.\n";
    return text.substr(0, 1340);
}

std::string WithForeignCell(std::size_t record, char cell) {
    std::vector<PositionRecord> entries = Entries(4);
    std::string bytes = FileOf(entries);
    bytes[record * kRecordSize + 17] = cell;
    return bytes;
}

const KindCase kKindCases[] = {
    {"TextFile", [] { return NotesText(); }, false},
    {"PartialTail", [] { return FileOf(Entries(4)) + "tail"; }, false},
    {"ForeignCellInTheFirstEntry", [] { return WithForeignCell(0, 'X'); }, false},
    {"ForeignCellInTheLastEntry", [] { return WithForeignCell(3, '\x01'); }, false},
    // Every byte counts, the trailing record's too: a save writes it as 0.
    {"ForeignTrailingRecord", [] { return WithForeignCell(4, 'X'); }, false},
    {"TextOfOneRecordsLength", [] { return NotesText().substr(0, kRecordSize); }, false},
    {"TrailingRecordAlone", [] { return std::string(kRecordSize, '\0'); }, true},
    {"ZeroCellsAsNewLeavesThem",
     [] {
         std::string bytes = FileOf(Entries(3));
         std::fill(bytes.begin(), bytes.begin() + kCells, '\0');
         return bytes;
     },
     true},
    {"OddCountersAndDuplicates",
     [] {
         std::vector<PositionRecord> entries = Entries(3);
         entries[0].plays = -5;
         entries[0].wins = 2147483647;
         entries[1].column = 99;
         entries.push_back(entries[2]);
         return FileOf(entries);
     },
     true},
    // A save never leaves an empty file (it writes the trailing record, and
    // the file appears whole or not at all): the game did not make it.
    {"EmptyFile", [] { return std::string(); }, false},
};

class FileKindTest : public ExperienceFilesTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FileKindTest, AQuitReplacesOnlyAnExperienceFileAndKeepsTheBaseOtherwise) {
    const KindCase& c = GetParam();
    const std::string original = c.bytes();
    // A level's preset may name any file the player can write.
    std::ofstream("notes.txt", std::ios::binary) << original;
    WriteText("skinz/debutant/tholex.ini", "[O]\navatar=notes.txt\n");
    Game game(&view);
    game.Start(1);
    ASSERT_EQ(ExperienceFileName(game.Match().State().MachineSide), "notes.txt");
    EXPECT_TRUE(view.reports.empty()) << "any file is read as records";
    Learn(game, SideId::Machine, Entries(2, 'O', 50));
    const std::int32_t count = ExperienceCount(game.Match().State().MachineSide);

    game.Quit();
    if (c.experienceFile) {
        EXPECT_NE(Bytes("notes.txt"), original);
        EXPECT_TRUE(view.Naming("notes.txt").empty());
        return;
    }
    EXPECT_EQ(Bytes("notes.txt"), original) << "a file that is not an experience file was replaced";
    ASSERT_EQ(view.Naming("notes.txt").size(), 1u);
    EXPECT_EQ(view.Naming("notes.txt")[0].reason, "experience not saved (not an experience file)");
    EXPECT_EQ(ExperienceCount(game.Match().State().MachineSide), count)
        << "the base stays in memory";

    // Even with the person's consent the file stays; another name takes the base.
    SetExperienceFileName(GameTestPeer::Side(game, SideId::Machine), "notes.txt");
    EXPECT_FALSE(game.SaveSideExperience(SideId::Machine, SaveConsent::Overwrite));
    EXPECT_EQ(Bytes("notes.txt"), original);
    EXPECT_FALSE(fs::exists("notes.txt.bak"));
    SetExperienceFileName(GameTestPeer::Side(game, SideId::Machine), "kept.npm");
    EXPECT_TRUE(game.SaveSideExperience(SideId::Machine, SaveConsent::Overwrite));
    EXPECT_EQ(Bytes("kept.npm").size(), static_cast<std::size_t>(count + 1) * kRecordSize);
}

INSTANTIATE_TEST_SUITE_P(Files, FileKindTest, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExperienceFileKind, FromDiskAsFromTheLoad) {
    testing::CurrentTempFolder folder("kind");
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.name);
        std::ofstream("file.npm", std::ios::binary | std::ios::trunc) << c.bytes();
        FileFailure failure;
        EXPECT_EQ(FileIsExperienceFile("file.npm", failure), c.experienceFile);
    }
    // Records around the reader's blocks: the foreign record is the one
    // before the trailing one, the last of a block.
    std::vector<PositionRecord> many = Entries(4096);
    std::string bytes = FileOf(many);
    bytes[4095 * kRecordSize + 3] = 'X';
    std::ofstream("file.npm", std::ios::binary | std::ios::trunc) << bytes;
    FileFailure failure;
    EXPECT_EQ(FileIsExperienceFile("file.npm", failure), false);
    // The trailing record as the first of a second block.
    bytes = FileOf(Entries(4096));
    bytes[4096 * kRecordSize + 3] = 'X';
    std::ofstream("file.npm", std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(FileIsExperienceFile("file.npm", failure), false);
    ASSERT_EQ(::mkfifo("pipe.npm", 0600), 0);
    EXPECT_EQ(FileIsExperienceFile("pipe.npm", failure), std::nullopt) << "a pipe is not waited on";
    EXPECT_EQ(failure.fault, FileFault::NotRegularFile);
}

TEST_F(ExperienceFilesTest, ARemovedPlayFolderIsToldAsMissing) {
    fs::create_directories("play/skinz/debutant");
    fs::current_path("play");
    std::ofstream("new.npm", std::ios::binary) << FileOf(Entries(5));
    Game game(&view);
    game.Start(1);
    // The play folder goes while the game plays in it.
    const fs::path play = fs::current_path();
    fs::remove_all(play);
    try {
        game.Quit();
    } catch (const IniWriteError&) {
        // The configuration has nowhere to go either.
    }
    fs::current_path(play.parent_path());
    ASSERT_EQ(view.Naming("new.npm").size(), 1u);
    EXPECT_EQ(view.Naming("new.npm")[0].reason, "experience not saved (the folder does not exist)");
}

}  // namespace
}  // namespace tholex

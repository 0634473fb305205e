// A save that fails or is killed midway leaves the previous experience file
// and the previous .ini byte for byte, and the base in memory as it was.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "Fixtures.h"
#include "GameTestPeer.h"
#include "game/Game.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "platform/IniFile.h"

namespace tholex::robustness {

using namespace tholex::testing;
namespace {

// Where the injected failure hits a save of size bytes.
struct FailurePoint {
    const char* name;
    std::function<std::size_t(std::size_t size)> limit;
};

const FailurePoint kFailurePoints[] = {
    {"nothing accepted", [](std::size_t) { return std::size_t{0}; }},
    {"one byte", [](std::size_t) { return std::size_t{1}; }},
    {"one record", [](std::size_t) { return kRecordSize; }},
    {"inside a record", [](std::size_t) { return kRecordSize + 17; }},
    {"half", [](std::size_t size) { return size / 2; }},
    {"all but the last byte", [](std::size_t size) { return size - 1; }},
    {"every byte, then the sync", [](std::size_t size) { return size; }},
};

// Runs save in a child process that is stopped right before the rename of
// the finished temporary; fails when the child was not stopped there.
void KilledBeforeRename(const std::function<void()>& save) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter::SetTestHooks({.exitBeforeRename = true});
        try {
            save();
        } catch (...) {
            ::_exit(4);
        }
        ::_exit(3);  // reached only when the hook did not stop the save
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the save was not stopped before its rename";
}

class AtomicExperienceSaveTest : public FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        path_ = folder_.File("machine.npm");
        previous_ = FileOf(DistinctEntries(3));
        WriteAll(path_, previous_);
        InitPlayer(side_, kMachineToken, kPersonToken, path_);
        // More than one write block, so a failure can hit any of them.
        side_.experience.Assign(DistinctEntries(5000));
        inMemory_ = side_.experience.Entries();
    }

    std::string path_;
    std::string previous_;
    LearningPlayer side_{};
    std::vector<PositionRecord> inMemory_;
};

TEST_F(AtomicExperienceSaveTest, AFailedSaveKeepsTheOldFileAndTheBase) {
    const std::size_t size = FileOf(inMemory_).size();
    for (const FailurePoint& point : kFailurePoints) {
        SCOPED_TRACE(point.name);
        AtomicFileWriter::SetTestHooks({.failAfterBytes = point.limit(size)});
        SaveExperience(side_, path_);
        EXPECT_EQ(ReadAll(path_), previous_);
        EXPECT_EQ(folder_.Names(), std::set<std::string>{"machine.npm"}) << "temporary left behind";
        EXPECT_TRUE(SameEntries(side_.experience.Entries(), inMemory_));
    }
    // The same save without a failure does replace the file.
    AtomicFileWriter::SetTestHooks({});
    SaveExperience(side_, path_);
    EXPECT_EQ(ReadAll(path_), FileOf(inMemory_));
}

TEST_F(AtomicExperienceSaveTest, AKillBeforeTheRenameKeepsTheOldFile) {
    KilledBeforeRename([&] { SaveExperience(side_, path_); });
    EXPECT_EQ(ReadAll(path_), previous_);

    // The leftover temporary does not hinder the next load or save.
    LoadExperience(side_);
    EXPECT_TRUE(SameEntries(side_.experience.Entries(), DistinctEntries(3)));
    side_.experience.Assign(inMemory_);
    SaveExperience(side_, path_);
    EXPECT_EQ(ReadAll(path_), FileOf(inMemory_));
}

class AtomicIniSaveTest : public FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        path_ = folder_.File("tholex.ini");
        // A file in another hand: CRLF, a comment, a foreign section.
        previous_ =
            "; level preset\r\n[global]\r\ntemps=400\r\n[O]\r\nmaxratio=5\r\navatar=old.npm\r\n"
            "[other]\r\nkey=value\r\n";
        WriteAll(path_, previous_);
        InitPlayer(side_, kMachineToken, kPersonToken, std::string(3000, 'n') + ".npm");
        side_.parameters.maxratio = 8;
    }

    std::string path_;
    std::string previous_;
    LearningPlayer side_{};
};

TEST_F(AtomicIniSaveTest, AFailedWriteThrowsAndKeepsTheOldFile) {
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"WriteString", [&] { IniFile(path_).WriteString("O", "avatar", side_.avatar); }},
        {"WriteInteger", [&] { IniFile(path_).WriteInteger("global", "temps", 250); }},
        {"WritePreset", [&] { WritePreset(side_, path_); }},
    };
    for (const auto& [name, write] : writes) {
        for (const FailurePoint& point : kFailurePoints) {
            SCOPED_TRACE(std::string(name) + ", " + point.name);
            AtomicFileWriter::SetTestHooks({.failAfterBytes = point.limit(previous_.size())});
            EXPECT_THROW(write(), IniWriteError);
            EXPECT_EQ(ReadAll(path_), previous_);
            EXPECT_EQ(folder_.Names(), std::set<std::string>{"tholex.ini"})
                << "temporary left behind";
        }
    }
    AtomicFileWriter::SetTestHooks({});
    WritePreset(side_, path_);
    EXPECT_EQ(IniFile(path_).ReadInteger("O", "maxratio", 0), 8);
    EXPECT_EQ(IniFile(path_).ReadString("other", "key", ""), "value");
}

TEST_F(AtomicIniSaveTest, AKillBeforeTheRenameKeepsTheOldFile) {
    KilledBeforeRename([&] { WritePreset(side_, path_); });
    EXPECT_EQ(ReadAll(path_), previous_);
}

// The quit's saves of a table: when the disk refuses every write, the quit
// reports the configuration's failure, and the experience files, the global
// file and the level preset are all as they were.
TEST_F(FolderTest, AQuitOnAFailingDiskKeepsEveryFile) {
    const tholex::testing::CurrentFolderGuard current(folder_.Path());
    std::filesystem::create_directories("skinz/moyen");
    const std::pair<std::string, std::string> files[] = {
        {"tholex.ini", "[global]\nniveau=2\nfichier_config=old\n"},
        {"skinz/moyen/tholex.ini", "[global]\ntemps=300\n[O]\nmaxratio=4\n"},
        {"new.npm", FileOf(DistinctEntries(7))},
        {"new.npc", FileOf(DistinctEntries(2))},
    };
    for (const auto& [name, content] : files) WriteAll(name, content);

    {
        Game game;
        game.Start(1u);
        for (int c : {3, 3, 2, 4, 1, 5}) game.Match().PersonMove(c);
        GameTestPeer::Side(game, SideId::Machine).experience.Assign(DistinctEntries(40));
        AtomicFileWriter::SetTestHooks({.failAfterBytes = 0});
        EXPECT_THROW(game.Quit(), IniWriteError);
        AtomicFileWriter::SetTestHooks({});
    }
    for (const auto& [name, content] : files) EXPECT_EQ(ReadAll(name), content) << name;
}

}  // namespace
}  // namespace tholex::robustness

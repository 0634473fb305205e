// The installed program, run as a user runs it: in a play folder of its own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../platform/AsNobody.h"
#include "TrainTestSupport.h"
#include "platform/FolderLock.h"

extern char** environ;

namespace tholex::train {
namespace {

using testing::DefaultParameters;
using testing::LoadedCount;
using testing::PlayFolder;
using testing::ReadFile;
using testing::WriteAllLevelPresets;
using testing::WriteFile;
using testing::WriteLevelPreset;

// The tool, started in the current folder with its output into files there.
class ToolProcess {
  public:
    explicit ToolProcess(std::vector<std::string> args) {
        std::vector<char*> argv;
        args.insert(args.begin(), THOLEX_TRAIN_PATH);
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "stdout.txt",
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "stderr.txt",
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // What a test wrote for the tool to read; otherwise nothing to read.
        posix_spawn_file_actions_addopen(
            &actions, STDIN_FILENO,
            std::filesystem::exists("stdin.txt") ? "stdin.txt" : "/dev/null", O_RDONLY, 0);
        const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) pid_ = -1;
    }
    ~ToolProcess() {
        if (pid_ > 0 && !done_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool Started() const { return pid_ > 0; }

    // Waits until the process catches SIGINT (its handler is installed), as
    // the kernel reports it, so a signal sent then cannot kill it outright.
    bool WaitUntilCatching(int signal, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
            for (std::string line; std::getline(status, line);) {
                if (line.rfind("SigCgt:", 0) == 0) {
                    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
                    if (mask & (1ull << (signal - 1))) return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void Signal(int signal) { ::kill(pid_, signal); }

    // The exit code, or -1 when it did not end normally within the limit.
    int Wait(std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            const pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                done_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

  private:
    pid_t pid_ = -1;
    bool done_ = false;
};

int RunTool(std::vector<std::string> args) {
    ToolProcess tool(std::move(args));
    if (!tool.Started()) return -1;
    return tool.Wait(std::chrono::seconds(120));
}

TEST(ToolTest, SameFolderAndSeedGiveByteIdenticalExperienceFiles) {
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        PlayFolder folder;
        WriteAllLevelPresets();
        ASSERT_EQ(RunTool({"--games", "400", "--seed", "2024"}), 0) << ReadFile("stderr.txt");
        ASSERT_GT(LoadedCount("new.npm"), 0);
        runs.push_back(ReadFile("new.npm") + "|" + ReadFile("new.npc"));
    }
    EXPECT_TRUE(runs[0] == runs[1]) << "two runs from the same folder and seed differ";
}

TEST(ToolTest, AnInterruptMidRunStillSavesValidExperienceFiles) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        PlayFolder folder;
        WriteAllLevelPresets();
        ToolProcess tool({"--games", "1000000000", "--seed", "5"});
        ASSERT_TRUE(tool.Started());
        ASSERT_TRUE(tool.WaitUntilCatching(signal, std::chrono::seconds(30)));
        // Let it play for a while, so that the signal lands mid-run.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        tool.Signal(signal);
        ASSERT_EQ(tool.Wait(std::chrono::seconds(60)), 0) << ReadFile("stderr.txt");

        const std::string out = ReadFile("stdout.txt");
        EXPECT_NE(out.find("stopped by a signal"), std::string::npos) << out;
        for (const char* file : {"new.npm", "new.npc"}) {
            const auto size = std::filesystem::file_size(file);
            EXPECT_EQ(size % 56, 0u) << file;
            EXPECT_GT(size, 56u) << file << " holds what was learnt";
            EXPECT_EQ(LoadedCount(file), static_cast<std::int32_t>(size / 56 - 1)) << file;
        }
        EXPECT_NE(ReadFile("tholex.ini").find("niveau=0"), std::string::npos)
            << "the configuration was saved too";
    }
}

TEST(ToolTest, PrintsAPlainSummaryWhenNotOnATerminal) {
    PlayFolder folder;
    WriteAllLevelPresets();
    ASSERT_EQ(RunTool({"--games", "30", "--seed", "1"}), 0);
    const std::string out = ReadFile("stdout.txt");
    EXPECT_EQ(out.find('\r'), std::string::npos) << "no progress bar into a file";
    EXPECT_NE(out.find("30 games"), std::string::npos) << out;
    EXPECT_NE(out.find("games/s"), std::string::npos);
    EXPECT_NE(out.find("machine O wins"), std::string::npos);
}

// Lines of moves in, one line a position out; a bad line is told by its
// number and the others are still solved.
TEST(ToolTest, SolveReadsPositionsFromStandardInput) {
    PlayFolder folder;
    // 4444444 is not playable (a full column), 1212121 is over, 12x is no
    // game; the 4 after the blank is ignored.
    WriteFile("stdin.txt", "112233 4\n4444444\n12x\n1212121\n1122336\n");
    EXPECT_EQ(RunTool({"--solve", "--no-book"}), 1) << ReadFile("stderr.txt");
    const std::string out = ReadFile("stdout.txt");
    const std::string err = ReadFile("stderr.txt");
    // 112233: the first player wins at once, with the 7th token of the game:
    // (44 - 7) / 2 = 18. The line after the refused ones is still solved.
    EXPECT_EQ(out.rfind("112233 18 ", 0), 0u) << out;
    EXPECT_NE(out.find("\n1122336 "), std::string::npos) << out;
    for (const char* refused : {"line 2", "line 3", "line 4"})
        EXPECT_NE(err.find(refused), std::string::npos) << refused << ": " << err;
    EXPECT_EQ(err.find("line 1:"), std::string::npos) << err;
    EXPECT_EQ(err.find("line 5"), std::string::npos) << err;
}

TEST(ToolTest, ExitCodes) {
    PlayFolder folder;
    EXPECT_EQ(RunTool({"--help"}), 0);
    EXPECT_NE(ReadFile("stdout.txt").find("Usage:"), std::string::npos);
    EXPECT_EQ(RunTool({"--games", "-4"}), 2);
    EXPECT_NE(ReadFile("stderr.txt").find("Usage:"), std::string::npos);
    EXPECT_EQ(RunTool({"--evaluate", "5", "--against", "oracle"}), 2);
    EXPECT_EQ(RunTool({"--evaluate", "4", "--level", "all", "--against", "greedy"}), 0)
        << ReadFile("stderr.txt");
    EXPECT_FALSE(std::filesystem::exists("new.npm")) << "an evaluation writes nothing";
}

// An experience file of n entries, each of its own position.
std::string ExperienceBytes(int n) {
    std::string bytes;
    for (int i = 0; i <= n; ++i) {
        PositionRecord r{};
        r.cells.fill(' ');
        r.cells[static_cast<std::size_t>(i % kCells)] = 'O';
        r.column = i % kColumns;
        r.plays = 1;
        r.wins = 1;
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

TEST(ToolTest, ASecondProgramOnThePlayFolderDoesNotStartAndNamesTheFirst) {
    PlayFolder folder;
    WriteAllLevelPresets();
    FolderLockAttempt held = TryLockFolder(folder.Path().string());
    ASSERT_EQ(held.outcome, FolderLockAttempt::Outcome::Acquired);
    EXPECT_EQ(RunTool({"--games", "20", "--seed", "1"}), 1);
    const std::string err = ReadFile("stderr.txt");
    EXPECT_NE(err.find("pid " + std::to_string(::getpid())), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists("new.npm")) << "it did not play";
    // An evaluation writes nothing and takes no lock.
    EXPECT_EQ(RunTool({"--evaluate", "4", "--against", "random", "--seed", "1"}), 0)
        << ReadFile("stderr.txt");
    held.lock.Release();
    EXPECT_EQ(RunTool({"--games", "20", "--seed", "1"}), 0) << ReadFile("stderr.txt");
}

// A lock file that could hurt another file is not used: the run says why on
// one line, trains without a lock and leaves the file the lock names whole.
TEST(ToolTest, ALockFileItMayNotUseIsToldAndLeftAsItWas) {
    struct Case {
        const char* name;
        bool hardLink;  // otherwise a symbolic link
        const char* reason;
    };
    for (const Case& c : {Case{"hard link", true, "more than one link"},
                          Case{"symbolic link", false, "a symbolic link"}}) {
        SCOPED_TRACE(c.name);
        PlayFolder folder;
        WriteAllLevelPresets();
        const std::string precious = (folder.Path().parent_path() / "precious.txt").string();
        std::ofstream(precious, std::ios::trunc) << "a person's notes\n";
        if (c.hardLink) {
            std::filesystem::create_hard_link(precious, "tholex.lock");
        } else {
            std::filesystem::create_symlink(precious, "tholex.lock");
        }
        EXPECT_EQ(RunTool({"--games", "20", "--seed", "1"}), 0) << ReadFile("stderr.txt");
        const std::string err = ReadFile("stderr.txt");
        EXPECT_NE(err.find(std::string("tholex.lock: ") + c.reason + ")"), std::string::npos)
            << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(ReadFile(precious), "a person's notes\n");
        EXPECT_GT(LoadedCount("new.npm"), 0) << "it trained all the same";
        std::filesystem::remove(precious);
    }
}

TEST(ToolTest, AnExperienceFileThatCannotBeSavedGivesExitOne) {
    PlayFolder folder;
    WriteAllLevelPresets();
    WriteLevelPreset(0, DefaultParameters(), "nofolder/x.npm", DefaultParameters(), "new.npc");
    EXPECT_EQ(RunTool({"--games", "20", "--seed", "1"}), 1);
    const std::string err = ReadFile("stderr.txt");
    EXPECT_NE(err.find("nofolder/x.npm"), std::string::npos) << err;
    EXPECT_NE(err.find("the folder does not exist"), std::string::npos) << err;
    EXPECT_GT(LoadedCount("new.npc"), 0) << "the other side was saved";
}

// What a user without privileges gets: the tool run as nobody, from a copy,
// in a play folder it may enter.
enum class Permission : std::uint8_t { ReadOnlyFile, ReadOnlyFolder };

struct PermissionCase {
    const char* name;
    Permission permission;
    const char* reason;  // in the message about new.npm
};

void PrintTo(const PermissionCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolPermissionTest : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(ToolPermissionTest, KeepsTheFilesItMayNotReplaceAndExitsOne) {
    THOLEX_REQUIRE_NOBODY();
    PlayFolder folder;
    WriteAllLevelPresets();
    namespace fs = std::filesystem;
    fs::create_directory("bin");
    fs::copy_file(THOLEX_TRAIN_PATH, "bin/tholex-train");
    ASSERT_EQ(::chmod("bin/tholex-train", 0755), 0);
    WriteFile("new.npm", ExperienceBytes(5));
    WriteFile("new.npc", ExperienceBytes(3));
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const bool readOnlyFolder = GetParam().permission == Permission::ReadOnlyFolder;
    // The folder is nobody's own, or root's and closed to writing by others.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    if (!readOnlyFolder) {
        ASSERT_EQ(::chown(folder.Path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            ASSERT_EQ(::chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
    }
    for (const char* file : {"new.npm", "new.npc"}) {
        ASSERT_EQ(::chown(file, nobody->pw_uid, nobody->pw_gid), 0);
    }
    if (!readOnlyFolder) {
        ASSERT_EQ(::chmod("new.npm", 0444), 0);
    }
    const std::string machineBefore = ReadFile("new.npm");
    const std::string trainerBefore = ReadFile("new.npc");

    const std::string command =
        "runuser -u nobody -- " +
        ::tholex::testing::Quoted((folder.Path() / "bin/tholex-train").string()) +
        " --games 50 --seed 1 >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << ReadFile("stderr.txt");
    const std::string err = ReadFile("stderr.txt");
    EXPECT_NE(err.find("new.npm"), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
    EXPECT_EQ(ReadFile("new.npm"), machineBefore) << "the machine's file keeps its bytes";
    if (readOnlyFolder) {
        EXPECT_EQ(ReadFile("new.npc"), trainerBefore);
    }
    EXPECT_EQ(fs::status("new.npm").permissions(),
              readOnlyFolder ? fs::perms(0644) : fs::perms(0444));
}

INSTANTIATE_TEST_SUITE_P(
    Nobody, ToolPermissionTest,
    ::testing::Values(PermissionCase{"ReadOnlyFile", Permission::ReadOnlyFile, "read-only"},
                      PermissionCase{"ReadOnlyFolder", Permission::ReadOnlyFolder,
                                     "not allowed to write in the folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex::train

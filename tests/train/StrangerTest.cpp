// The installed trainer where another user prepared the play folder, or
// where memory runs out: it writes nothing outside the folder that it was
// not given, replaces only experience files, and drops a game it has no
// memory to learn instead of the run.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/AsNobody.h"
#include "TrainTestSupport.h"

// The sanitizer's own reservations of address space do not run under a
// memory limit.
#if defined(__SANITIZE_ADDRESS__)
#define THOLEX_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define THOLEX_UNDER_ASAN 1
#endif
#endif

namespace tholex::train {
namespace {

namespace fs = std::filesystem;
using testing::DefaultParameters;
using testing::PlayFolder;
using testing::Quoted;
using testing::ReadFile;
using testing::WriteAllLevelPresets;
using testing::WriteFile;
using testing::WriteLevelPreset;

// Runs the trainer in the current folder through the shell (with `before`
// ahead of it, such as a ulimit), its output into files; the exit code, or
// -1 when it did not end normally.
int RunTrainer(const std::string& arguments, const std::string& before = "") {
    const std::string command =
        "bash -c " + Quoted(before + "exec " + Quoted(THOLEX_TRAIN_PATH) + " " + arguments) +
        " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct PresetCase {
    const char* name;
    const char* file;     // in a folder only root may enter
    const char* content;  // nullptr: no file there
    const char* reason;   // told with the file's path
};

void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << c.name;
}

class PresetOutsideTest : public ::testing::TestWithParam<PresetCase> {};

// The play folder is another user's, its preset names a file of root's
// elsewhere: root's trainer neither creates nor replaces it.
TEST_P(PresetOutsideTest, RootsTrainerLeavesAFileOutsideThePlayFolderAlone) {
    THOLEX_REQUIRE_ROOT();
    const PresetCase& c = GetParam();
    PlayFolder folder;
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path rootOnly = folder.Path() / "rootonly";
    fs::create_directory(rootOnly);
    ASSERT_EQ(::chmod(rootOnly.c_str(), 0700), 0);
    const std::string target = (rootOnly / c.file).string();
    if (c.content != nullptr) {
        WriteFile(target, c.content);
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    }
    fs::create_directory("play");
    fs::current_path("play");
    WriteAllLevelPresets();
    WriteLevelPreset(0, DefaultParameters(), target, DefaultParameters(), "new.npc");
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        ASSERT_EQ(::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    ASSERT_EQ(::chown(".", nobody->pw_uid, nobody->pw_gid), 0);

    EXPECT_EQ(RunTrainer("--games 100 --seed 1"), 1);
    const std::string err = ReadFile("stderr.txt");
    EXPECT_NE(err.find(target), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    if (c.content == nullptr) {
        EXPECT_FALSE(fs::exists(target)) << "a file was created outside the play folder";
    } else {
        EXPECT_EQ(ReadFile(target), c.content) << "root's file was replaced";
    }
    EXPECT_GT(testing::LoadedCount("new.npc"), 0) << "the other side was saved";
}

INSTANTIATE_TEST_SUITE_P(
    AsRoot, PresetOutsideTest,
    ::testing::Values(PresetCase{"MissingFile", "created-by-root.npm", nullptr,
                                 "outside the play folder"},
                      PresetCase{"EmptyFile", "empty.npm", "", "not an experience file"},
                      PresetCase{"TextOfOneRecord", "notes.npm",
                                 "root secret config, exactly fifty-six bytes long.......\n",
                                 "not an experience file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A base of distinct positions, each of valid cells, with its trailing record.
void WriteLargeBase(const std::string& path, int records) {
    std::ofstream out(path, std::ios::binary);
    std::string record(kRecordSize, '\0');
    for (int i = 0; i < records; ++i) {
        int x = i;
        for (int k = 0; k < kCells; ++k) {
            record[static_cast<std::size_t>(k)] = " O#"[x % 3];
            x /= 3;
        }
        record[44] = static_cast<char>(i % 7);
        record[48] = 10;
        record[52] = 5;
        out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    out << std::string(kRecordSize, '\0');
}

TEST(OutOfMemoryTest, AGameWithoutMemoryToLearnIsDroppedAndTheFilesStayWhole) {
#if defined(THOLEX_UNDER_ASAN)
    GTEST_SKIP() << "the sanitizer's own reservations do not run under a memory limit";
#endif
    PlayFolder folder;
    WriteAllLevelPresets();
    constexpr int kRecords = 2'000'000;  // 112 MB
    WriteLargeBase("base.npm", kRecords);
    const std::string base = ReadFile("base.npm");
    // The least memory in which the base loads: its growth by a game's
    // learning then cannot be had.
    bool loaded = false;
    for (int megabytes = 200; megabytes <= 600 && !loaded; megabytes += 50) {
        SCOPED_TRACE(megabytes);
        fs::copy_file("base.npm", "new.npm", fs::copy_options::overwrite_existing);
        fs::remove("new.npc");
        const int code = RunTrainer("--games 20 --seed 1",
                                    "ulimit -v " + std::to_string(megabytes * 1000) + "; ");
        const std::string err = ReadFile("stderr.txt");
        if (err.find("not loaded") != std::string::npos) continue;
        loaded = true;
        EXPECT_EQ(code, 1) << err;
        EXPECT_NE(err.find("new.npm: out of memory: this game was not learned"), std::string::npos)
            << err;
        EXPECT_EQ(err.find("bad_alloc"), std::string::npos) << err;
        EXPECT_EQ(ReadFile("new.npm"), base) << "the base is saved whole, as it was";
        EXPECT_EQ(fs::file_size("new.npc") % kRecordSize, 0u);
        EXPECT_GT(testing::LoadedCount("new.npc"), 0) << "the trainer's side learnt its games";
    }
    EXPECT_TRUE(loaded) << "the base did not load under any limit tried";
}

// The book beside a copy of the program is something else than a book: it
// is told as what it is, not as missing.
struct BookCase {
    const char* name;
    const char* make;    // the shell command that puts it there, as $1
    const char* reason;  // after "the opening book could not be read"
};

void PrintTo(const BookCase& c, std::ostream* os) {
    *os << c.name;
}

class BookBesideTest : public ::testing::TestWithParam<BookCase> {};

TEST_P(BookBesideTest, IsToldAsWhatItIs) {
    PlayFolder folder;
    fs::create_directories("bin");
    fs::create_directories("share/tholex/book");
    fs::create_directories("play");
    fs::copy_file(THOLEX_TRAIN_PATH, "bin/tholex-train");
    ASSERT_EQ(::chmod("bin/tholex-train", 0755), 0);
    const std::string book = (folder.Path() / "share/tholex/book/opening.book").string();
    ASSERT_EQ(
        std::system(
            ("bash -c " + Quoted(std::string(GetParam().make)) + " - " + Quoted(book)).c_str()),
        0);
    fs::current_path("play");
    WriteAllLevelPresets();
    const std::string command = Quoted((folder.Path() / "bin/tholex-train").string()) +
                                " --games 1 --seed 1 --against perfect >stdout.txt 2>stderr.txt";
    ASSERT_TRUE(WIFEXITED(std::system(command.c_str())));
    const std::string err = ReadFile("stderr.txt");
    EXPECT_NE(err.find(book + ": the opening book could not be read (" + GetParam().reason + ")"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("there is no opening book"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BookBesideTest,
                         ::testing::Values(BookCase{"Fifo", "mkfifo \"$1\"", "a FIFO"},
                                           BookCase{"Folder", "mkdir \"$1\"", "a folder"},
                                           BookCase{"DevZero", "ln -s /dev/zero \"$1\"",
                                                    "a device"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex::train

#include "platform/AtomicFile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "TempFolder.h"

namespace tholex {
namespace {

// Data with every byte value, NULs included, so nothing is treated as text.
std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return data;
}

class AtomicFileTest : public ::testing::Test {
  protected:
    void TearDown() override { AtomicFileWriter::SetTestHooks({}); }
    testing::TempFolder folder{"platform"};
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporary) {
    const std::string path = folder.File("target.bin");
    for (const std::string& data : {std::string(), std::string("short"), Pattern(300000)}) {
        SCOPED_TRACE(data.size());
        testing::WriteAll(path, "previous content");
        ASSERT_TRUE(WriteFileAtomically(path, data));
        EXPECT_EQ(testing::ReadAll(path), data);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"target.bin"});
    }
}

TEST_F(AtomicFileTest, CreatesAMissingFileInAnExistingFolder) {
    const std::string path = folder.File("new.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "hello"));
    EXPECT_EQ(testing::ReadAll(path), "hello");
}

TEST_F(AtomicFileTest, PiecesOfAnySizeArriveInOrder) {
    // Small pieces are buffered, large ones go straight through: the mix must
    // keep the order of the bytes.
    const std::string path = folder.File("pieces.bin");
    const std::string big = Pattern(100000);
    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.Open());
    std::string expected;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(writer.Write("abc", 3));
        ASSERT_TRUE(writer.Write(big.data(), big.size()));
        ASSERT_TRUE(writer.Write("", 0));
        expected += "abc" + big;
    }
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(testing::ReadAll(path), expected);
}

struct FailureCase {
    const char* name;
    std::size_t dataSize;
    std::size_t failAfter;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicFileFailureTest : public AtomicFileTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AtomicFileFailureTest, OldFileSurvivesByteForByte) {
    const FailureCase& c = GetParam();
    const std::string path = folder.File("target.bin");
    const std::string old = Pattern(5000) + "old end";
    testing::WriteAll(path, old);
    AtomicFileWriter::SetTestHooks({.failAfterBytes = c.failAfter});

    EXPECT_FALSE(WriteFileAtomically(path, Pattern(c.dataSize)));
    EXPECT_EQ(testing::ReadAll(path), old);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"target.bin"}) << "temporary left behind";
}

TEST_P(AtomicFileFailureTest, MissingTargetStaysMissing) {
    const FailureCase& c = GetParam();
    const std::string path = folder.File("never.bin");
    AtomicFileWriter::SetTestHooks({.failAfterBytes = c.failAfter});

    EXPECT_FALSE(WriteFileAtomically(path, Pattern(c.dataSize)));
    EXPECT_TRUE(folder.Names().empty());
}

// Sizes below and above the writer's buffer, so that both the buffered path
// (failure at commit) and the direct path (failure at write) are taken.
INSTANTIATE_TEST_SUITE_P(
    FailAfterBytes, AtomicFileFailureTest,
    ::testing::Values(FailureCase{"SmallNone", 10, 0}, FailureCase{"SmallOne", 10, 1},
                      FailureCase{"SmallMiddle", 10, 5}, FailureCase{"SmallAll", 10, 10},
                      FailureCase{"LargeNone", 200000, 0}, FailureCase{"LargeOne", 200000, 1},
                      FailureCase{"LargeMiddle", 200000, 100000},
                      FailureCase{"LargeAll", 200000, 200000}, FailureCase{"EmptyAll", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, EveryStepFailsAfterAFailure) {
    const std::string path = folder.File("target.bin");
    testing::WriteAll(path, "old");
    AtomicFileWriter::SetTestHooks({.failAfterBytes = 2});
    const std::string big = Pattern(200000);

    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.Open());
    EXPECT_FALSE(writer.Write(big.data(), big.size()));
    EXPECT_NE(writer.Error(), 0);
    AtomicFileWriter::SetTestHooks({});
    EXPECT_FALSE(writer.Write("x", 1));
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(testing::ReadAll(path), "old");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"target.bin"});
}

TEST_F(AtomicFileTest, MisuseIsRefusedWithoutTouchingTheTarget) {
    const std::string path = folder.File("target.bin");
    testing::WriteAll(path, "old");
    {
        AtomicFileWriter notOpened(path);
        EXPECT_FALSE(notOpened.Write("x", 1));
        EXPECT_FALSE(notOpened.Commit());
    }
    {
        AtomicFileWriter twice(path);
        ASSERT_TRUE(twice.Open());
        EXPECT_FALSE(twice.Open());
        EXPECT_FALSE(twice.Commit());
    }
    {
        AtomicFileWriter committed(path);
        ASSERT_TRUE(committed.Open());
        ASSERT_TRUE(committed.Write("new", 3));
        ASSERT_TRUE(committed.Commit());
        EXPECT_FALSE(committed.Write("more", 4));
        EXPECT_FALSE(committed.Commit());
    }
    EXPECT_EQ(testing::ReadAll(path), "new");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"target.bin"});
}

TEST_F(AtomicFileTest, UncommittedWriterRemovesItsTemporary) {
    const std::string path = folder.File("target.bin");
    testing::WriteAll(path, "old");
    {
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("new", 3));
        ASSERT_EQ(folder.Names().size(), 2u) << "the temporary lives beside the target";
    }
    EXPECT_EQ(testing::ReadAll(path), "old");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"target.bin"});
}

TEST_F(AtomicFileTest, KillBeforeRenameKeepsTheOldFile) {
    const std::string path = folder.File("target.bin");
    const std::string old = "old content";
    const std::string fresh = Pattern(100000);
    testing::WriteAll(path, old);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter::SetTestHooks({.exitBeforeRename = true});
        WriteFileAtomically(path, fresh);
        ::_exit(3);  // reached only when the hook did not stop the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the child was not stopped before the rename";

    EXPECT_EQ(testing::ReadAll(path), old);
    // The complete temporary stays behind under a hidden name that readers of
    // the target never open.
    std::set<std::string> names = folder.Names();
    names.erase("target.bin");
    ASSERT_EQ(names.size(), 1u);
    const std::string leftover = *names.begin();
    EXPECT_EQ(leftover.front(), '.');
    EXPECT_EQ(testing::ReadAll(folder.File(leftover)), fresh);

    // A later write is not hindered by the leftover.
    ASSERT_TRUE(WriteFileAtomically(path, "after"));
    EXPECT_EQ(testing::ReadAll(path), "after");
}

TEST_F(AtomicFileTest, MissingFolderFailsWithoutCreatingIt) {
    const std::string path = folder.File("missing/deeper/target.bin");
    AtomicFileWriter writer(path);
    EXPECT_FALSE(writer.Open());
    EXPECT_EQ(writer.Error(), ENOENT);
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(WriteFileAtomically(path, "data"));
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(AtomicFileTest, UnusableTargetsFailCleanly) {
    std::filesystem::create_directory(folder.File("folder"));
    const std::string longName(255, 'n');  // the longest name a folder entry can have
    const std::string tooLong = folder.File(std::string(5000, 'p') + "/x");
    struct Case {
        std::string path;
        bool succeeds;
    };
    for (const Case& c : {Case{folder.File("folder"), false}, Case{folder.File("folder") + "/", false},
                          Case{"", false}, Case{tooLong, false}, Case{folder.File(longName), true}}) {
        SCOPED_TRACE(c.path.substr(0, 80));
        EXPECT_EQ(WriteFileAtomically(c.path, "data"), c.succeeds);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("folder")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("folder")));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"folder", longName}));
    EXPECT_EQ(testing::ReadAll(folder.File(longName)), "data");
}

TEST_F(AtomicFileTest, NeverReplacesWhatIsNotARegularFile) {
    // Renaming over a pipe or a device (think of /dev/null, which a program
    // running as root could replace) would leave a plain file in its place.
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder.File("pipe"), folder.File("link-to-pipe"));
    for (const std::string name : {"pipe", "link-to-pipe"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WriteFileAtomically(folder.File(name), "data"));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder.File("pipe")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link-to-pipe")));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"pipe", "link-to-pipe"}));  // no temporary left

    // A target that turns into a pipe between Open and Commit is not replaced either.
    AtomicFileWriter writer(folder.File("later"));
    ASSERT_TRUE(writer.Open());
    ASSERT_TRUE(writer.Write("data", 4));
    ASSERT_EQ(::mkfifo(folder.File("later").c_str(), 0600), 0);
    EXPECT_FALSE(writer.Commit());
    EXPECT_TRUE(std::filesystem::is_fifo(folder.File("later")));
}

TEST_F(AtomicFileTest, KeepsPermissionsAndSymbolicLinks) {
    const std::string real = folder.File("real.ini");
    const std::string link = folder.File("link.ini");
    testing::WriteAll(real, "old");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    std::filesystem::create_symlink("real.ini", link);

    ASSERT_TRUE(WriteFileAtomically(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(testing::ReadAll(real), "new");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"link.ini", "real.ini"}));
}

}  // namespace
}  // namespace tholex

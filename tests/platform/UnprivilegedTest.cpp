// What a user without privileges may and may not replace or load. CI runs
// as root, which ignores permissions, so each case runs the probe program as
// nobody, from a copy in a folder of its own.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "AsNobody.h"
#include "TestFiles.h"
#include "platform/FolderLock.h"

namespace tholex {
namespace {

namespace fs = std::filesystem;

enum class Owner : unsigned char { Nobody, Root };

// The folders a case can put its file in: nobody's own, one of root's that
// everybody may write, and one of root's that nobody may write.
enum class Folder : unsigned char { Own, SharedByRoot, RootOnly };

class UnprivilegedTest : public testing::TempFolderTest {
  protected:
    void SetUp() override {
        THOLEX_REQUIRE_NOBODY();
        TempFolderTest::SetUp();
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        nobodyUid_ = nobody->pw_uid;
        nobodyGid_ = nobody->pw_gid;
        // The test folder is root's and private; nobody may enter but not write it.
        ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
        probe_ = PathOf("probe");
        fs::copy_file(THOLEX_FILE_PROBE_PATH, probe_);
        ASSERT_EQ(::chmod(probe_.c_str(), 0755), 0);
        for (const auto& [folder, mode, owner] :
             {std::tuple{Folder::Own, 0755, Owner::Nobody},
              std::tuple{Folder::SharedByRoot, 0777, Owner::Root},
              std::tuple{Folder::RootOnly, 0755, Owner::Root}}) {
            const std::string path = FolderPath(folder);
            ASSERT_TRUE(fs::create_directory(path));
            ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(mode)), 0);
            Give(path, owner);
        }
    }

    std::string FolderPath(Folder folder) const {
        switch (folder) {
            case Folder::Own:
                return PathOf("own");
            case Folder::SharedByRoot:
                return PathOf("shared");
            case Folder::RootOnly:
                break;
        }
        return PathOf("rootonly");
    }

    void Give(const std::string& path, Owner owner) const {
        if (owner == Owner::Nobody) {
            ASSERT_EQ(::chown(path.c_str(), nobodyUid_, nobodyGid_), 0);
        }
    }

    std::set<std::string> NamesIn(const std::string& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    uid_t nobodyUid_ = 0;
    gid_t nobodyGid_ = 0;
    std::string probe_;
};

struct WriteCase {
    const char* name;
    Folder folder;
    bool fileExists;
    Owner owner;
    mode_t mode;
    const char* expected;  // what the probe prints
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class UnprivilegedWriteTest : public UnprivilegedTest,
                              public ::testing::WithParamInterface<WriteCase> {};

TEST_P(UnprivilegedWriteTest, ReplacesOnlyWhatAnOpenForWritingWouldAllow) {
    const WriteCase& c = GetParam();
    const std::string folder = FolderPath(c.folder);
    const std::string path = folder + "/base.npm";
    const std::string old = "old bytes\n";
    if (c.fileExists) {
        WriteRaw(path, old);
        Give(path, c.owner);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    }
    struct stat before {};
    if (c.fileExists) {
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
    }

    const testing::ProbeResult result = testing::RunAsNobody(probe_, {"write", path, "new bytes"});
    EXPECT_EQ(result.output, c.expected);
    const bool replaced = std::string(c.expected) == "ok";
    EXPECT_EQ(result.exitCode, replaced ? 0 : 1);

    if (replaced) {
        EXPECT_EQ(ReadRaw(path), "new bytes");
    } else if (c.fileExists) {
        EXPECT_EQ(ReadRaw(path), old) << "a refused save changed the file";
    } else {
        EXPECT_FALSE(fs::exists(path));
    }
    if (c.fileExists) {
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
        EXPECT_EQ(NamesIn(folder), std::set<std::string>{"base.npm"}) << "a temporary was left";
    } else {
        EXPECT_TRUE(NamesIn(folder).empty()) << "a temporary was left";
    }
}

INSTANTIATE_TEST_SUITE_P(
    AsNobody, UnprivilegedWriteTest,
    ::testing::Values(
        WriteCase{"OwnFileKeepsItsMode", Folder::Own, true, Owner::Nobody, 0640, "ok"},
        WriteCase{"ReadOnlyFileKeepsItsBytes", Folder::Own, true, Owner::Nobody, 0444, "read-only"},
        WriteCase{"ForeignWritableFileInAWritableFolder", Folder::SharedByRoot, true, Owner::Root,
                  0666, "owned by another user"},
        WriteCase{"ForeignReadOnlyFileInAWritableFolder", Folder::SharedByRoot, true, Owner::Root,
                  0644, "read-only"},
        WriteCase{"OwnFileInAFolderWithoutWritePermission", Folder::RootOnly, true, Owner::Nobody,
                  0644, "not allowed to write in the folder"},
        WriteCase{"NewFileInAFolderWithoutWritePermission", Folder::RootOnly, false, Owner::Nobody,
                  0644, "not allowed to write in the folder"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoadCase {
    const char* name;
    Folder folder;
    bool fileExists;
    Owner owner;
    mode_t mode;
    const char* expected;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class UnprivilegedLoadTest : public UnprivilegedTest,
                             public ::testing::WithParamInterface<LoadCase> {};

TEST_P(UnprivilegedLoadTest, LoadsOnlyWhatAnOpenForUpdateWouldAllow) {
    const LoadCase& c = GetParam();
    const std::string path = FolderPath(c.folder) + "/base.npm";
    if (c.fileExists) {
        WriteRaw(path, "records");
        Give(path, c.owner);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    }
    EXPECT_EQ(testing::RunAsNobody(probe_, {"check", path}).output, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AsNobody, UnprivilegedLoadTest,
    ::testing::Values(
        LoadCase{"OwnFile", Folder::Own, true, Owner::Nobody, 0600, "loadable"},
        LoadCase{"OwnReadOnlyFile", Folder::Own, true, Owner::Nobody, 0444, "read-only"},
        LoadCase{"OwnWriteOnlyFile", Folder::Own, true, Owner::Nobody, 0200, "cannot be read"},
        LoadCase{"ForeignReadableFile", Folder::SharedByRoot, true, Owner::Root, 0644, "read-only"},
        LoadCase{"ForeignWritableFile", Folder::SharedByRoot, true, Owner::Root, 0666,
                 "owned by another user"},
        LoadCase{"ForeignPrivateFile", Folder::SharedByRoot, true, Owner::Root, 0600,
                 "cannot be read"},
        LoadCase{"OwnFileInARootFolder", Folder::RootOnly, true, Owner::Nobody, 0600, "loadable"},
        LoadCase{"MissingFile", Folder::Own, false, Owner::Nobody, 0600, "missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder nobody may not write holds no lock file of its own: the reason
// says so, rather than calling the folder missing.
TEST_F(UnprivilegedTest, AFolderThatCannotTakeTheLockFileIsReadOnly) {
    EXPECT_EQ(testing::RunAsNobody(probe_, {"lock", FolderPath(Folder::RootOnly)}).output,
              "not allowed to write in the folder");
    EXPECT_EQ(testing::RunAsNobody(probe_, {"lock", FolderPath(Folder::Own)}).output, "locked");
}

// Another user cannot open the owner's lock file to hold it, so cannot keep
// the owner from playing: a lock file is private from the start, and one left
// readable by everyone (as older lock files were) is narrowed when taken.
TEST_F(UnprivilegedTest, AnotherUserCannotHoldTheOwnersLock) {
    const std::string folder = FolderPath(Folder::RootOnly);
    const std::string lock = folder + "/" + std::string(FolderLock::kFileName);
    for (const bool leftReadable : {false, true}) {
        SCOPED_TRACE(leftReadable ? "an older lock file readable by all" : "a new lock file");
        fs::remove(lock);
        if (leftReadable) {
            WriteRaw(lock, "");
            ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
        }
        {
            FolderLockAttempt own = TryLockFolder(folder);
            ASSERT_EQ(own.outcome, FolderLockAttempt::Outcome::Acquired);
        }
        EXPECT_EQ(testing::RunAsNobody(probe_, {"hold", lock}).output, "cannot open");
        EXPECT_EQ(TryLockFolder(folder).outcome, FolderLockAttempt::Outcome::Acquired);
    }
    // And the other user, in the owner's folder, is told whose lock it is.
    const testing::ProbeResult theirs = testing::RunAsNobody(probe_, {"lock", folder});
    EXPECT_EQ(theirs.output, "owned by another user");
}

}  // namespace
}  // namespace tholex

#include "platform/FileChecks.h"

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "AsNobody.h"
#include "TestFiles.h"
#include "platform/AtomicFile.h"

namespace tholex {
namespace {

namespace fs = std::filesystem;

class FileChecksTest : public testing::TempFolderTest {};

TEST_F(FileChecksTest, WhatMayBeLoaded) {
    WriteRaw(PathOf("small.npm"), std::string(56, 'r'));
    WriteRaw(PathOf("big.npm"), std::string(57, 'r'));
    fs::create_directory(PathOf("folder.npm"));
    ASSERT_EQ(::mkfifo(PathOf("pipe.npm").c_str(), 0600), 0);
    fs::create_symlink("small.npm", PathOf("link.npm"));
    fs::create_symlink("nowhere.npm", PathOf("dangling.npm"));
    WriteRaw(PathOf("file"), "x");

    using Verdict = LoadCheck::Verdict;
    struct Case {
        const char* name;
        Verdict verdict;
        FileFault fault;
    };
    for (const Case& c : {Case{"small.npm", Verdict::Loadable, FileFault::None},
                          // It could not be saved back: a save never writes through a link.
                          Case{"link.npm", Verdict::Refused, FileFault::SymbolicLink},
                          Case{"big.npm", Verdict::Refused, FileFault::TooBig},
                          Case{"folder.npm", Verdict::Refused, FileFault::NotRegularFile},
                          Case{"pipe.npm", Verdict::Refused, FileFault::NotRegularFile},
                          Case{"missing.npm", Verdict::Missing, FileFault::None},
                          Case{"dangling.npm", Verdict::Refused, FileFault::SymbolicLink},
                          Case{"file/below.npm", Verdict::Refused, FileFault::System}}) {
        SCOPED_TRACE(c.name);
        const LoadCheck check = CheckLoadable(PathOf(c.name), 56);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.failure.fault, c.fault);
        if (c.verdict == Verdict::Refused) {
            EXPECT_EQ(check.failure.path, PathOf(c.name));
            EXPECT_NE(check.failure.Describe().find(PathOf(c.name) + ": "), std::string::npos);
        }
    }
    EXPECT_EQ(CheckLoadable(PathOf("big.npm"), 56).failure.Reason(), "too big");
    EXPECT_EQ(CheckLoadable(PathOf("file/below.npm"), 56).failure.Reason(), "Not a directory");
    EXPECT_TRUE(fs::is_fifo(PathOf("pipe.npm"))) << "the check opens nothing";
}

// Root passes every access check; a file without its owner's write bit, or
// one of another user, is still refused, as it would not be saved back.
TEST_F(FileChecksTest, RootLoadsNoReadOnlyFileAndNoFileOfAnotherUser) {
    THOLEX_REQUIRE_ROOT();
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    struct Case {
        const char* name;
        bool nobodys;
        mode_t mode;
        FileFault fault;
    };
    for (const Case& c : {Case{"own.npm", false, 0600, FileFault::None},
                          Case{"own-444.npm", false, 0444, FileFault::ReadOnly},
                          Case{"own-000.npm", false, 0000, FileFault::ReadOnly},
                          Case{"users.npm", true, 0666, FileFault::ForeignOwner},
                          Case{"users-444.npm", true, 0444, FileFault::ReadOnly}}) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        WriteRaw(path, std::string(56, '\0'));
        if (c.nobodys) {
            ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const LoadCheck check = CheckLoadable(path, 56);
        EXPECT_EQ(check.failure.fault, c.fault);
        EXPECT_EQ(check.verdict, c.fault == FileFault::None ? LoadCheck::Verdict::Loadable
                                                            : LoadCheck::Verdict::Refused);
    }
}

TEST_F(FileChecksTest, AFolderRemovedWhileItIsCurrentNoLongerExists) {
    const fs::path before = fs::current_path();
    fs::create_directory(PathOf("play"));
    fs::current_path(PathOf("play"));
    EXPECT_TRUE(FolderOfPathExists("new.npm"));
    fs::remove(PathOf("play"));
    EXPECT_FALSE(FolderOfPathExists("new.npm"));
    EXPECT_FALSE(FolderOfPathExists("./new.npm"));
    fs::current_path(before);
    EXPECT_TRUE(FolderOfPathExists(PathOf("new.npm")));
    EXPECT_FALSE(FolderOfPathExists(PathOf("missing/new.npm")));
    EXPECT_TRUE(FolderOfPathExists("/new.npm"));
}

TEST_F(FileChecksTest, IdentityTellsWhetherTheFileOnDiskIsStillTheLoadedOne) {
    const std::string path = PathOf("base.npm");
    WriteRaw(path, "first");
    const auto loaded = CheckLoadable(path, 1000).identity;
    ASSERT_EQ(IdentityOf(path), loaded);
    EXPECT_EQ(IdentityOf(path), IdentityOf(path)) << "nothing changed";

    // Another program replaced it (a new file of the same size and time
    // would still be a new inode).
    ASSERT_TRUE(WriteFileAtomically(path, "other"));
    EXPECT_NE(IdentityOf(path), loaded);
    EXPECT_EQ(IdentityOf(PathOf("missing")), std::nullopt);

    // Rewritten in place with other bytes of another length.
    const auto replaced = IdentityOf(path);
    WriteRaw(path, "other and longer");
    EXPECT_NE(IdentityOf(path), replaced);
}

TEST_F(FileChecksTest, FailuresDescribeFileAndReason) {
    struct Case {
        FileFault fault;
        int error;
        const char* reason;
    };
    for (const Case& c :
         {Case{FileFault::ReadOnly, EACCES, "read-only"},
          Case{FileFault::NotRegularFile, 0, "not a regular file"},
          Case{FileFault::NoTemporary, EACCES, "no room for a temporary in the folder"},
          Case{FileFault::DiskFull, ENOSPC, "disk full"},
          Case{FileFault::NotBookFile, 0, "not an opening book"},
          Case{FileFault::System, ENAMETOOLONG, "File name too long"}}) {
        const FileFailure failure{"dir/x.npm", c.fault, c.error};
        EXPECT_EQ(failure.Reason(), c.reason);
        EXPECT_EQ(failure.Describe(), std::string("dir/x.npm: ") + c.reason);
    }
}

}  // namespace
}  // namespace tholex

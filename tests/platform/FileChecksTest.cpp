#include "platform/FileChecks.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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
                          Case{"link.npm", Verdict::Loadable, FileFault::None},
                          Case{"big.npm", Verdict::Refused, FileFault::TooBig},
                          Case{"folder.npm", Verdict::Refused, FileFault::NotRegularFile},
                          Case{"pipe.npm", Verdict::Refused, FileFault::NotRegularFile},
                          Case{"missing.npm", Verdict::Missing, FileFault::None},
                          Case{"dangling.npm", Verdict::Missing, FileFault::None},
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
          Case{FileFault::System, ENAMETOOLONG, "File name too long"}}) {
        const FileFailure failure{"dir/x.npm", c.fault, c.error};
        EXPECT_EQ(failure.Reason(), c.reason);
        EXPECT_EQ(failure.Describe(), std::string("dir/x.npm: ") + c.reason);
        EXPECT_EQ(std::string(FileError(failure).what()), failure.Describe());
    }
}

}  // namespace
}  // namespace tholex

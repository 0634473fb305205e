#include "platform/FolderLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "AsNobody.h"
#include "TestFiles.h"

namespace tholex {
namespace {

namespace fs = std::filesystem;

class FolderLockTest : public testing::TempFolderTest {
  protected:
    // A child process that takes the lock, says so through a pipe and then
    // waits to be killed.
    pid_t StartHolder() {
        int ready[2];
        if (::pipe(ready) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            FolderLockAttempt attempt = TryLockFolder(folder_.string());
            const char answer = attempt.outcome == FolderLockAttempt::Outcome::Acquired ? 'y' : 'n';
            [[maybe_unused]] const ssize_t sent = ::write(ready[1], &answer, 1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        const bool told = ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
        if (!told || answer != 'y') {
            if (child > 0) Kill(child);
            return -1;
        }
        return child;
    }

    static void Kill(pid_t child) {
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
};

TEST_F(FolderLockTest, SecondProgramIsRefusedAndNamesTheFirstUntilItIsKilled) {
    const pid_t holder = StartHolder();
    ASSERT_GT(holder, 0) << "the first program did not get the lock";

    FolderLockAttempt second = TryLockFolder(folder_.string());
    EXPECT_EQ(second.outcome, FolderLockAttempt::Outcome::Busy);
    EXPECT_FALSE(second.lock.Held());
    EXPECT_EQ(second.holder, holder);

    // Killed, it can release nothing itself: the lock it left is stale and taken over.
    Kill(holder);
    FolderLockAttempt third = TryLockFolder(folder_.string());
    ASSERT_EQ(third.outcome, FolderLockAttempt::Outcome::Acquired);
    EXPECT_TRUE(third.lock.Held());
    EXPECT_EQ(ReadRaw(PathOf(std::string(FolderLock::kFileName))),
              std::to_string(::getpid()) + "\n");

    // Released, the file tells no pid, and the next program gets the lock.
    third.lock.Release();
    EXPECT_EQ(ReadRaw(PathOf(std::string(FolderLock::kFileName))), "");
    EXPECT_EQ(TryLockFolder(folder_.string()).outcome, FolderLockAttempt::Outcome::Acquired);
}

TEST_F(FolderLockTest, ALockMovesWithItsOwner) {
    FolderLockAttempt first = TryLockFolder(folder_.string());
    ASSERT_TRUE(first.lock.Held());
    FolderLock moved = std::move(first.lock);
    EXPECT_FALSE(first.lock.Held());
    EXPECT_TRUE(moved.Held());
    // Another open of the lock file in this process is refused as well: the
    // lock belongs to the open file, not to the process.
    EXPECT_EQ(TryLockFolder(folder_.string()).outcome, FolderLockAttempt::Outcome::Busy);
    moved = FolderLock();
    EXPECT_EQ(TryLockFolder(folder_.string()).outcome, FolderLockAttempt::Outcome::Acquired);
}

TEST_F(FolderLockTest, WhatCannotHoldALockFailsWithItsTrueReasonAndIsLeftAsItWas) {
    const std::string name(FolderLock::kFileName);
    fs::create_directory(PathOf("linked"));
    fs::create_symlink(PathOf("elsewhere"), PathOf("linked/" + name));
    fs::create_directory(PathOf("piped"));
    ASSERT_EQ(::mkfifo(PathOf("piped/" + name).c_str(), 0600), 0);
    // A hard link planted as the lock file: the file it names must not be
    // emptied, neither at the lock nor at its release.
    fs::create_directory(PathOf("hardlinked"));
    WriteRaw(PathOf("precious"), "a person's notes\n");
    fs::create_hard_link(PathOf("precious"), PathOf("hardlinked/" + name));
    fs::create_directory(PathOf("folder-as-lock"));
    fs::create_directory(PathOf("folder-as-lock/" + name));
    struct Case {
        std::string folder;
        FileFault fault;
    };
    for (const Case& c : {Case{PathOf("missing"), FileFault::MissingFolder},
                          Case{PathOf("linked"), FileFault::SymbolicLink},
                          Case{PathOf("piped"), FileFault::NotRegularFile},
                          Case{PathOf("hardlinked"), FileFault::ManyLinks},
                          Case{PathOf("folder-as-lock"), FileFault::NotRegularFile}}) {
        SCOPED_TRACE(c.folder);
        const FolderLockAttempt attempt = TryLockFolder(c.folder);
        EXPECT_EQ(attempt.outcome, FolderLockAttempt::Outcome::Failed);
        EXPECT_EQ(attempt.failure.fault, c.fault) << attempt.Why();
        EXPECT_FALSE(attempt.lock.Held());
        EXPECT_FALSE(attempt.owner.has_value());
    }
    EXPECT_FALSE(fs::exists(PathOf("elsewhere"))) << "the link was followed";
    EXPECT_EQ(ReadRaw(PathOf("precious")), "a person's notes\n");
    EXPECT_EQ(fs::hard_link_count(PathOf("precious")), 2u);
}

TEST_F(FolderLockTest, ALockFileIsCreatedPrivateAndAnOwnWiderOneIsReplaced) {
    const std::string path = PathOf(std::string(FolderLock::kFileName));
    const mode_t oldMask = ::umask(0);
    {
        FolderLockAttempt fresh = TryLockFolder(folder_.string());
        ASSERT_EQ(fresh.outcome, FolderLockAttempt::Outcome::Acquired);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    ::umask(oldMask);
    // One that others may have opened is a new file; a narrower one is only
    // given back its write bit.
    for (const mode_t mode : {0644, 0666, 0400}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        FolderLockAttempt again = TryLockFolder(folder_.string());
        ASSERT_EQ(again.outcome, FolderLockAttempt::Outcome::Acquired);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(info.st_ino != before.st_ino, (mode & 077) != 0);
        EXPECT_EQ(Names(), std::set<std::string>{std::string(FolderLock::kFileName)});
    }
}

// A stranger that opened the lock file while it was readable by all, and
// holds its flock, keeps no one from playing once the file was narrowed: the
// lock file is replaced by a private one, and the stranger holds nothing.
TEST_F(FolderLockTest, AStrangersFlockOnAnOldLockFileIsPutOutOfTheWay) {
    THOLEX_REQUIRE_ROOT();
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string path = PathOf(std::string(FolderLock::kFileName));
    WriteRaw(path, "");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t stranger = ::fork();
    ASSERT_GE(stranger, 0);
    if (stranger == 0) {
        ::close(ready[0]);
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(1);
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(2);
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "k", 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool held = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ASSERT_TRUE(held) << "the stranger could not take the lock";
    // Narrowed later (as earlier versions did): the stranger's descriptor stays.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    // Where no new lock file can be made (an immutable folder), the stranger
    // is named, and is no program of this user.
    if (std::system(("chattr +i " + folder_.string() + " 2>/dev/null").c_str()) == 0) {
        const FolderLockAttempt held = TryLockFolder(folder_.string());
        [[maybe_unused]] const int cleared = std::system(("chattr -i " + folder_.string()).c_str());
        EXPECT_EQ(held.outcome, FolderLockAttempt::Outcome::Failed);
        EXPECT_EQ(held.failure.fault, FileFault::InUse);
        EXPECT_NE(held.Why().find("process " + std::to_string(stranger) + " (uid " +
                                  std::to_string(nobody->pw_uid) + ", nobody)"),
                  std::string::npos)
            << held.Why();
    }
    {
        FolderLockAttempt attempt = TryLockFolder(folder_.string());
        EXPECT_EQ(attempt.outcome, FolderLockAttempt::Outcome::Acquired) << attempt.Why();
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(info.st_uid, ::geteuid());
        // A second program of this user is still kept out.
        EXPECT_EQ(TryLockFolder(folder_.string()).outcome, FolderLockAttempt::Outcome::Busy);
    }
    ::kill(stranger, SIGKILL);
    ::waitpid(stranger, nullptr, 0);
}

// Root can give the lock file to another user: it is then refused, named
// with its owner, and left as it was.
TEST_F(FolderLockTest, ALockFileOfAnotherUserIsRefusedWithItsOwner) {
    THOLEX_REQUIRE_ROOT();
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string path = PathOf(std::string(FolderLock::kFileName));
    WriteRaw(path, "12345\n");
    ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const FolderLockAttempt attempt = TryLockFolder(folder_.string());
    EXPECT_EQ(attempt.outcome, FolderLockAttempt::Outcome::Failed);
    EXPECT_EQ(attempt.failure.fault, FileFault::ForeignOwner);
    EXPECT_EQ(attempt.owner, nobody->pw_uid);
    EXPECT_NE(attempt.Why().find("owned by another user"), std::string::npos) << attempt.Why();
    EXPECT_NE(attempt.Why().find("nobody"), std::string::npos) << attempt.Why();
    EXPECT_EQ(ReadRaw(path), "12345\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
}

}  // namespace
}  // namespace tholex

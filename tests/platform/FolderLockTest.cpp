#include "platform/FolderLock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

TEST_F(FolderLockTest, WhatCannotHoldALockFailsWithAReason) {
    fs::create_directory(PathOf("linked"));
    fs::create_symlink(PathOf("elsewhere"), PathOf("linked/" + std::string(FolderLock::kFileName)));
    fs::create_directory(PathOf("piped"));
    ASSERT_EQ(::mkfifo(PathOf("piped/" + std::string(FolderLock::kFileName)).c_str(), 0600), 0);
    struct Case {
        std::string folder;
        FileFault fault;
    };
    for (const Case& c : {Case{PathOf("missing"), FileFault::MissingFolder},
                          Case{PathOf("linked"), FileFault::NotRegularFile},
                          Case{PathOf("piped"), FileFault::NotRegularFile}}) {
        SCOPED_TRACE(c.folder);
        const FolderLockAttempt attempt = TryLockFolder(c.folder);
        EXPECT_EQ(attempt.outcome, FolderLockAttempt::Outcome::Failed);
        EXPECT_EQ(attempt.failure.fault, c.fault);
        EXPECT_FALSE(attempt.lock.Held());
    }
    EXPECT_FALSE(fs::exists(PathOf("elsewhere"))) << "the link was followed";
}

}  // namespace
}  // namespace tholex

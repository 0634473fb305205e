#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileChecks.h"

namespace tholex {

// Keeps a second program from working in the same play folder at the same
// time: an exclusive flock on a lock file in the folder, which holds the pid
// of the program that has it. The kernel drops the lock when its holder ends
// in any way, a kill included, so a lock left by a program that no longer
// runs is simply taken by the next one; the file itself stays and is
// rewritten. The lock belongs to the open file: a child made by fork shares
// it, and nothing is kept across exec.
//
// The lock file can hurt nothing and no one: it is opened without following
// a link and only written once it is known to be this user's own regular
// file with no other name (a hard link planted as the lock file would
// otherwise have the file it names emptied). It is created with mode 0600,
// and an own lock file of a wider mode is narrowed to 0600, so that another
// user cannot open it to hold the lock and keep the owner from playing.
class FolderLock {
  public:
    static constexpr std::string_view kFileName = "tholex.lock";

    FolderLock() = default;  // holds nothing
    ~FolderLock() { Release(); }
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Empties the pid in the file and lets the lock go.
    void Release();

  private:
    friend struct FolderLockAttempt LockOrReplace(std::string path, int fd);
    explicit FolderLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

struct FolderLockAttempt {
    enum class Outcome : std::uint8_t {
        Acquired,  // lock is held
        Busy,      // another program holds it; holder is its pid when the file told it
        Failed,    // no lock file could be opened or locked; failure says why
    };
    Outcome outcome = Outcome::Failed;
    FolderLock lock;
    std::optional<pid_t> holder;
    FileFailure failure;
    // For a lock file of another user (ForeignOwner): its owner's uid.
    std::optional<uid_t> owner;
    // For a lock held by a process of another user that could not be put
    // out of its way (InUse): that process, e.g. "process 41 (uid 65534, nobody)".
    std::optional<std::string> stranger;

    // Why a Failed attempt failed, in one line: the path, the reason and, for
    // a lock file of another user, who owns it.
    std::string Why() const;
};

// Tries once, without waiting, to lock the folder (the lock file is created
// when missing). The caller decides what a Failed attempt means: a folder
// that takes no lock file may still be one that nothing else is writing.
// A lock file that is a symbolic link, not a regular file, has more than one
// link or belongs to another user fails, and is left byte for byte.
FolderLockAttempt TryLockFolder(const std::string& folder);

// The second half of TryLockFolder: locks the checked lock file open on fd
// (taking it), or puts a private one in its place. Not for other callers.
FolderLockAttempt LockOrReplace(std::string path, int fd);

}  // namespace tholex

#include "platform/FolderLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace tholex {
namespace {

// The pid written in the lock file, if it holds one.
std::optional<pid_t> PidInFile(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return std::nullopt;
    long long pid = 0;
    const auto [end, error] = std::from_chars(text, text + got, pid);
    if (error != std::errc() || end == text || pid <= 0 || pid > 0x7fffffff) return std::nullopt;
    return static_cast<pid_t>(pid);
}

void WritePid(int fd) {
    const std::string text = std::to_string(::getpid()) + "\n";
    // A lock file this user may only read still locks; it just tells no pid.
    if (::ftruncate(fd, 0) != 0) return;
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
}

}  // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    // Emptied while still held, so that no one reads the pid of a program
    // that has let go; the file stays, as removing it would let two programs
    // lock two different files of the same name.
    [[maybe_unused]] const int truncated = ::ftruncate(fd_, 0);
    ::close(fd_);  // drops the lock
    fd_ = -1;
}

namespace {

// The user's name from the user database, empty where it has none.
std::string UserName(uid_t uid) {
    std::array<char, 1024> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr) {
        return found->pw_name;
    }
    return {};
}

// "uid 65534, nobody", or "uid 65534" for a user without a name.
std::string UserOf(uid_t uid) {
    const std::string name = UserName(uid);
    return "uid " + std::to_string(uid) + (name.empty() ? "" : ", " + name);
}

std::string StrangerOf(pid_t pid, uid_t uid) {
    return "process " + std::to_string(pid) + " (" + UserOf(uid) + ")";
}

}  // namespace

std::string FolderLockAttempt::Why() const {
    std::string why = failure.Describe();
    if (owner) why += " (" + UserOf(*owner) + ")";
    if (stranger) why += " (its lock is held by " + *stranger + ", not a program of this user)";
    return why;
}

namespace {

constexpr int kLockOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// One attempt in the making: the path of the lock file, and what is told.
struct Attempt {
    std::string path;
    FolderLockAttempt result;

    FolderLockAttempt Fail(FileFault fault, int error) {
        result.outcome = FolderLockAttempt::Outcome::Failed;
        result.failure = FileFailure{path, fault, error};
        return std::move(result);
    }
};

// A device, a pipe or a link of that name is refused before any open:
// opening a device can already act on it. False when refused.
bool LooksLikeALockFile(Attempt& attempt, FolderLockAttempt& refused) {
    struct stat seen {};
    if (::lstat(attempt.path.c_str(), &seen) != 0) return true;
    const FileFault kind = WritableKind(seen.st_mode);
    if (kind != FileFault::None) {
        refused = attempt.Fail(kind, kind == FileFault::SymbolicLink ? ELOOP : 0);
        return false;
    }
    if (!OwnedByThisUser(seen.st_uid)) {
        attempt.result.owner = seen.st_uid;
        refused = attempt.Fail(FileFault::ForeignOwner, 0);
        return false;
    }
    return true;
}

// Opens the lock file, or makes it here and nowhere else (O_EXCL), private
// to this user. No link is followed and nothing blocks. -1 with errno set
// when it cannot be had.
int OpenLockFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kLockOpenFlags, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
    fd = ::open(path.c_str(), O_RDWR | kLockOpenFlags);
    // A lock file this user may only read still locks; it just tells no pid.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(path.c_str(), O_RDONLY | kLockOpenFlags);
    if (fd < 0 && errno == ENOENT) errno = EAGAIN;  // removed meanwhile
    return fd;
}

FileFault FaultOfOpen(int error, bool existed) {
    if (error == ELOOP) return FileFault::SymbolicLink;
    if (error == ENOENT || error == ENOTDIR) return FileFault::MissingFolder;
    // No lock file, and the folder takes none: read-only, not missing.
    if (error == EACCES || error == EPERM)
        return existed ? FileFault::ReadOnly : FileFault::FolderNotWritable;
    if (error == EROFS) return FileFault::ReadOnly;
    return FileFault::System;
}

// What was opened is checked before anything is written to it: this user's
// own regular file of one name. None when it is.
FileFault CheckOpened(int fd, FolderLockAttempt& result) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return FileFault::System;
    if (!S_ISREG(info.st_mode)) return FileFault::NotRegularFile;
    if (info.st_nlink > 1) return FileFault::ManyLinks;
    if (!OwnedByThisUser(info.st_uid)) {
        result.owner = info.st_uid;
        return FileFault::ForeignOwner;
    }
    return FileFault::None;
}

// Whether the open lock file may have been opened by another user: its mode
// lets others open it now. (One narrowed since cannot be told by its mode;
// its lock, held by a stranger, tells it: see HolderOf.)
bool OpenToOthers(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && (info.st_mode & 077u) != 0;
}

// The process that holds the flock of the open file, as the kernel lists it
// in /proc/locks, with its user; nullopt when it cannot be known.
struct Holder {
    pid_t pid = 0;
    uid_t uid = 0;
};
std::optional<Holder> HolderOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    std::FILE* locks = std::fopen("/proc/locks", "re");
    if (locks == nullptr) return std::nullopt;
    std::optional<Holder> holder;
    char line[256];
    while (!holder && std::fgets(line, sizeof line, locks) != nullptr) {
        char kind[16] = {};
        long pid = 0;
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line, "%*[^:]: %15s %*s %*s %ld %x:%x:%llu", kind, &pid, &major, &minor,
                        &inode) != 5) {
            continue;
        }
        if (std::string_view(kind) != "FLOCK" || inode != info.st_ino ||
            ::makedev(major, minor) != info.st_dev || pid <= 0) {
            continue;
        }
        struct stat process {};
        const std::string proc = "/proc/" + std::to_string(pid);
        if (::stat(proc.c_str(), &process) == 0)
            holder = Holder{static_cast<pid_t>(pid), process.st_uid};
    }
    std::fclose(locks);
    return holder;
}

// Takes the flock without waiting: 0, EWOULDBLOCK when another holds it, or
// the error.
int TakeFlock(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// Puts a new private lock file in place of the open one (a new inode, made
// with O_EXCL and mode 0600, locked, then renamed over the old name), so
// that whoever opened the old file holds nothing of the new one. The new
// descriptor, or -1 with errno set.
int ReplaceLockFile(const std::string& path) {
    const std::string temporary = FolderOf(path) + "/." + std::string(FolderLock::kFileName) + "." +
                                  std::to_string(::getpid()) + ".new";
    ::unlink(temporary.c_str());  // a killed replacement's, of this pid
    const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | kLockOpenFlags, 0600);
    if (fd < 0) return -1;
    if (TakeFlock(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

}  // namespace

namespace {

// A lock file replaced while it was being locked is locked again from its
// name, this many times at most; the marker of such an attempt.
constexpr int kLockRounds = 8;
constexpr int kReplacedMeanwhile = ESTALE;

bool StillNamed(const std::string& path, int fd) {
    struct stat named {};
    struct stat locked {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &locked) == 0 &&
           named.st_dev == locked.st_dev && named.st_ino == locked.st_ino;
}

FolderLockAttempt TryLockOnce(const std::string& folder) {
    Attempt attempt{
        (folder.empty() ? std::string(".") : folder) + "/" + std::string(FolderLock::kFileName),
        {}};
    FolderLockAttempt refused;
    if (!LooksLikeALockFile(attempt, refused)) return refused;
    const bool existed = ::access(attempt.path.c_str(), F_OK) == 0;
    const int fd = OpenLockFile(attempt.path);
    if (fd < 0) return attempt.Fail(FaultOfOpen(errno, existed), errno);
    const FileFault opened = CheckOpened(fd, attempt.result);
    if (opened != FileFault::None) {
        const int error = errno;
        ::close(fd);
        return attempt.Fail(opened, opened == FileFault::System ? error : 0);
    }
    return LockOrReplace(std::move(attempt.path), fd);
}

}  // namespace

FolderLockAttempt TryLockFolder(const std::string& folder) {
    for (int round = 1;; ++round) {
        FolderLockAttempt attempt = TryLockOnce(folder);
        const bool replaced = attempt.outcome == FolderLockAttempt::Outcome::Failed &&
                              attempt.failure.fault == FileFault::System &&
                              attempt.failure.error == kReplacedMeanwhile;
        if (!replaced || round == kLockRounds) return attempt;
    }
}

FolderLockAttempt LockOrReplace(std::string path, int fd) {
    Attempt attempt{std::move(path), {}};
    const int taken = TakeFlock(fd);
    std::optional<Holder> holder;
    if (taken == EWOULDBLOCK) {
        holder = HolderOf(fd);
        // A holder of this user is a program of ours, and the folder is busy.
        if (!holder || holder->uid == ::geteuid()) {
            attempt.result.outcome = FolderLockAttempt::Outcome::Busy;
            attempt.result.holder = holder ? std::optional<pid_t>(holder->pid) : PidInFile(fd);
            ::close(fd);
            return std::move(attempt.result);
        }
    } else if (taken != 0) {
        ::close(fd);
        return attempt.Fail(FileFault::System, taken);
    } else if (!StillNamed(attempt.path, fd)) {
        // Another program put a new lock file in place meanwhile: that one
        // is the lock, to be taken from its name.
        ::close(fd);
        return attempt.Fail(FileFault::System, kReplacedMeanwhile);
    }
    // A file that others may open, or that a stranger holds, is replaced
    // rather than narrowed: narrowing would leave whoever opened it holding
    // it, and so keeping this user from playing.
    if (holder || OpenToOthers(fd)) {
        const int fresh = ReplaceLockFile(attempt.path);
        if (fresh < 0) {
            const int error = errno;
            ::close(fd);
            if (holder) attempt.result.stranger = StrangerOf(holder->pid, holder->uid);
            return attempt.Fail(holder ? FileFault::InUse : FileFault::System, error);
        }
        ::close(fd);
        WritePid(fresh);
        attempt.result.outcome = FolderLockAttempt::Outcome::Acquired;
        attempt.result.lock = FolderLock(fresh);
        return std::move(attempt.result);
    }
    // A mode narrower than 0600 (the owner's read only) lets no one else in:
    // it is given back its write bit. A file system without modes keeps what
    // it has.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & 07777u) != 0600u) {
        [[maybe_unused]] const int narrowed = ::fchmod(fd, 0600);
    }
    WritePid(fd);
    attempt.result.outcome = FolderLockAttempt::Outcome::Acquired;
    attempt.result.lock = FolderLock(fd);
    return std::move(attempt.result);
}

}  // namespace tholex

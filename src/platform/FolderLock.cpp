#include "platform/FolderLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <string>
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

std::string FolderLockAttempt::Why() const {
    std::string why = failure.Describe();
    if (owner) {
        why += " (uid " + std::to_string(*owner);
        // The name from the user database, where it has one.
        std::array<char, 1024> buffer{};
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(*owner, &entry, buffer.data(), buffer.size(), &found) == 0 &&
            found != nullptr && found->pw_name != nullptr) {
            why += std::string(", ") + found->pw_name;
        }
        why += ")";
    }
    return why;
}

FolderLockAttempt TryLockFolder(const std::string& folder) {
    FolderLockAttempt attempt;
    const std::string path =
        (folder.empty() ? std::string(".") : folder) + "/" + std::string(FolderLock::kFileName);
    auto fail = [&](FileFault fault, int error) {
        attempt.outcome = FolderLockAttempt::Outcome::Failed;
        attempt.failure = FileFailure{path, fault, error};
        return std::move(attempt);
    };
    // A device, a pipe or a link of that name is refused before any open:
    // opening a device can already act on it.
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) == 0) {
        const FileFault kind = WritableKind(seen.st_mode);
        if (kind != FileFault::None) return fail(kind, kind == FileFault::SymbolicLink ? ELOOP : 0);
        if (!OwnedByThisUser(seen.st_uid)) {
            attempt.owner = seen.st_uid;
            return fail(FileFault::ForeignOwner, 0);
        }
    }
    // No link is followed and nothing blocks. A new lock file is made here
    // and nowhere else (O_EXCL), private to this user.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0600);
    if (fd < 0 && errno == EEXIST) {
        fd = ::open(path.c_str(), O_RDWR | kFlags);
        // A lock file this user may only read still locks; it just tells no
        // pid.
        if (fd < 0 && (errno == EACCES || errno == EROFS))
            fd = ::open(path.c_str(), O_RDONLY | kFlags);
        if (fd < 0 && errno == ENOENT) return fail(FileFault::System, EAGAIN);  // removed meanwhile
    } else if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // No lock file, and the folder takes none: read-only, not missing.
        return fail(FileFault::ReadOnly, errno);
    }
    if (fd < 0) {
        if (errno == ELOOP) return fail(FileFault::SymbolicLink, errno);
        if (errno == ENOENT || errno == ENOTDIR) return fail(FileFault::MissingFolder, errno);
        if (errno == EACCES || errno == EROFS) return fail(FileFault::ReadOnly, errno);
        return fail(FileFault::System, errno);
    }
    // What was opened is checked before anything is written to it.
    const auto refuse = [&](FileFault fault, int error) {
        ::close(fd);
        return fail(fault, error);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return refuse(FileFault::System, errno);
    if (!S_ISREG(info.st_mode)) return refuse(FileFault::NotRegularFile, 0);
    if (info.st_nlink > 1) return refuse(FileFault::ManyLinks, 0);
    if (!OwnedByThisUser(info.st_uid)) {
        attempt.owner = info.st_uid;
        return refuse(FileFault::ForeignOwner, 0);
    }
    // An own lock file that others may open is narrowed, so that no one else
    // can hold it. A file system without modes keeps what it has.
    if ((info.st_mode & 07777u) != 0600u) {
        [[maybe_unused]] const int narrowed = ::fchmod(fd, 0600);
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        if (error == EWOULDBLOCK) {
            attempt.outcome = FolderLockAttempt::Outcome::Busy;
            attempt.holder = PidInFile(fd);
            ::close(fd);
            return attempt;
        }
        return refuse(FileFault::System, error);
    }
    WritePid(fd);
    attempt.outcome = FolderLockAttempt::Outcome::Acquired;
    attempt.lock = FolderLock(fd);
    return attempt;
}

}  // namespace tholex

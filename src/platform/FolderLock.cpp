#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

FolderLockAttempt TryLockFolder(const std::string& folder) {
    FolderLockAttempt attempt;
    const std::string path =
        (folder.empty() ? std::string(".") : folder) + "/" + std::string(FolderLock::kFileName);
    auto fail = [&](FileFault fault, int error) {
        attempt.outcome = FolderLockAttempt::Outcome::Failed;
        attempt.failure = FileFailure{path, fault, error};
        return std::move(attempt);
    };
    // No link is followed and nothing blocks: a planted link or FIFO of that
    // name is refused rather than opened.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A lock file may still be read where it cannot be written; where it
        // does not exist either, the folder is read-only, not missing.
        const int refused = errno;
        fd = ::open(path.c_str(), O_RDONLY | kFlags);
        if (fd < 0 && errno == ENOENT) return fail(FileFault::ReadOnly, refused);
    }
    if (fd < 0) {
        if (errno == ELOOP) return fail(FileFault::NotRegularFile, errno);
        if (errno == ENOENT) return fail(FileFault::MissingFolder, errno);
        if (errno == EACCES || errno == EROFS) return fail(FileFault::ReadOnly, errno);
        return fail(FileFault::System, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        return fail(FileFault::NotRegularFile, S_ISREG(info.st_mode) ? error : 0);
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
        ::close(fd);
        return fail(FileFault::System, error);
    }
    WritePid(fd);
    attempt.outcome = FolderLockAttempt::Outcome::Acquired;
    attempt.lock = FolderLock(fd);
    return attempt;
}

}  // namespace tholex

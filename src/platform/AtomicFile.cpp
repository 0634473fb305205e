#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <random>
#include <utility>

namespace tholex {
namespace {

// True when the path names no file yet or a regular file; sets errno
// otherwise (EISDIR for a folder, EINVAL for a device, pipe or socket).
bool ReplaceableTarget(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (S_ISREG(info.st_mode)) return true;
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return false;
}

// Data is gathered up to this size before it goes to the device, so many
// small writes cost few system calls.
constexpr std::size_t kBufferSize = 64 * 1024;

// The temporary's name is "." + the target's name (shortened so the whole
// name stays within NAME_MAX) + "." + a random tail. The leading dot keeps it
// out of listings and the tail keeps it from matching the target's extension.
constexpr std::size_t kMaxBaseInTemporary = 200;
constexpr std::size_t kRandomTailLength = 8;
constexpr int kNameAttempts = 64;

std::mutex hooksMutex;
AtomicFileWriter::TestHooks currentHooks;

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomTail() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string tail(kRandomTailLength, 'x');
    for (char& c : tail) c = kAlphabet[pick(generator)];
    return tail;
}

// The path the rename must replace: a symbolic link is followed so that the
// file it points at is replaced and the link itself stays. A dangling link or
// an unresolvable path is used as it stands.
std::string ResolveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string result(resolved);
    std::free(resolved);
    return result;
}

// Syncs the folder so that the rename itself survives a power loss. Some
// file systems cannot sync a folder; as the rename has already happened the
// new content is in place either way, so a failure here is not reported.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void AtomicFileWriter::SetTestHooks(const TestHooks& hooks) {
    std::lock_guard lock(hooksMutex);
    currentHooks = hooks;
}

AtomicFileWriter::AtomicFileWriter(std::string targetPath) : target_(std::move(targetPath)) {}

AtomicFileWriter::~AtomicFileWriter() {
    if (state_ != State::Done) Discard();
}

bool AtomicFileWriter::Fail(int error) {
    if (error_ == 0) error_ = error != 0 ? error : EIO;
    Discard();
    state_ = State::Failed;
    return false;
}

void AtomicFileWriter::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    buffer_.clear();
    buffer_.shrink_to_fit();
}

bool AtomicFileWriter::Open() {
    if (state_ != State::Idle) return Fail(EINVAL);
    {
        std::lock_guard lock(hooksMutex);
        hooks_ = currentHooks;
    }
    if (target_.empty() || target_.back() == '/') return Fail(EISDIR);
    target_ = ResolveTarget(target_);
    // Only a regular file is ever replaced: renaming over a device, a pipe
    // or a socket (a path such as /dev/null) would put a plain file in its
    // place, which a program running as root could do to the whole system.
    if (!ReplaceableTarget(target_)) return Fail(errno);

    const std::string folder = FolderOf(target_);
    std::string base = NameOf(target_);
    if (base.size() > kMaxBaseInTemporary) base.resize(kMaxBaseInTemporary);
    const std::string prefix = (folder == "/" ? std::string("/") : folder + "/") + "." + base + ".";

    // O_EXCL makes the name ours alone; the mode lets the umask decide the
    // permissions of a new file as for any other file the program creates.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = prefix + RandomTail();
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temporary_ = std::move(candidate);
            break;
        }
        if (errno != EEXIST) return Fail(errno);
    }
    if (fd_ < 0) return Fail(EEXIST);

    // An existing target keeps its permission bits (a private file stays private).
    struct stat info {};
    if (::stat(target_.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        ::fchmod(fd_, info.st_mode & 07777);
    }
    buffer_.reserve(kBufferSize);
    state_ = State::Open;
    return true;
}

bool AtomicFileWriter::WriteToDevice(const char* data, std::size_t size) {
    while (size > 0) {
        std::size_t chunk = size;
        if (hooks_.failAfterBytes) {
            if (deviceBytes_ >= *hooks_.failAfterBytes) return Fail(ENOSPC);
            chunk = std::min(chunk, *hooks_.failAfterBytes - deviceBytes_);
        }
        const ssize_t written = ::write(fd_, data, chunk);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        if (written == 0) return Fail(EIO);  // no progress: do not spin
        deviceBytes_ += static_cast<std::size_t>(written);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AtomicFileWriter::FlushBuffer() {
    if (buffer_.empty()) return true;
    const bool ok = WriteToDevice(buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok;
}

bool AtomicFileWriter::Write(const void* data, std::size_t size) {
    if (state_ != State::Open) return false;
    if (size == 0) return true;
    if (data == nullptr) return Fail(EINVAL);
    const char* bytes = static_cast<const char*>(data);
    if (buffer_.size() + size <= kBufferSize) {
        buffer_.append(bytes, size);
        return true;
    }
    // A large piece goes straight to the device after what is buffered.
    return FlushBuffer() && WriteToDevice(bytes, size);
}

bool AtomicFileWriter::Commit() {
    if (state_ != State::Open) {
        if (state_ != State::Failed) Fail(EINVAL);
        return false;
    }
    if (!FlushBuffer()) return false;
    if (hooks_.failAfterBytes && deviceBytes_ >= *hooks_.failAfterBytes) return Fail(EIO);
    while (::fsync(fd_) != 0) {
        if (errno != EINTR) return Fail(errno);
    }
    // close() can report a delayed write error (for example on NFS); it is
    // not retried on EINTR because the descriptor is released either way.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return Fail(errno);

    if (hooks_.exitBeforeRename) ::_exit(0);

    if (!ReplaceableTarget(target_)) return Fail(errno);  // it may have changed since Open
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
    temporary_.clear();
    SyncFolder(FolderOf(target_));
    buffer_.shrink_to_fit();
    state_ = State::Done;
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view data) {
    AtomicFileWriter writer(path);
    return writer.Open() && writer.Write(data.data(), data.size()) && writer.Commit();
}

}  // namespace tholex

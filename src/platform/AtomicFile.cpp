#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include "platform/AtomicFileAttributes.h"

namespace tholex {
namespace {

// Data is gathered up to this size before it goes to the device, so many
// small writes cost few system calls.
constexpr std::size_t kBufferSize = 64 * 1024;

// The temporary's name: "." + base + "." + pid + "." + tail + ".tmp". The
// leading dot keeps it out of listings, the ".tmp" keeps it from matching the
// target's extension, and the pid tells a later save whether its writer still
// runs. The base is the target's name, shortened to fit NAME_MAX.
constexpr std::size_t kTailLength = 6;
constexpr std::size_t kMaxPidDigits = 10;
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kMaxBaseInTemporary =
    NAME_MAX - (1 + 1 + kMaxPidDigits + 1 + kTailLength + kTemporaryEnd.size());
// A shortened base ends in "~" + 8 hex digits of a hash of the whole name, so
// that two long names with a common beginning keep apart.
constexpr std::size_t kHashLength = 8;
constexpr int kNameAttempts = 64;

// How long a save waits for another program's lock on the target (a save
// of the same file holds it for a moment) before it says the file is in use.
constexpr auto kTargetLockWait = std::chrono::seconds(3);
constexpr auto kTargetLockPoll = std::chrono::milliseconds(2);
// How often the lock is taken again when the file was replaced meanwhile.
constexpr int kTargetLockRounds = 16;

std::mutex hooksMutex;
AtomicFileWriter::TestHooks currentHooks;

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsTailCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string RandomTail() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string tail(kTailLength, 'x');
    for (char& c : tail) c = kAlphabet[pick(generator)];
    return tail;
}

std::string TemporaryBase(const std::string& name) {
    if (name.size() <= kMaxBaseInTemporary) return name;
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char hex[kHashLength + 1];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
    return name.substr(0, kMaxBaseInTemporary - kHashLength - 1) + "~" + hex;
}

// The pid in a temporary's name "<prefix><pid>.<tail>.tmp", or 0 when the name
// is not exactly of that form (so files of other targets never match).
pid_t PidOfTemporary(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(kTemporaryEnd)) return 0;
    std::string_view middle = name.substr(prefix.size());
    middle.remove_suffix(kTemporaryEnd.size());
    if (middle.size() < kTailLength + 2) return 0;
    const std::string_view tail = middle.substr(middle.size() - kTailLength);
    if (!std::all_of(tail.begin(), tail.end(), IsTailCharacter)) return 0;
    middle.remove_suffix(kTailLength);
    if (middle.back() != '.') return 0;
    middle.remove_suffix(1);
    if (middle.empty() || middle.size() > kMaxPidDigits) return 0;
    long long pid = 0;
    for (const char c : middle) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return 0;
    return static_cast<pid_t>(pid);
}

// Removes the temporaries a killed save of the same target left behind: those
// whose writer no longer runs. A pid that runs (also under another user, which
// kill reports as EPERM) keeps its temporary; so does anything not named like
// one of ours or not a regular file. Failures are not errors: the save goes on.
void RemoveDeadTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const int dirFd = ::dirfd(dir);
    while (const struct dirent* entry = ::readdir(dir)) {
        const pid_t pid = PidOfTemporary(entry->d_name, prefix);
        if (pid == 0) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode)) continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool IsDenied(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool IsFull(int error) {
    return error == ENOSPC || error == EDQUOT;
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

AtomicFileWriter::AtomicFileWriter(std::string targetPath)
    : given_(targetPath), target_(std::move(targetPath)) {}

AtomicFileWriter::~AtomicFileWriter() {
    if (state_ != State::Done) Discard();
}

bool AtomicFileWriter::Fail(FileFault fault, int error) {
    if (!failure_.Failed()) failure_ = FileFailure{given_, fault, error};
    Discard();
    state_ = State::Failed;
    return false;
}

bool AtomicFileWriter::FailSystem(int error) {
    if (IsFull(error)) return Fail(FileFault::DiskFull, error);
    return Fail(FileFault::System, error != 0 ? error : EIO);
}

bool AtomicFileWriter::FailTemporary(int error) {
    // Each reason the folder gives: its permissions (EACCES), an attribute
    // that keeps it as it is (EPERM: immutable or append-only), a file
    // system mounted read-only (EROFS, told by the system's text).
    if (error == EACCES) return Fail(FileFault::FolderNotWritable, error);
    if (error == EPERM) return Fail(FileFault::FolderUnchangeable, error);
    if (error == ENOENT) return Fail(FileFault::MissingFolder, error);
    return FailSystem(error);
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

void AtomicFileWriter::RequireTarget(std::optional<FileIdentity> loadedFrom) {
    requirement_ = Requirement{true, loadedFrom};
}

bool AtomicFileWriter::CheckTarget() {
    // Only a regular file is ever replaced: renaming over a device, a pipe
    // or a socket (a path such as /dev/null) would put a plain file in its
    // place, which a program running as root could do to the whole system.
    // A symbolic link is not followed: it would have the file it names
    // replaced, wherever that is.
    struct stat info {};
    if (::lstat(target_.c_str(), &info) != 0) {
        if (errno != ENOENT) return FailSystem(errno);
        targetState_ = TargetState{};
        return true;
    }
    switch (WritableKind(info.st_mode)) {
        case FileFault::None:
            break;
        case FileFault::SymbolicLink:
            return Fail(FileFault::SymbolicLink, ELOOP);
        default:
            return Fail(FileFault::NotRegularFile, S_ISDIR(info.st_mode) ? EISDIR : 0);
    }
    // The rename would replace a file that this user could not open for
    // writing; the folder's permission alone must not decide that. The
    // effective ids decide, as they do for open, so root passes.
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
        return IsDenied(errno) || errno == ETXTBSY ? Fail(FileFault::ReadOnly, errno)
                                                   : FailSystem(errno);
    }
    // Root passes that check: a file whose owner may not write it, or a file
    // of another user, is still not this program's to replace.
    const FileFault byMode = ReplaceableByMode(info.st_mode, info.st_uid);
    if (byMode != FileFault::None) return Fail(byMode, 0);
    targetState_ = TargetState{true, info.st_uid, info.st_gid, info.st_mode & 07777u};
    return true;
}

bool AtomicFileWriter::KeepOwnerAndMode() {
    if (!targetState_.exists) return true;  // a new file: the umask decides
    struct stat current {};
    if (::fstat(fd_, &current) != 0) return FailSystem(errno);
    if (current.st_uid != targetState_.owner || current.st_gid != targetState_.group) {
        if (::fchown(fd_, targetState_.owner, targetState_.group) != 0) {
            return Fail(FileFault::OwnerNotKept, errno);
        }
    }
    // After the chown, which may clear set-id bits. A file system without
    // modes (such as FAT) gives every file the same mode: a refused chmod is
    // only a fault when the mode differs.
    if (::fchmod(fd_, targetState_.mode) != 0) {
        const int error = errno;
        if (::fstat(fd_, &current) != 0 || (current.st_mode & 07777u) != targetState_.mode) {
            return Fail(FileFault::OwnerNotKept, error);
        }
    }
    return true;
}

bool AtomicFileWriter::Open() {
    if (state_ != State::Idle) return Fail(FileFault::System, EINVAL);
    {
        std::lock_guard lock(hooksMutex);
        hooks_ = currentHooks;
    }
    if (target_.empty()) return Fail(FileFault::System, ENOENT);
    if (target_.back() == '/') {
        // A folder's name: one that is missing is told as such.
        struct stat info {};
        if (::stat(target_.c_str(), &info) != 0) {
            return errno == ENOENT ? Fail(FileFault::MissingFolder, ENOENT) : FailSystem(errno);
        }
        return Fail(FileFault::NotRegularFile, EISDIR);
    }
    if (!CheckTarget()) return false;

    const std::string folder = FolderOf(target_);
    const std::string prefix = "." + TemporaryBase(NameOf(target_)) + ".";
    RemoveDeadTemporaries(folder, prefix);
    const std::string start = (folder == "/" ? std::string("/") : folder + "/") + prefix +
                              std::to_string(::getpid()) + ".";

    // O_EXCL makes the name ours alone; the mode lets the umask decide the
    // permissions of a new file as for any other file the program creates.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = start + RandomTail() + std::string(kTemporaryEnd);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temporary_ = std::move(candidate);
            break;
        }
        if (errno == EEXIST) continue;
        return FailTemporary(errno);
    }
    // Every name tried was taken: the folder holds no room for one more.
    if (fd_ < 0) return Fail(FileFault::NoTemporary, EEXIST);
    // Early, so that a save that cannot keep them is refused before the data.
    if (!KeepOwnerAndMode()) return false;
    buffer_.reserve(kBufferSize);
    state_ = State::Open;
    return true;
}

bool AtomicFileWriter::WriteToDevice(const char* data, std::size_t size) {
    while (size > 0) {
        std::size_t chunk = size;
        if (hooks_.failAfterBytes) {
            if (deviceBytes_ >= *hooks_.failAfterBytes) return FailSystem(ENOSPC);
            chunk = std::min(chunk, *hooks_.failAfterBytes - deviceBytes_);
        }
        const ssize_t written = ::write(fd_, data, chunk);
        if (written < 0) {
            if (errno == EINTR) continue;
            return FailSystem(errno);
        }
        if (written == 0) return FailSystem(EIO);  // no progress: do not spin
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
    if (data == nullptr) return Fail(FileFault::System, EINVAL);
    const char* bytes = static_cast<const char*>(data);
    if (buffer_.size() + size <= kBufferSize) {
        buffer_.append(bytes, size);
        return true;
    }
    // A large piece goes straight to the device after what is buffered.
    return FlushBuffer() && WriteToDevice(bytes, size);
}

// A descriptor closed when it goes out of scope; closing it drops its lock.
class AtomicFileWriter::HeldFile {
  public:
    HeldFile() = default;
    ~HeldFile() { Reset(-1); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    int fd() const { return fd_; }
    void Reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_ = -1;
};

namespace {

// Opens the target as it is, without following a link and without waiting on
// anything: only to lock it and read its attributes.
int OpenTargetForLock(const std::string& path) {
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    const int fd = ::open(path.c_str(), O_RDONLY | kFlags);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(path.c_str(), O_WRONLY | kFlags);  // a file its owner may only write
}

// Takes the exclusive lock on an open file, waiting a while for a holder
// that lets go; false, with errno set, when it could not.
bool LockExclusively(int fd) {
    const auto end = std::chrono::steady_clock::now() + kTargetLockWait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(kTargetLockPoll);
    }
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool AtomicFileWriter::LockTarget(HeldFile& held) {
    for (int round = 0; round < kTargetLockRounds; ++round) {
        struct stat seen {};
        if (::lstat(target_.c_str(), &seen) != 0) {
            if (errno == ENOENT) return true;  // nothing there to lock
            return FailSystem(errno);
        }
        // A device or a pipe is never opened: opening one can act on it.
        if (WritableKind(seen.st_mode) != FileFault::None) return CheckTarget();
        const int fd = OpenTargetForLock(target_);
        if (fd < 0) {
            if (errno == ENOENT) continue;  // removed meanwhile: look again
            if (errno == ELOOP) return Fail(FileFault::SymbolicLink, errno);
            return IsDenied(errno) ? Fail(FileFault::ReadOnly, errno) : FailSystem(errno);
        }
        held.Reset(fd);
        if (!LockExclusively(fd)) {
            if (errno == EWOULDBLOCK) return Fail(FileFault::InUse, errno);
            // A file system that keeps no locks: the checks under it still
            // run, as close to the rename as they can.
            if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) return true;
            return FailSystem(errno);
        }
        // Locked: the lock means something only while the name still gives
        // this file. Another save that replaced it meanwhile gave the name a
        // new file, which is the one to lock.
        struct stat locked {};
        struct stat now {};
        if (::fstat(fd, &locked) != 0) return FailSystem(errno);
        if (::lstat(target_.c_str(), &now) == 0 && SameFile(locked, now)) return true;
        held.Reset(-1);
    }
    return Fail(FileFault::InUse, EAGAIN);
}

bool AtomicFileWriter::MeetsRequirement(int lockedFd) {
    if (!requirement_.set) return true;
    const std::optional<FileIdentity> onDisk = lockedFd >= 0 ? IdentityOf(lockedFd) : std::nullopt;
    if (onDisk != requirement_.identity) return Fail(FileFault::NotTheLoadedFile, 0);
    return true;
}

bool AtomicFileWriter::SyncAndClose() {
    while (::fsync(fd_) != 0) {
        if (errno != EINTR) return FailSystem(errno);
    }
    written_ = IdentityOf(fd_);
    // close() can report a delayed write error (for example on NFS); it is
    // not retried on EINTR because the descriptor is released either way.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        written_.reset();
        return FailSystem(errno);
    }
    return true;
}

bool AtomicFileWriter::RenameIntoPlace() {
    // Where no file may be, none is replaced: another save that made one
    // meanwhile keeps it, and this one is refused.
    if (requirement_.set && !requirement_.identity) {
        if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(),
                        RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno == EEXIST) return Fail(FileFault::NotTheLoadedFile, 0);
        // A file system that cannot refuse to replace falls back to a plain
        // rename, checked under the lock as any other.
        if (errno != EINVAL && errno != ENOSYS) return FailSystem(errno);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return FailSystem(errno);
    return true;
}

bool AtomicFileWriter::Commit() {
    if (state_ != State::Open) {
        if (state_ != State::Failed) Fail(FileFault::System, EINVAL);
        return false;
    }
    if (!FlushBuffer()) return false;
    if (hooks_.failAfterBytes && deviceBytes_ >= *hooks_.failAfterBytes) return FailSystem(EIO);
    // From the check to the rename the target is held under its own
    // exclusive lock, which every save of the same file takes: of two saves
    // that overlap, the second sees the file the first put there and is
    // refused, however their steps interleave and whether or not the play
    // folder's lock holds.
    HeldFile locked;
    if (!LockTarget(locked)) return false;
    // The target may have changed since Open (replaced, made read-only, given
    // to another owner): check it again and give the temporary what it has now.
    if (!CheckTarget() || !KeepOwnerAndMode() || !MeetsRequirement(locked.fd())) return false;
    attributesFailure_ = KeepExtendedAttributes(locked.fd(), fd_, hooks_.failAttributeCopy);
    if (attributesFailure_.Failed()) attributesFailure_.path = given_;
    if (!SyncAndClose()) return false;

    if (hooks_.exitBeforeRename) ::_exit(0);

    if (!RenameIntoPlace()) {
        written_.reset();
        return false;
    }
    temporary_.clear();
    SyncFolder(FolderOf(target_));
    buffer_.shrink_to_fit();
    state_ = State::Done;
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view data, FileFailure& failure) {
    AtomicFileWriter writer(path);
    const bool ok = writer.Open() && writer.Write(data.data(), data.size()) && writer.Commit();
    failure = writer.Failure();
    return ok;
}

bool WriteFileAtomically(const std::string& path, std::string_view data) {
    FileFailure ignored;
    return WriteFileAtomically(path, data, ignored);
}

}  // namespace tholex

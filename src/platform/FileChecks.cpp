#include "platform/FileChecks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace tholex {
namespace {

FileIdentity IdentityFrom(const struct stat& info) {
    return FileIdentity{
        .device = static_cast<std::uint64_t>(info.st_dev),
        .inode = static_cast<std::uint64_t>(info.st_ino),
        .size = static_cast<std::int64_t>(info.st_size),
        .modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                               static_cast<std::int64_t>(info.st_mtim.tv_nsec),
    };
}

// Whether this user may access the file as an open would decide: with the
// effective ids, so that root passes where the kernel would let it open.
bool MayAccess(const std::string& path, int mode, int& error) {
    if (::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0) return true;
    error = errno;
    return false;
}

}  // namespace

std::string FileFailure::Reason() const {
    switch (fault) {
        case FileFault::None:
            return "no failure";
        case FileFault::ReadOnly:
            return "read-only";
        case FileFault::Unreadable:
            return "cannot be read";
        case FileFault::NotRegularFile:
            return "not a regular file";
        case FileFault::NoTemporary:
            return "no room for a temporary in the folder";
        case FileFault::FolderNotWritable:
            return "not allowed to write in the folder";
        case FileFault::FolderUnchangeable:
            return "the folder may not be changed (immutable or append-only)";
        case FileFault::DiskFull:
            return "disk full";
        case FileFault::OwnerNotKept:
            return "its owner, group or mode cannot be kept";
        case FileFault::MissingFolder:
            return "the folder does not exist";
        case FileFault::TooBig:
            return "too big";
        case FileFault::NotTheLoadedFile:
            return "not the file that was loaded";
        case FileFault::NotExperienceFile:
            return "not an experience file";
        case FileFault::NotBookFile:
            return "not an opening book";
        case FileFault::ForeignOwner:
            return "owned by another user";
        case FileFault::SymbolicLink:
            return "a symbolic link";
        case FileFault::ManyLinks:
            return "more than one link";
        case FileFault::OutsideFolder:
            return "outside the play folder, where only an experience file of this user is "
                   "replaced";
        case FileFault::InUse:
            return "in use by another program";
        case FileFault::AttributesNotKept:
            return "its access control list or extended attributes were not kept";
        case FileFault::System:
            break;
    }
    return std::strerror(error != 0 ? error : EIO);
}

std::string FileFailure::Describe() const {
    return path + ": " + Reason();
}

bool OwnedByThisUser(unsigned owner) {
    return owner == static_cast<unsigned>(::geteuid());
}

FileFault WritableKind(unsigned mode) {
    if (S_ISLNK(mode)) return FileFault::SymbolicLink;
    if (!S_ISREG(mode)) return FileFault::NotRegularFile;
    return FileFault::None;
}

FileFault ReplaceableByMode(unsigned mode, unsigned owner) {
    if ((mode & S_IWUSR) == 0) return FileFault::ReadOnly;
    if (!OwnedByThisUser(owner)) return FileFault::ForeignOwner;
    return FileFault::None;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool InPlayFolder(const std::string& path) {
    char* folder = ::realpath(FolderOf(path).c_str(), nullptr);
    char* play = ::realpath(".", nullptr);
    bool inside = false;
    if (folder != nullptr && play != nullptr) {
        const std::string_view f(folder);
        const std::string_view p(play);
        inside = f == p || (f.starts_with(p) && (p == "/" || f[p.size()] == '/'));
    }
    std::free(folder);
    std::free(play);
    return inside;
}

bool FolderOfPathExists(const std::string& path) {
    const std::string folder = FolderOf(path);
    struct stat info {};
    // A removed folder that is still someone's current directory has no link left.
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_nlink > 0;
}

std::string KindOf(unsigned mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return IdentityFrom(info);
}

std::optional<FileIdentity> IdentityOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return IdentityFrom(info);
}

OpenedFile OpenRegularFileForReading(const std::string& path) {
    OpenedFile opened;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        opened.error = errno;
        return opened;
    }
    struct stat info {};
    // A file that cannot even be looked at is taken as no regular file.
    const bool looked = ::fstat(fd, &info) == 0;
    if (!looked || !S_ISREG(info.st_mode)) {
        opened.notRegular = true;
        opened.folder = looked && S_ISDIR(info.st_mode);
        opened.mode = looked ? static_cast<unsigned>(info.st_mode) : 0u;
        ::close(fd);
        return opened;
    }
    opened.fd = fd;
    opened.size = static_cast<std::int64_t>(info.st_size);
    return opened;
}

ReadFile ReadRegularFile(const std::string& path, std::uint64_t maxBytes) {
    ReadFile read;
    const OpenedFile opened = OpenRegularFileForReading(path);
    if (opened.notRegular) {
        read.result = ReadResult::NotRegular;
        read.folder = opened.folder;
        read.mode = opened.mode;
        return read;
    }
    if (!opened.Opened()) {
        read.result = opened.error == ENOENT ? ReadResult::Missing : ReadResult::CannotOpen;
        read.error = opened.error;
        return read;
    }
    read.result = ReadResult::Read;
    if (static_cast<std::uint64_t>(opened.size) > maxBytes) {
        read.result = ReadResult::TooLarge;
    } else {
        read.content.reserve(static_cast<std::size_t>(opened.size));
        char chunk[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(opened.fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                read.result = ReadResult::ReadError;
                read.error = errno;
            }
            if (got <= 0) break;
            read.content.append(chunk, static_cast<std::size_t>(got));
            if (read.content.size() > maxBytes) {  // grew while read
                read.result = ReadResult::TooLarge;
                break;
            }
        }
    }
    ::close(opened.fd);
    if (read.result != ReadResult::Read) read.content.clear();
    return read;
}

LoadCheck CheckLoadable(const std::string& path, std::uint64_t maxBytes) {
    LoadCheck check;
    auto refuse = [&](FileFault fault, int error) {
        check.verdict = LoadCheck::Verdict::Refused;
        check.failure = FileFailure{path, fault, error};
        return check;
    };
    struct stat info {};
    if (path.empty()) return refuse(FileFault::System, ENOENT);
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return check;  // Missing
        return refuse(FileFault::System, errno);
    }
    const FileFault kind = WritableKind(info.st_mode);
    if (kind != FileFault::None) return refuse(kind, kind == FileFault::SymbolicLink ? ELOOP : 0);
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return refuse(FileFault::TooBig, 0);
    int error = 0;
    if (!MayAccess(path, R_OK, error)) {
        return refuse(error == EACCES || error == EPERM ? FileFault::Unreadable : FileFault::System,
                      error);
    }
    if (!MayAccess(path, W_OK, error)) {
        const bool denied = error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
        return refuse(denied ? FileFault::ReadOnly : FileFault::System, error);
    }
    // Root passes every access check: the mode and the owner still say no.
    const FileFault byMode = ReplaceableByMode(info.st_mode, info.st_uid);
    if (byMode != FileFault::None) return refuse(byMode, 0);
    check.verdict = LoadCheck::Verdict::Loadable;
    check.identity = IdentityFrom(info);
    return check;
}

}  // namespace tholex

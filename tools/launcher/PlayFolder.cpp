#include "PlayFolder.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/Assert.h"

namespace tholex::launcher {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// The folders on the way to the play folder need only be searchable, as for
// "mkdir -p".
constexpr int kWayFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw LaunchError("tholex: cannot " + what + " " + path + ": " + std::strerror(error));
}

std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(at, end - at);
        if (!name.empty() && name != ".") names.push_back(std::move(name));
        at = end + 1;
    }
    return names;
}

// Opens name in parent as a folder, following links, making it when it is
// missing; -1 with errno set when it cannot.
int OpenOrMake(int parent, const std::string& name, int flags) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = openat(parent, name.c_str(), flags);
        if (fd >= 0 || errno != ENOENT) return fd;
        if (mkdirat(parent, name.c_str(), 0777) != 0 && errno != EEXIST) return -1;
    }
    return -1;
}

// A name for a temporary beside name that nobody can guess in advance.
std::string TemporaryName(const std::string& name) {
    unsigned char random[8];
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
        throw LaunchError("tholex: no random numbers: " + std::string(std::strerror(errno)));
    std::string hex;
    for (unsigned char byte : random) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    return "." + name.substr(0, 200) + ".launcher-" + hex + ".tmp";
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> ReadOpened(int fd, bool ownOnly) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        (ownOnly && status.st_uid != geteuid()))
        return std::nullopt;
    std::string data;
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return data;
        data.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> ReadAt(int fd, const std::string& name, bool ownOnly) {
    const int file = openat(fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::optional<std::string> data = ReadOpened(file, ownOnly);
    close(file);
    return data;
}

}  // namespace

std::optional<PlayFolder> PlayFolder::Open(const std::string& path) {
    if (path.empty()) throw LaunchError("tholex: the play folder has no name");
    const std::vector<std::string> names = Components(path);
    int parent = open(path[0] == '/' ? "/" : ".", kWayFlags);
    if (parent < 0) Fail("open", path, errno);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        int fd = OpenOrMake(parent, names[i], last ? kFolderFlags | O_NOFOLLOW : kWayFlags);
        if (fd < 0 && last && (errno == ELOOP || errno == ENOTDIR)) {
            const Entry entry = At(parent, names[i]);
            if (entry.kind == Entry::Kind::Link && entry.owner != geteuid()) {
                close(parent);
                Tell(path, "a symbolic link of another user");
                return std::nullopt;
            }
            fd = openat(parent, names[i].c_str(), kFolderFlags);
        }
        const int error = errno;
        close(parent);
        if (fd < 0) Fail("make the play folder", path, error);
        parent = fd;
    }
    struct stat status {};
    if (fstat(parent, &status) != 0) Fail("open", path, errno);
    if (status.st_uid != geteuid()) {
        close(parent);
        Tell(path, "owned by another user");
        return std::nullopt;
    }
    return PlayFolder(path, parent);
}

PlayFolder::PlayFolder(PlayFolder&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      folders_(std::move(other.folders_)) {
    other.folders_.clear();
}

PlayFolder::~PlayFolder() {
    for (auto& [relative, node] : folders_)
        if (node.fd >= 0) close(node.fd);
    if (fd_ >= 0) close(fd_);
}

int PlayFolder::Folder(const std::string& relative, bool create) {
    if (relative.empty()) return fd_;
    auto found = folders_.find(relative);
    if (found != folders_.end() && (found->second.fd >= 0 || found->second.blocked || !create))
        return found->second.fd;
    const std::size_t slash = relative.rfind('/');
    const std::string parentRelative = slash == std::string::npos ? "" : relative.substr(0, slash);
    const int parent = Folder(parentRelative, create);
    if (parent < 0) return -1;
    const std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);
    const Node node = OpenChild(parent, relative, name, create);
    folders_[relative] = node;
    return node.fd;
}

bool PlayFolder::Blocked(const std::string& relative) const {
    for (std::string at = relative;; at.resize(at.rfind('/'))) {
        const auto found = folders_.find(at);
        if (found != folders_.end() && found->second.blocked) return true;
        if (at.find('/') == std::string::npos) return false;
    }
}

PlayFolder::Node PlayFolder::OpenChild(int parent, const std::string& relative,
                                       const std::string& name, bool create) {
    const int flags = kFolderFlags | O_NOFOLLOW;
    const int fd = create ? OpenOrMake(parent, name, flags) : openat(parent, name.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT && !create) return {};
        if (errno != ELOOP && errno != ENOTDIR) Fail("make the folder", PathOf(relative), errno);
        const bool link = At(parent, name).kind == Entry::Kind::Link;
        Tell(PathOf(relative), link ? "a symbolic link" : "not a folder");
        return {-1, true};
    }
    struct stat status {};
    if (fstat(fd, &status) != 0) Fail("open", PathOf(relative), errno);
    if (status.st_uid != geteuid()) {
        close(fd);
        Tell(PathOf(relative), "owned by another user");
        return {-1, true};
    }
    return {fd, false};
}

Entry PlayFolder::At(int fd, const std::string& name) {
    struct stat status {};
    if (fstatat(fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
    Entry entry{Entry::Kind::Other, status.st_uid, status.st_mode};
    if (S_ISLNK(status.st_mode)) entry.kind = Entry::Kind::Link;
    if (S_ISREG(status.st_mode)) entry.kind = Entry::Kind::Regular;
    if (S_ISDIR(status.st_mode)) entry.kind = Entry::Kind::Folder;
    return entry;
}

std::optional<std::string> PlayFolder::ReadOwnFile(int fd, const std::string& name) {
    return ReadAt(fd, name, true);
}

std::optional<std::string> PlayFolder::ReadFile(int fd, const std::string& name) {
    return ReadAt(fd, name, false);
}

std::optional<std::string> PlayFolder::ReadOpenFile(int fd) {
    return ReadOpened(fd, false);
}

std::optional<std::string> PlayFolder::LinkTarget(int fd, const std::string& name) {
    std::string target(4096, '\0');
    const ssize_t length = readlinkat(fd, name.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

bool PlayFolder::MayReplace(int fd, const std::string& relative, const std::string& name,
                            bool linkAllowed) {
    const Entry entry = At(fd, name);
    if (!entry.Exists()) return true;
    const bool kindAllowed =
        entry.kind == Entry::Kind::Regular || (linkAllowed && entry.kind == Entry::Kind::Link);
    if (kindAllowed && entry.owner == geteuid()) return true;
    const char* why =
        !kindAllowed ? (entry.kind == Entry::Kind::Link ? "a symbolic link" : "not a regular file")
                     : "owned by another user";
    Tell(PathOf(relative, name), why);
    return false;
}

void PlayFolder::PlaceLink(int fd, const std::string& relative, const std::string& name,
                           const std::string& target) {
    std::string temporary = TemporaryName(name);
    while (symlinkat(target.c_str(), fd, temporary.c_str()) != 0) {
        if (errno != EEXIST) Fail("make a link in", PathOf(relative), errno);
        temporary = TemporaryName(name);
    }
    if (renameat(fd, temporary.c_str(), fd, name.c_str()) != 0) {
        const int error = errno;
        unlinkat(fd, temporary.c_str(), 0);
        Fail("replace", PathOf(relative, name), error);
    }
}

void PlayFolder::PlaceFile(int fd, const std::string& relative, const std::string& name,
                           std::string_view data, mode_t mode) {
    std::string temporary = TemporaryName(name);
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int file;
    while ((file = openat(fd, temporary.c_str(), flags, mode & 0777)) < 0) {
        if (errno != EEXIST) Fail("write in", PathOf(relative), errno);
        temporary = TemporaryName(name);
    }
    // Synced before the rename, so that a crash leaves the old file or the
    // whole new one, never an empty preset.
    const bool written = WriteAll(file, data) && fsync(file) == 0;
    const int error = errno;
    close(file);
    if (!written || renameat(fd, temporary.c_str(), fd, name.c_str()) != 0) {
        const int failure = written ? errno : error;
        unlinkat(fd, temporary.c_str(), 0);
        Fail("write", PathOf(relative, name), failure);
    }
}

void PlayFolder::Remove(int fd, const std::string& relative, const std::string& name) {
    if (unlinkat(fd, name.c_str(), 0) != 0 && errno != ENOENT)
        Fail("remove", PathOf(relative, name), errno);
}

std::string PlayFolder::PathOf(const std::string& relative, const std::string& name) const {
    std::string path = path_;
    for (const std::string* part : {&relative, &name})
        if (!part->empty()) path += (path.empty() || path.back() == '/' ? "" : "/") + *part;
    return path;
}

void PlayFolder::Tell(const std::string& path, std::string_view why) {
    THOLEX_ASSERT(!why.empty());
    std::fprintf(stderr, "tholex: %s is left as it is: %.*s\n", path.c_str(),
                 static_cast<int>(why.size()), why.data());
}

}  // namespace tholex::launcher

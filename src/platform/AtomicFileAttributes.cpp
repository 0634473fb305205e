#include "platform/AtomicFileAttributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tholex {
namespace {

constexpr std::string_view kAccessList = "system.posix_acl_access";

// The layout the kernel gives an access control list as an attribute: a
// 4-byte version, then entries of a 2-byte tag, 2-byte permissions and a
// 4-byte id, little-endian.
constexpr std::size_t kListHeader = 4;
constexpr std::size_t kListEntry = 8;
constexpr std::uint16_t kGroupObject = 0x04;
constexpr std::uint16_t kMask = 0x10;

std::uint16_t Read16(const char* at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(at[0]) |
                                      static_cast<unsigned char>(at[1]) << 8);
}

// The permissions (rwx, 0 to 7) that the list gives the file's owning group
// through its mask: the most a plain group mode may give without the list.
// nullopt when the list cannot be read.
std::optional<unsigned> GroupPermissions(const std::vector<char>& list) {
    if (list.size() < kListHeader || (list.size() - kListHeader) % kListEntry != 0) {
        return std::nullopt;
    }
    std::optional<unsigned> group;
    unsigned mask = 07;
    for (std::size_t at = kListHeader; at < list.size(); at += kListEntry) {
        const std::uint16_t tag = Read16(list.data() + at);
        const unsigned permissions = Read16(list.data() + at + 2) & 07u;
        if (tag == kGroupObject) group = permissions;
        if (tag == kMask) mask = permissions;
    }
    if (!group) return std::nullopt;
    return *group & mask;
}

// The value of one attribute; nullopt, with errno set, when it cannot be read.
std::optional<std::vector<char>> ValueOf(int fd, const char* name) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0) return std::nullopt;
        std::vector<char> value(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno != ERANGE) return std::nullopt;  // grew meanwhile: again
    }
    errno = ERANGE;
    return std::nullopt;
}

// The names of the attributes of the open file, each ended by a 0 byte.
std::optional<std::vector<char>> NamesOf(int fd) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) return std::nullopt;
        std::vector<char> names(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return names;
        }
        if (errno != ERANGE) return std::nullopt;
    }
    errno = ERANGE;
    return std::nullopt;
}

bool NoAttributes(int error) {
    return error == ENOTSUP || error == ENOSYS;
}

// Narrows the group bits of the new file to what the old list gave the
// owning group, when that is less than the mask the mode carries.
void NarrowGroup(int to, const std::vector<char>& list) {
    struct stat info {};
    if (::fstat(to, &info) != 0) return;
    const unsigned allowed = GroupPermissions(list).value_or(0u);
    const unsigned mode = static_cast<unsigned>(info.st_mode) & 07777u;
    const unsigned narrowed = (mode & ~070u) | (((mode >> 3) & allowed & 07u) << 3);
    if (narrowed != mode) {
        [[maybe_unused]] const int changed = ::fchmod(to, narrowed);
    }
}

}  // namespace

FileFailure KeepExtendedAttributes(int from, int to, bool failForTest) {
    FileFailure failure;
    const auto note = [&failure](int error) {
        if (!failure.Failed()) failure = FileFailure{{}, FileFault::AttributesNotKept, error};
    };
    if (from < 0) return failure;
    const std::optional<std::vector<char>> names = NamesOf(from);
    if (!names) {
        if (!NoAttributes(errno)) note(errno);
        return failure;
    }
    for (std::size_t at = 0; at < names->size();) {
        const char* name = names->data() + at;
        at += std::strlen(name) + 1;
        const bool accessList = name == kAccessList;
        const std::optional<std::vector<char>> value = ValueOf(from, name);
        if (!value) {
            // Gone meanwhile, or not readable: nothing of it to keep.
            if (errno != ENODATA) note(errno);
            continue;
        }
        const bool set =
            !failForTest && ::fsetxattr(to, name, value->data(), value->size(), 0) == 0;
        if (set) continue;
        note(failForTest ? EPERM : errno);
        if (accessList) NarrowGroup(to, *value);
    }
    return failure;
}

}  // namespace tholex

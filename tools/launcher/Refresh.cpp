#include "Refresh.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "Sums.h"

namespace tholex::launcher {

namespace {

const std::string kMarks = ".shipped";

// The names in a shipped folder that a shell's "*" gives, in byte order.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = readdir(listing))
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

bool IsKind(const std::string& path, mode_t kind) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           std::string_view(text).substr(text.size() - suffix.size()) == suffix;
}

// The shipped file's content and mode (a shipped name may be a link: the
// choosers' pictures are links into skinz).
std::optional<std::string> ReadShipped(const std::string& path, mode_t& mode) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    mode = fstat(fd, &status) == 0 ? status.st_mode : 0;
    std::optional<std::string> data = PlayFolder::ReadOpenFile(fd);
    close(fd);
    return data;
}

std::string SumOfPreset(std::string_view preset) {
    return Sha256Hex(WithoutPicturePaths(preset));
}

}  // namespace

void Refresh::Run() {
    for (const char* kind : {"skinz", "pictures"}) {
        const std::string from = shipped_ + "/" + kind;
        for (const std::string& name : Names(from)) {
            if (!IsKind(from + "/" + name, S_IFDIR)) continue;
            RefreshFolder(from + "/" + name, std::string(kind) == "skinz" ? "skinz/" + name : name);
        }
    }
}

void Refresh::RefreshFolder(const std::string& from, const std::string& relative) {
    const int folder = play_.Folder(relative, true);
    if (folder < 0) return;  // in the way, told
    for (const std::string& name : Names(from)) {
        const std::string source = from + "/" + name;
        if (!IsKind(source, S_IFREG)) continue;
        if (EndsWith(name, ".ini"))
            RefreshPreset(source, folder, relative, name);
        else
            LinkPicture(source, folder, relative, name);
    }
}

// Whether the picture's place may take a new link to source: it is empty,
// holds a link we made that points elsewhere than source, or holds a copy an
// earlier launcher made that nobody changed since.
bool Refresh::IsOurs(const std::string& source, int folder, const std::string& relative,
                     const std::string& name) {
    const Entry entry = PlayFolder::At(folder, name);
    if (!entry.Exists()) return true;
    const int marks = play_.Folder(kMarks + "/" + relative, false);
    if (marks < 0 || (entry.kind != Entry::Kind::Link && entry.kind != Entry::Kind::Regular))
        return false;
    if (entry.kind == Entry::Kind::Link) {
        const std::optional<std::string> mark = PlayFolder::ReadOwnFile(marks, name + ".link");
        const std::optional<std::string> target = PlayFolder::LinkTarget(folder, name);
        if (!mark || !target) return false;
        const std::string_view noted = WithoutTrailingNewlines(*mark);
        if (WithoutTrailingNewlines(*target) != noted || noted == source) return false;
    } else {
        const std::optional<std::string> sum = PlayFolder::ReadOwnFile(marks, name + ".sum");
        if (!sum) return false;
        const std::optional<std::string> copy = PlayFolder::ReadFile(folder, name);
        if (!copy) return false;
        Cksum cksum;
        cksum.Add(*copy);
        if (cksum.Text() != WithoutTrailingNewlines(*sum)) return false;
    }
    return play_.MayReplace(folder, relative, name, true);
}

void Refresh::LinkPicture(const std::string& source, int folder, const std::string& relative,
                          const std::string& name) {
    if (play_.Blocked(kMarks + "/" + relative)) return;  // told, and never noted there
    if (!IsOurs(source, folder, relative, name)) return;
    const std::string marksRelative = kMarks + "/" + relative;
    const int marks = play_.Folder(marksRelative, true);
    if (marks < 0) return;
    const std::string mark = name + ".link";
    const std::string copied = name + ".sum";
    if (!play_.MayReplace(marks, marksRelative, mark, false)) return;
    const bool copiedGoes = PlayFolder::At(marks, copied).Exists();
    if (copiedGoes && !play_.MayReplace(marks, marksRelative, copied, false)) return;
    play_.PlaceLink(folder, relative, name, source);
    play_.PlaceFile(marks, marksRelative, mark, source + "\n", 0666);
    if (copiedGoes) play_.Remove(marks, marksRelative, copied);
}

void Refresh::RefreshPreset(const std::string& source, int folder, const std::string& relative,
                            const std::string& name) {
    mode_t mode = 0;
    const std::optional<std::string> shipped = ReadShipped(source, mode);
    if (!shipped) return;
    const Entry entry = PlayFolder::At(folder, name);
    if (entry.Exists()) {
        // Only a regular file is ours to compare and replace: a link (dangling
        // or not) stays the person's, and a FIFO would block the read for
        // ever; the game tells what it makes of them.
        if (entry.kind != Entry::Kind::Regular) return;
        const std::optional<std::string> present = PlayFolder::ReadFile(folder, name);
        if (!present) return;
        const std::string sum = SumOfPreset(*present);
        if (sum == SumOfPreset(*shipped) || !Listed(sum + "  " + relative + "/" + name)) return;
        if (!play_.MayReplace(folder, relative, name, false)) return;
    }
    play_.PlaceFile(folder, relative, name, *shipped, mode);
}

// Whether the list of shipped presets holds the line; without the list every
// preset there is the person's.
bool Refresh::Listed(const std::string& line) {
    if (!listRead_) {
        listRead_ = true;
        mode_t mode = 0;
        const std::optional<std::string> text =
            ReadShipped(shipped_ + "/shipped-presets.sha256", mode);
        if (text) {
            list_.emplace();
            std::string_view rest = *text;
            while (!rest.empty()) {
                const std::size_t end = std::min(rest.find('\n'), rest.size());
                list_->emplace(rest.substr(0, end));
                rest.remove_prefix(std::min(end + 1, rest.size()));
            }
        }
    }
    return list_ && list_->count(line) != 0;
}

}  // namespace tholex::launcher

#include "TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace tholex::testing {

TempFolder::TempFolder(std::string_view label) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("tholex-" + std::string(label) + "-XXXXXX"))
            .string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = std::filesystem::canonical(pattern);
}

TempFolder::~TempFolder() {
    // A test may have left files without write permission or a dangling
    // link: removal is best effort and never throws from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::File(std::string_view relative) const {
    return (path_ / relative).string();
}

std::set<std::string> TempFolder::Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

CurrentFolderGuard::CurrentFolderGuard(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

CurrentFolderGuard::~CurrentFolderGuard() {
    // Never throws from a destructor; a folder that cannot be restored leaves
    // the process where the test left it, which the next test's own guard
    // does not depend on.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void WriteAll(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteAllCreatingFolders(const std::filesystem::path& path, std::string_view bytes) {
    // A bare name has no folder to make: it goes into the current one.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    WriteAll(path, bytes);
}

}  // namespace tholex::testing

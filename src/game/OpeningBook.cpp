#include "game/OpeningBook.h"

#include <unistd.h>

#include <array>
#include <filesystem>

namespace tholex {

namespace {

// Where the book lies below the share folder beside the program.
constexpr char kBookBelowPrefix[] = "share/tholex/book/opening.book";

std::filesystem::path ProgramFolder() {
    std::array<char, 4096> buffer{};
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(length)))
        .parent_path();
}

}  // namespace

std::string FindOpeningBookPath() {
    const std::filesystem::path folder = ProgramFolder();
    if (folder.empty()) return {};
    for (const char* up : {"..", "../.."}) {
        const std::filesystem::path candidate = folder / up / kBookBelowPrefix;
        // Whatever stands there is the book, to be told as what it is when
        // it is none (a folder, a FIFO, a device).
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) return candidate.lexically_normal().string();
    }
    return {};
}

const search::Book& OpeningBookLoader::Get() {
    std::call_once(loaded_, [this] {
        if (!path_.empty()) book_ = search::Book::Load(path_);
    });
    return book_;
}

bool OpeningBookLoader::TakeProblem(std::string& path, std::string& reason) {
    if (Get().IsLoaded() || told_.exchange(true)) return false;
    if (path_.empty()) {
        path = kBookBelowPrefix;
        reason =
            "there is no opening book beside the program; the moves are proved within a "
            "budget, else searched";
    } else {
        path = path_;
        reason = "the opening book " + book_.Why() +
                 "; the moves are proved within a budget, else searched";
    }
    return true;
}

OpeningBookLoader& ProcessOpeningBook() {
    static OpeningBookLoader loader(FindOpeningBookPath());
    return loader;
}

}  // namespace tholex

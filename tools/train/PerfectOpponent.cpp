#include "PerfectOpponent.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <ostream>

namespace tholex::train {

namespace {

constexpr std::array<int, 7> kCentreFirst = {3, 2, 4, 1, 5, 0, 6};

std::filesystem::path ProgramFolder() {
    std::array<char, 4096> buffer{};
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(length)))
        .parent_path();
}

int PickAmong(unsigned columns, std::mt19937& random) {
    std::array<int, 7> listed{};
    int count = 0;
    for (const int c : kCentreFirst)
        if ((columns >> c) & 1u) listed[static_cast<std::size_t>(count++)] = c;
    if (count == 0) return -1;
    // The same reduction as the other reference opponents: mt19937 is the
    // same everywhere, the standard distributions are not.
    return listed[static_cast<std::size_t>(random() % static_cast<std::uint32_t>(count))];
}

}  // namespace

std::string FindBookPath() {
    const std::filesystem::path folder = ProgramFolder();
    if (folder.empty()) return {};
    for (const char* up : {"..", "../.."}) {
        const std::filesystem::path candidate = folder / up / "share/tholex/book/opening.book";
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.lexically_normal().string();
    }
    return {};
}

const search::Book& SharedBook(std::ostream& err) {
    static const search::Book book = [&err] {
        const std::string path = FindBookPath();
        if (path.empty()) {
            err << "tholex-train: no opening book (no share/tholex/book/opening.book beside "
                   "the program); positions are proved within a budget\n";
            return search::Book{};
        }
        search::Book loaded = search::Book::Load(path);
        if (!loaded.IsLoaded())
            err << "tholex-train: no opening book: " << loaded.Problem()
                << "; positions are proved within a budget\n";
        return loaded;
    }();
    return book;
}

PerfectOpponent::PerfectOpponent(const search::Book& book)
    : book_(book), solver_(std::size_t{1} << 22), engine_(std::size_t{1} << 16) {}

int PerfectOpponent::ChooseColumn(const search::Position& position, std::mt19937& random) {
    lastNodes_ = 0;
    if (position.PlayableCells() == 0) return -1;
    if (const auto entry = book_.Find(position)) {
        ++bookMoves_;
        return PickAmong(entry->columns, random);
    }
    const search::ColumnValues proved = solver_.SolveBest(position, kPerfectNodeBudget);
    lastNodes_ = proved.nodes;
    if (proved.allProved && proved.BestColumns() != 0) {
        ++provedMoves_;
        return PickAmong(proved.BestColumns(), random);
    }
    ++searchedMoves_;
    const search::Analysis analysis = engine_.Analyse(
        position, {kPerfectFallbackDepth, kPerfectFallbackBudget, search::Detail::BestOnly});
    lastNodes_ += analysis.nodes;
    unsigned ties = 0;
    for (int i = 0; i < analysis.tieCount; ++i)
        ties |= 1u << analysis.ties[static_cast<std::size_t>(i)];
    return PickAmong(ties, random);
}

}  // namespace tholex::train

#include "PerfectOpponent.h"

#include <array>
#include <ostream>

#include "game/OpeningBook.h"

namespace tholex::train {

namespace {

int PickAmong(unsigned columns, std::mt19937& random) {
    std::array<int, 7> listed{};
    int count = 0;
    for (const int c : search::kCentreFirst)
        if ((columns >> c) & 1u) listed[static_cast<std::size_t>(count++)] = c;
    if (count == 0) return -1;
    // The same reduction as the other reference opponents: mt19937 is the
    // same everywhere, the standard distributions are not.
    return listed[static_cast<std::size_t>(random() % static_cast<std::uint32_t>(count))];
}

}  // namespace

const search::Book& SharedBook(std::ostream& err) {
    // The table's sides that prove read the same book: one load a process.
    OpeningBookLoader& loader = ProcessOpeningBook();
    const search::Book& book = loader.Get();
    std::string path;
    std::string reason;
    if (loader.TakeProblem(path, reason))
        err << "tholex-train: warning: " << path << ": " << reason << "\n";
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

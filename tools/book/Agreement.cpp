#include "Agreement.h"

#include "search/BoardRules.h"
#include "search/Solver.h"

namespace tholex::book {

using search::BookEntry;
using search::Outcome;
using search::Position;
using search::Value;

namespace {

// The value of a position two plies on, seen by the side that moves there,
// or where the game is over at once, the value that ends it; nullopt when
// the book does not hold it.
std::optional<Value> ValueAfter(const Position& after, int reply,
                                const std::map<std::uint64_t, BookEntry>& entries) {
    const Position next = after.After(reply);
    if (HasLine(next.Enemy())) return Value{Outcome::Win, 1, 0};  // the reply wins
    if (next.PlayableCells() == 0) return Value{Outcome::Draw, 0, 0};
    const auto found = entries.find(search::BookKey(next));
    if (found == entries.end()) return std::nullopt;
    return search::FromAnswer(found->second.best);
}

// The value of the position after the column, for the side that plays it,
// from what the book holds of the replies; nullopt when some is not held.
std::optional<Value> ValueOfColumn(const Position& p, int column,
                                   const std::map<std::uint64_t, BookEntry>& entries) {
    const Position after = p.After(column);
    if (HasLine(after.Enemy())) return Value{Outcome::Win, 1, 0};
    if (after.PlayableCells() == 0) return Value{Outcome::Draw, 0, 0};
    std::optional<Value> best;  // the reply's best, for the side that replies
    for (int r = 0; r < kColumns; ++r) {
        if (!after.CanPlay(r)) continue;
        const std::optional<Value> reply = ValueAfter(after, r, entries);
        if (!reply) return std::nullopt;
        if (!best || search::ValueRank(*reply) > search::ValueRank(*best)) best = reply;
    }
    if (!best) return std::nullopt;
    return search::FromAnswer(*best);
}

bool Agrees(const Position& p, const BookEntry& entry,
            const std::map<std::uint64_t, BookEntry>& entries) {
    for (int c = 0; c < kColumns; ++c) {
        if (((entry.columns >> c) & 1u) == 0) continue;
        const std::optional<Value> value = ValueOfColumn(p, c, entries);
        if (value && *value != entry.best) return false;
    }
    return true;
}

}  // namespace

std::optional<Position> FirstDisagreement(const std::vector<std::vector<Position>>& plies,
                                          const std::map<std::uint64_t, BookEntry>& entries) {
    for (std::size_t ply = 0; ply + 2 < plies.size(); ++ply) {
        if (plies[ply + 2].empty()) continue;
        for (const Position& p : plies[ply]) {
            const auto found = entries.find(p.Key());
            if (found != entries.end() && !Agrees(p, found->second, entries)) return p;
        }
    }
    return std::nullopt;
}

}  // namespace tholex::book

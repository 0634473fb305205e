#include "learning/LookAhead.h"

#include <algorithm>
#include <array>

#include "learning/MoveChoice.h"
#include "learning/Tactics.h"
#include "platform/Assert.h"
#include "search/BoardRules.h"

namespace tholex {

namespace {

// What the search proved of each column, in the terms of the move rules.
struct Proofs {
    const search::Analysis& analysis;
    bool anyWin = false;        // some column wins by force within the depth
    bool anyNonLosing = false;  // some playable column is not lost by force

    explicit Proofs(const search::Analysis& a) : analysis(a) {
        for (const search::ColumnVerdict& v : a.columns) {
            if (!v.playable) continue;
            anyWin = anyWin || v.WinsByForce();
            anyNonLosing = anyNonLosing || !v.LosesByForce();
        }
    }

    const search::ColumnVerdict& Of(int column) const {
        return analysis.columns[static_cast<std::size_t>(column)];
    }
    bool Playable(int column) const {
        return column >= 0 && column < kColumns && Of(column).playable;
    }

    // A column the search proves worse than another: it loses by force while
    // another column does not, or another wins by force and it does not.
    bool ProvenWorse(int column) const {
        const search::ColumnVerdict& v = Of(column);
        return (v.LosesByForce() && anyNonLosing) || (anyWin && !v.WinsByForce());
    }

    // A block stands unless another column wins by force, or the block loses
    // by force and another column loses later or not at all.
    bool BlockRefused(int column) const {
        const search::ColumnVerdict& v = Of(column);
        if (anyWin && !v.WinsByForce()) return true;
        if (!v.LosesByForce()) return false;
        for (int c = 0; c < kColumns; ++c) {
            const search::ColumnVerdict& other = Of(c);
            if (!other.playable || c == column) continue;
            if (!other.LosesByForce() || other.value.plies > v.value.plies) return true;
        }
        return false;
    }

    // A column whose value the search puts within `margin` heuristic points
    // of the best column's; between proved values the proofs alone decide
    // (ProvenWorse). A column the search cut off with a bound lies below the
    // margin, since the search gives every column within it its exact value.
    bool NearBest(int column, std::int32_t margin) const {
        const search::ColumnVerdict& v = Of(column);
        const search::Value& best = analysis.best;
        const auto decided = [](const search::Value& value) {
            return value.outcome == search::Outcome::Win || value.outcome == search::Outcome::Loss;
        };
        if (decided(v.value) || decided(best)) return true;
        if (v.bound != search::Bound::Exact) return false;
        // A proved draw is worth 0, the heuristic value of an even position.
        return v.value.heuristic >= best.heuristic - margin;
    }
};

// The experience's ratio for a column of this position; a column it holds no
// entry for ranks below every entry.
std::int64_t RatioOf(const Candidates& candidates, int column) {
    for (int i = 0; i < candidates.count; ++i) {
        // Best ratio first, so the first entry of the column is its best one.
        if (candidates.entries[static_cast<std::size_t>(i)].column == column)
            return EntryRatio(candidates.entries[static_cast<std::size_t>(i)]);
    }
    return std::int64_t{INT32_MIN} - 1;
}

// The search's best column; among equal ones the experience's ratio, then
// the weight of the landing cell, then a draw (only when a tie is left).
std::int32_t BestColumn(const search::Analysis& analysis, const Candidates& candidates,
                        const PositionRecord& board, RandomSource& random) {
    THOLEX_ASSERT(analysis.tieCount > 0);
    std::array<int, kColumns> best{};
    int count = 0;
    std::int64_t bestRatio = 0;
    std::int32_t bestWeight = 0;
    for (int i = 0; i < analysis.tieCount; ++i) {
        const int c = analysis.ties[static_cast<std::size_t>(i)];
        const std::int64_t ratio = RatioOf(candidates, c);
        const std::int32_t weight =
            CellWeights[static_cast<std::size_t>(CellIndex(LandingRow(board, c), c))];
        const bool better =
            count == 0 || ratio > bestRatio || (ratio == bestRatio && weight > bestWeight);
        const bool equal = count > 0 && ratio == bestRatio && weight == bestWeight;
        if (better) {
            count = 0;
            bestRatio = ratio;
            bestWeight = weight;
        }
        if (better || equal) best[static_cast<std::size_t>(count++)] = c;
    }
    return count == 1 ? best[0] : best[static_cast<std::size_t>(random.DrawMod(count))];
}

// Chance, among the columns the search does not prove worse.
std::int32_t DrawAmongUnrefuted(const Proofs& proofs, RandomSource& random) {
    std::array<int, kColumns> open{};
    int count = 0;
    for (int c = 0; c < kColumns; ++c) {
        if (proofs.Playable(c) && !proofs.ProvenWorse(c))
            open[static_cast<std::size_t>(count++)] = c;
    }
    THOLEX_ASSERT(count > 0);  // a best column is never proven worse
    return open[static_cast<std::size_t>(random.DrawMod(count))];
}

// The columns of the best value by the book's entries of the position's
// children, 0 when the book does not hold every one. The side that answers
// finds there, one ply past its own book, every child its opponent's book
// holds, so it knows the latest loss as exactly as the fastest win; a child
// the deeper ply leaves out because the other side wins at once there is a
// loss at once.
unsigned BestByChildren(const search::Book& book, const search::Position& position) {
    if (!book.HoldsPly(position.Tokens() + 1)) return 0;
    std::int64_t bestRank = 0;
    unsigned best = 0;
    for (int c = 0; c < kColumns; ++c) {
        if (!position.CanPlay(c)) continue;
        const search::Position child = position.After(c);
        search::Value answer{search::Outcome::Win, 1, 0};
        if (const auto entry = book.Find(child)) {
            answer = entry->best;
        } else if (!(book.LeavesOutWinsAtOnce() && child.Tokens() == book.StarterLastPly() &&
                     child.CanWinAtOnce())) {
            return 0;
        }
        const std::int64_t rank = search::ValueRank(search::FromAnswer(answer));
        if (best == 0 || rank > bestRank) {
            bestRank = rank;
            best = 0;
        }
        if (rank == bestRank) best |= 1u << c;
    }
    return best;
}

// The searched column of a lost position, unless the proof shows it to lose
// sooner than another column: then the latest proved loss, the leftmost
// (the experience had its say in the search's choice).
std::int32_t NoSoonerLoss(const search::ColumnValues& proved, std::int32_t searched) {
    if (searched < 0 || searched >= kColumns) return searched;
    const search::Value latest = proved.Best();
    const search::Value& chosen = proved.values[static_cast<std::size_t>(searched)];
    if (latest.outcome != search::Outcome::Loss || chosen.outcome != search::Outcome::Loss ||
        search::ValueRank(chosen) >= search::ValueRank(latest))
        return searched;
    const unsigned best = proved.BestColumns();
    for (int c = 0; c < kColumns; ++c)
        if ((best >> c) & 1u) return c;
    return searched;
}

}  // namespace

// Among the columns of `best` (bits 1 << column), all of the same proved
// value, the experience chooses as it proposes elsewhere: its selection
// draw, then its improvisation among them; a proposal outside them gives way
// to the best ratio among them, then the weight of the landing cell, then a
// draw. So learning still decides between equal moves, and in a lost
// position it finds the moves that opponents fail to punish.
std::int32_t ChooseAmongBest(const LearningPlayer& side, const PositionRecord& board, unsigned best,
                             RandomSource& random) {
    std::array<int, kColumns> columns{};
    int count = 0;
    for (const int c : search::kCentreFirst) {
        if ((best & (1u << c)) != 0) columns[static_cast<std::size_t>(count++)] = c;
    }
    THOLEX_ASSERT(count > 0);
    const Candidates candidates = OrderedCandidates(side, board);
    const std::int32_t proposal = SelectCandidate(side, candidates, random);
    if (ImprovisationFires(side, candidates, random))
        return columns[static_cast<std::size_t>(random.DrawMod(count))];
    if (proposal >= 0 && proposal < kColumns && (best & (1u << proposal)) != 0) return proposal;
    if (count == 1) return columns[0];
    search::Analysis ties;
    ties.tieCount = count;
    for (int i = 0; i < count; ++i)
        ties.ties[static_cast<std::size_t>(i)] =
            static_cast<std::int8_t>(columns[static_cast<std::size_t>(i)]);
    return BestColumn(ties, candidates, board, random);
}

int LookAheadDepth(const LearningPlayer& side) {
    return std::clamp<std::int32_t>(side.parameters.profondeur, 0, kMaxLookAhead);
}

LookAhead::LookAhead() = default;
LookAhead::~LookAhead() = default;

search::Engine& LookAhead::Engine() {
    if (!engine_) engine_ = std::make_unique<search::Engine>(kLookAheadTableEntries);
    return *engine_;
}

search::Solver& LookAhead::Solver() {
    if (!solver_) solver_ = std::make_unique<search::Solver>(kProofTableEntries);
    return *solver_;
}

std::int32_t LookAhead::ChooseProvedColumn(const LearningPlayer& side, const PositionRecord& board,
                                           const search::Position& position, RandomSource& random) {
    if (!bookAsked_) {
        bookAsked_ = true;
        if (bookSource_) book_ = bookSource_();
    }
    // The book holds only the game's positions: a damaged board is proved.
    if (book_ != nullptr) {
        if (const auto entry = book_->Find(position); entry && entry->columns != 0) {
            lastSource_ = MoveSource::Book;
            return ChooseAmongBest(side, board, entry->columns, random);
        }
        if (const unsigned best = BestByChildren(*book_, position); best != 0) {
            lastSource_ = MoveSource::Book;
            return ChooseAmongBest(side, board, best, random);
        }
    }
    if (position.Tokens() < kProofFromTokens) return -1;
    const search::ColumnValues values = Solver().SolveBest(position, kProofNodeBudget);
    lastNodes_ += values.nodes;
    const unsigned best = values.BestColumns();
    if (values.allProved && best != 0) {
        lastSource_ = MoveSource::Proof;
        return ChooseAmongBest(side, board, best, random);
    }
    search::OutcomeColumns outcome = Solver().SolveOutcome(position, kProofOutcomeNodeBudget);
    lastNodes_ += outcome.nodes;
    if (!outcome.Proved()) {
        // A second attempt, on the table the first ones filled: the first
        // positions past the book are where a won game is kept or let go,
        // and a search only guesses there.
        outcome = Solver().SolveOutcome(position, kSecondProofNodeBudget);
        lastNodes_ += outcome.nodes;
        secondAttempt_ = true;
        if (!outcome.Proved()) return -1;
    }
    if (outcome.outcome == search::Outcome::Loss && !secondAttempt_) {
        const search::ColumnValues again = Solver().SolveBest(position, kSecondProofNodeBudget);
        secondAttempt_ = true;
        lastNodes_ += again.nodes;
        if (again.allProved && again.BestColumns() != 0) {
            lastSource_ = MoveSource::Proof;
            return ChooseAmongBest(side, board, again.BestColumns(), random);
        }
        lostValues_ = again;
        return -1;
    }
    if (outcome.outcome == search::Outcome::Loss) return -1;
    lastSource_ = MoveSource::Proof;
    return ChooseAmongBest(side, board, outcome.columns, random);
}

std::int32_t LookAhead::ChooseColumn(const LearningPlayer& side, const PositionRecord& board,
                                     RandomSource& random) {
    lastNodes_ = 0;
    lastDepth_ = 0;
    lastSource_ = MoveSource::NoSearch;
    lostValues_ = {};
    secondAttempt_ = false;
    const int depth = LookAheadDepth(side);
    THOLEX_ASSERT(depth > 0 || ProvesMoves(side));
    const char own = side.own_token;
    const char enemy = side.enemy_token;
    if ((own != kMachineToken && own != kPersonToken) ||
        enemy != (own == kMachineToken ? kPersonToken : kMachineToken))
        return -1;
    const search::Position position = search::Position::FromBoard(board, own);
    // A finished game has no move to search.
    if (position.IsOver()) return -1;

    // A column that wins at once is always played, the leftmost as massacre
    // takes it; it needs no search. Without massacre too: a search of any
    // depth, and the proof, prove that win, and a side that looks ahead never lets a
    // proved win go for a slower one.
    if (position.CanWinAtOnce()) {
        const std::int32_t f = FindWinningColumn(own, board);
        if (f >= 0 && LandingRow(board, f) >= 0) return f;
    }
    // Proof first: what is proved needs neither the blocking step nor the
    // search, a block included (where it is the only move that does not
    // lose, the proof finds it).
    if (ProvesMoves(side)) {
        const std::int32_t proved = ChooseProvedColumn(side, board, position, random);
        if (proved >= 0) return proved;
        // Without a depth of its own the side chooses as without look-ahead.
        if (depth == 0) return -1;
    }
    const std::int32_t searched = ChooseBySearch(side, board, position, depth, random);
    return NoSoonerLoss(lostValues_, searched);
}

std::int32_t LookAhead::ChooseBySearch(const LearningPlayer& side, const PositionRecord& board,
                                       const search::Position& position, int depth,
                                       RandomSource& random) {
    const char enemy = side.enemy_token;
    std::int32_t block = -1;
    if (side.parameters.anti_enemi_lines != 0) {
        block = FindWinningColumn(enemy, board);
        if (block >= 0 && LandingRow(board, block) < 0) block = -1;
    }

    const bool proves = ProvesMoves(side);
    const search::Request request{std::min(depth, position.EmptyCells()),
                                  !proves          ? kLookAheadNodeBudget
                                  : secondAttempt_ ? kSearchAfterSecondProof
                                                   : kProofSearchNodeBudget,
                                  search::Detail::ForcedResults, kLookAheadMargin,
                                  proves ? search::Leaf::Threats : search::Leaf::Lines};
    const search::Analysis analysis = Engine().Analyse(position, request);
    lastNodes_ += analysis.nodes;
    lastDepth_ = analysis.depth;
    lastSource_ = MoveSource::Search;
    const Proofs proofs(analysis);

    if (block >= 0) {
        if (!proofs.BlockRefused(block)) return block;
        return BestColumn(analysis, Candidates{}, board, random);
    }

    // The experience proposes, drawing as the move choice does; antiperdant
    // plays no part, the search's proofs do its work.
    const Candidates candidates = OrderedCandidates(side, board);
    const std::int32_t proposal = SelectCandidate(side, candidates, random);
    if (ImprovisationFires(side, candidates, random)) return DrawAmongUnrefuted(proofs, random);
    if (proofs.Playable(proposal) && !proofs.ProvenWorse(proposal) &&
        proofs.NearBest(proposal, request.margin))
        return proposal;
    return BestColumn(analysis, candidates, board, random);
}

}  // namespace tholex

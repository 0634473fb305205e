#pragma once

// The move of a side that looks ahead: the experience proposes, the search
// disposes. The search decides what it can prove within the side's depth (a
// forced win is never missed, a forced loss never chosen while another column
// escapes it), and the experience decides everything else, so that learning
// still changes the play of a side that looks ahead.

#include <cstdint>
#include <functional>
#include <memory>

#include "learning/LearningPlayer.h"
#include "learning/RandomSource.h"
#include "search/Book.h"
#include "search/Engine.h"
#include "search/PositionRecord.h"
#include "search/Solver.h"

namespace tholex {

// Positions one look-ahead move may visit. A budget of positions, never of
// time, so that a seeded run makes the same moves on any machine. A move that
// spends it takes about 50 ms on one core of a busy machine (the search
// bench: 1e7 positions a second with the forced results), so a move stays
// under 100 ms on a machine half as fast. A search that reaches it answers
// with its last completed depth.
inline constexpr std::uint64_t kLookAheadNodeBudget = 500'000;

// Entries of a side's transposition table (16 bytes each).
inline constexpr std::size_t kLookAheadTableEntries = std::size_t{1} << 19;

// Heuristic points (LeafValue) by which the experience's proposal may fall
// short of the search's best column and still be played: two open lines of
// two. So the experience chooses among columns the search finds about equal,
// and a column it finds clearly worse is not played on the strength of games
// against a weaker trainer. Measured after a long training at the preset
// without look-ahead: with no margin the deeper levels followed such moves
// wherever the search could not prove them lost, and Hard and Expert scored
// the same against negamax:4; with 4 points both recover their strength
// without experience, and the experience still orders the near-equal columns
// (and the empty board's, which the search finds within 4 points).
inline constexpr std::int32_t kLookAheadMargin = 4;

// A side with preuve on first tries to prove the position to the end of the
// game within kProofNodeBudget positions (about 10 ms on one core): the
// exact value of its best columns. When that does not suffice it asks only
// for the outcome, within kProofOutcomeNodeBudget more (the table the first
// attempt filled makes most of it cheap): a column that keeps a win or a
// draw is far better than what a search to a depth guesses, and a win kept
// comes nearer at every move, until the exact value proves. Only when both
// fail, or when every column loses (the latest loss is the exact value's
// to find), does it search to its depth, within what is left of the
// 500,000 positions of kLookAheadNodeBudget. All of it is positions, never
// time. The proof's table stays from move to move, so once a game is
// decided the later moves prove from it in a few positions.
inline constexpr std::uint64_t kProofNodeBudget = 100'000;
inline constexpr std::uint64_t kProofOutcomeNodeBudget = 200'000;
// Below this many tokens the solver is not asked: within the budget it
// almost never proves such a position (the book holds them), and the attempt
// would only double the cost of the move.
inline constexpr int kProofFromTokens = 12;
inline constexpr std::uint64_t kProofSearchNodeBudget =
    kLookAheadNodeBudget - kProofNodeBudget - kProofOutcomeNodeBudget;
// What is left goes to a second attempt, on the table the first ones
// filled: at the outcome when it did not prove (the first positions past
// the book, where a won game is kept or let go, need up to some 400,000
// positions in all), else, where every column is proved to lose, at the
// exact values (the latest loss). Only when that fails too does the side
// search, within kSearchAfterSecondProof more: a move then visits at most
// 550,000 positions.
inline constexpr std::uint64_t kSecondProofNodeBudget = kProofSearchNodeBudget;
inline constexpr std::uint64_t kSearchAfterSecondProof = 50'000;

// Entries of a side's solver table (8 bytes each, 2 MiB in all). Small
// enough to stay in the processor's cache: with the book holding the
// opening, a proof needs at most some hundred thousand positions, and a
// table of 2^18 entries trained 20 to 35 % faster at level 4 than one of
// 2^20 or 2^22 (whose misses cost more than the entries they keep) and
// proved as much against the perfect opponent.
inline constexpr std::size_t kProofTableEntries = std::size_t{1} << 18;

// Among columns of one and the same proved value (bits 1 << column), the one
// the side's experience chooses, drawing from random as its move choice does.
std::int32_t ChooseAmongBest(const LearningPlayer& side, const PositionRecord& board, unsigned best,
                             RandomSource& random);

// The plies a side looks ahead: its profondeur within 0..kMaxLookAhead.
int LookAheadDepth(const LearningPlayer& side);

// Whether the side plays what it can prove before it searches.
inline bool ProvesMoves(const LearningPlayer& side) {
    return side.parameters.preuve != 0;
}

// How the last move of a side was chosen.
enum class MoveSource : std::uint8_t {
    NoSearch,  // without look-ahead, or a win at once
    Search,    // by the depth-limited search
    Proof,     // from the exact value the solver proved
    Book,      // from the opening book
};

// The look-ahead of one side: its search engine, made at the first move that
// needs it and kept (with its table) from move to move, and the positions the
// last move visited.
class LookAhead {
  public:
    LookAhead();
    ~LookAhead();
    LookAhead(const LookAhead&) = delete;
    LookAhead& operator=(const LookAhead&) = delete;

    // The column the side plays on the board, one with room, for a side with
    // LookAheadDepth > 0 or ProvesMoves (then -1 also when it has no depth
    // and proved nothing). Replaces the table's winning and blocking steps and
    // ChooseMove; a win at once is always played, massacre on or off; draws from random only for
    // the experience's selection, its improvisation and the last tie-break. -1 when the board has
    // no move to search (a line already on it, no room, a side without a token of the board): the
    // caller then chooses without look-ahead.
    std::int32_t ChooseColumn(const LearningPlayer& side, const PositionRecord& board,
                              RandomSource& random);

    // Where a side with preuve finds the opening book: asked once, at its
    // first move that proves; none, or a book that holds nothing, means the
    // side proves and searches only. A side without preuve never asks.
    void SetBookSource(std::function<const search::Book*()> source) {
        bookSource_ = std::move(source);
    }

    // A move chosen without look-ahead visits no position.
    void NoteMoveWithoutSearch() {
        lastNodes_ = 0;
        lastSource_ = MoveSource::NoSearch;
    }
    // Positions the last move of the side visited; 0 when it did not search.
    std::uint64_t LastNodes() const { return lastNodes_; }
    // The depth the last search completed; 0 when it did not search.
    int LastDepth() const { return lastDepth_; }
    MoveSource LastSource() const { return lastSource_; }

  private:
    search::Engine& Engine();
    search::Solver& Solver();
    // The move of a side with preuve from a proof of every best column: -1
    // when the position is not proved within the budget.
    std::int32_t ChooseProvedColumn(const LearningPlayer& side, const PositionRecord& board,
                                    const search::Position& position, RandomSource& random);
    // The move of a search `depth` plies deep, with the blocking step and the
    // experience's proposal, of a game under way that cannot be won at once.
    std::int32_t ChooseBySearch(const LearningPlayer& side, const PositionRecord& board,
                                const search::Position& position, int depth, RandomSource& random);

    std::unique_ptr<search::Engine> engine_;
    std::unique_ptr<search::Solver> solver_;
    std::function<const search::Book*()> bookSource_;
    const search::Book* book_ = nullptr;
    bool bookAsked_ = false;
    std::uint64_t lastNodes_ = 0;
    // What the proof settled of a lost position it could not prove whole,
    // so that the search never plays a sooner loss than a proved later one;
    // none (every value heuristic) otherwise.
    search::ColumnValues lostValues_{};
    bool secondAttempt_ = false;  // this move made one (the search has less)
    int lastDepth_ = 0;
    MoveSource lastSource_ = MoveSource::NoSearch;
};

}  // namespace tholex

#include "BookBuilder.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "Agreement.h"
#include "platform/AtomicFile.h"
#include "search/BoardRules.h"
#include "search/Solver.h"

namespace tholex::book {

using search::BookEntry;
using search::BookKey;
using search::ColumnValues;
using search::Outcome;
using search::Position;
using search::Solver;
using search::Value;

namespace {

bool Over(const Position& position) {
    return position.IsOver();
}

// Sorted by book key, one position per key (the one of the lowest key).
std::vector<Position> Canonical(std::vector<Position> positions) {
    for (Position& p : positions) {
        const Position mirror = search::Mirrored(p);
        if (mirror.Key() < p.Key()) p = mirror;
    }
    std::sort(positions.begin(), positions.end(),
              [](const Position& a, const Position& b) { return a.Key() < b.Key(); });
    positions.erase(
        std::unique(positions.begin(), positions.end(),
                    [](const Position& a, const Position& b) { return a.Key() == b.Key(); }),
        positions.end());
    return positions;
}

std::string FormatValue(const Value& v) {
    const char kind = v.outcome == Outcome::Win ? 'W' : v.outcome == Outcome::Loss ? 'L' : 'D';
    return std::string(1, kind) + std::to_string(v.plies);
}

// The rule by which the starter's deeper last ply is smaller: a position
// there where the side to move wins at once is left out (the game plays that
// win before it asks the book, and the solver proves it in one node).
bool LeftOut(const Position& p, int ply, int lastPly, int starterPly) {
    return starterPly > lastPly && ply == starterPly && p.CanWinAtOnce();
}

// Runs work(i) for i in 0..count-1 on `threads` threads, each with its own
// solver, handing out the indices in order.
void InParallel(std::size_t count, int threads, int tableBits,
                const std::function<void(Solver&, std::size_t)>& work) {
    if (count == 0) return;
    std::atomic<std::size_t> next{0};
    const int used = static_cast<int>(
        std::min<std::size_t>(static_cast<std::size_t>(threads), std::max<std::size_t>(count, 1)));
    std::vector<std::thread> pool;
    for (int t = 0; t < used; ++t) {
        pool.emplace_back([&] {
            Solver solver(std::size_t{1} << tableBits);
            for (std::size_t i = next++; i < count; i = next++) work(solver, i);
        });
    }
    for (std::thread& thread : pool) thread.join();
}

// The entry of a position from the exact values of its columns.
BookEntry FromColumns(const std::array<Value, kColumns>& values,
                      const std::array<bool, kColumns>& playable) {
    BookEntry entry;
    bool any = false;
    for (int c = 0; c < kColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!playable[i]) continue;
        if (!any || search::ValueRank(values[i]) > search::ValueRank(entry.best)) {
            entry.best = values[i];
            entry.columns = 0;
        }
        any = true;
        if (values[i] == entry.best) entry.columns |= 1u << c;
    }
    return entry;
}

}  // namespace

std::optional<Position> PositionOfMoves(const std::string& moves) {
    Position position;
    for (const char move : moves) {
        if (move < '1' || move > '0' + kColumns || Over(position)) return std::nullopt;
        const int column = move - '1';
        if (!position.CanPlay(column)) return std::nullopt;
        position.Play(column);
    }
    return position;
}

std::vector<Position> PositionsOfPly(const Position& root, int ply,
                                     const std::vector<Position>& twoBefore,
                                     const std::map<std::uint64_t, BookEntry>& entries) {
    std::vector<Position> positions;
    const int first = root.Tokens();
    if (ply < first || Over(root)) {
    } else if (ply == first) {
        positions.push_back(root);
    } else if (ply == first + 1) {
        for (int c = 0; c < kColumns; ++c) {
            if (!root.CanPlay(c)) continue;
            const Position after = root.After(c);
            if (!Over(after)) positions.push_back(after);
        }
    } else {
        for (const Position& p : twoBefore) {
            const auto found = entries.find(p.Key());
            if (found == entries.end()) continue;
            for (int c = 0; c < kColumns; ++c) {
                if (((found->second.columns >> c) & 1u) == 0) continue;
                const Position after = p.After(c);
                if (Over(after)) continue;
                for (int r = 0; r < kColumns; ++r) {
                    if (!after.CanPlay(r)) continue;
                    const Position reply = after.After(r);
                    if (!Over(reply)) positions.push_back(reply);
                }
            }
        }
    }
    return Canonical(std::move(positions));
}

std::vector<unsigned char> BookBytes(int lastPly, int starterPly,
                                     const std::map<std::uint64_t, BookEntry>& entries) {
    std::vector<std::uint64_t> words;
    words.reserve(entries.size());
    for (const auto& [key, entry] : entries) words.push_back(search::PackBookEntry(key, entry));
    std::vector<unsigned char> bytes(search::kBookHeaderBytes, 0);
    std::copy(std::begin(search::kBookMagic), std::end(search::kBookMagic), bytes.begin());
    const auto put32 = [&bytes](std::size_t at, std::uint32_t v) {
        for (int b = 0; b < 4; ++b) bytes[at + static_cast<std::size_t>(b)] = (v >> (8 * b)) & 0xFF;
    };
    put32(8, search::kBookVersion);
    put32(12, static_cast<std::uint32_t>(lastPly));
    put32(16, static_cast<std::uint32_t>(words.size()));
    const bool deeper = starterPly > lastPly && starterPly % 2 == 0;
    put32(20, search::kBookMirrorFolded |
                  (deeper ? static_cast<std::uint32_t>(starterPly) << search::kBookStarterPlyShift |
                                search::kBookStarterWinsAtOnceLeftOut
                          : 0u));
    const std::uint64_t checksum = search::BookChecksum(bytes.data(), words.data(), words.size());
    for (int b = 0; b < 8; ++b)
        bytes[24 + static_cast<std::size_t>(b)] = (checksum >> (8 * b)) & 0xFF;
    for (const std::uint64_t word : words)
        for (int b = 0; b < 8; ++b) bytes.push_back((word >> (8 * b)) & 0xFF);
    return bytes;
}

namespace {

// The checkpoint's line of a book entry.
std::string EntryLine(const Position& p, const BookEntry& entry) {
    std::string columns;
    for (int c = 0; c < kColumns; ++c)
        if ((entry.columns >> c) & 1u) columns += static_cast<char>('0' + c);
    char key[32];
    std::snprintf(key, sizeof key, "%" PRIx64, p.Key());
    return "E " + std::string(key) + " " + FormatValue(entry.best) + " " + columns + "\n";
}

}  // namespace

namespace {

std::string KeyText(std::uint64_t key) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIx64, key);
    return text;
}

// What one build works with: its options, the proofs so far, the checkpoint
// it appends to, and the book's positions by ply.
struct BuildState {
    const BuildOptions& options;
    std::ostream& log;
    Proofs proofs;
    CheckpointWriter checkpoint;
    std::map<std::uint64_t, BookEntry> book;
    std::vector<std::vector<Position>> plies;
};

// Reads the checkpoint, tells what it left aside, and opens it for the
// proofs to come. False, with the reason in the log, when it cannot be used.
bool TakeCheckpoint(BuildState& state) {
    const std::string& output = state.options.output;
    const std::string path =
        state.options.checkpoint.empty() ? output + ".checkpoint" : state.options.checkpoint;
    CheckpointRead read = ReadCheckpoint(path);
    if (!read.problem.empty()) {
        state.log << "cannot read the checkpoint " << read.problem << "\n";
        return false;
    }
    state.proofs = std::move(read.proofs);
    state.log << "checkpoint " << path << ": " << state.proofs.entries.size() << " positions, "
              << state.proofs.values.size() << " values already proved\n";
    if (read.unsound + read.conflicts > 0) {
        state.log << "checkpoint " << path << ": " << read.unsound
                  << " lines of values no position can have and " << read.conflicts
                  << " keys given two different proofs left aside, to be proved again\n";
    }
    std::string why;
    if (!state.checkpoint.Open(path, why)) {
        state.log << "cannot append to the checkpoint " << path << ": " << why << "\n";
        return false;
    }
    return true;
}

// The positions after each column of the positions, that are not proved yet.
std::vector<Position> UnprovedChildren(const std::vector<Position>& todo, const Proofs& proofs) {
    std::vector<Position> children;
    for (const Position& p : todo)
        for (int c = 0; c < kColumns; ++c) {
            if (!p.CanPlay(c)) continue;
            const Position child = p.After(c);
            if (!Over(child)) children.push_back(child);
        }
    children = Canonical(std::move(children));
    std::vector<Position> unknown;
    for (const Position& child : children)
        if (proofs.values.count(child.Key()) == 0) unknown.push_back(child);
    return unknown;
}

// The entry of a position from the proved values of the positions after it.
BookEntry EntryFromValues(const Position& p, const Proofs& proofs) {
    std::array<Value, kColumns> values{};
    std::array<bool, kColumns> playable{};
    for (int c = 0; c < kColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!p.CanPlay(c)) continue;
        playable[i] = true;
        const Position child = p.After(c);
        if (HasLine(child.Enemy())) {
            values[i] = {Outcome::Win, 1, 0};
        } else if (child.PlayableCells() == 0) {
            values[i] = {Outcome::Draw, 0, 0};
        } else {
            values[i] = search::FromAnswer(proofs.values.at(BookKey(child)));
        }
    }
    return FromColumns(values, playable);
}

// Few positions, each dear: their columns are the work, one exact value
// each, so that every thread has some.
void ProveByColumns(BuildState& state, const std::vector<Position>& todo) {
    const std::vector<Position> unknown = UnprovedChildren(todo, state.proofs);
    std::vector<Value> solved(unknown.size());
    InParallel(unknown.size(), state.options.threads, state.options.tableBits,
               [&](Solver& solver, std::size_t i) {
                   solved[i] = solver.Solve(unknown[i], search::kNoBudget);
                   state.checkpoint.Append("V " + KeyText(unknown[i].Key()) + " " +
                                           FormatValue(solved[i]) + "\n");
               });
    for (std::size_t i = 0; i < unknown.size(); ++i)
        state.proofs.values[unknown[i].Key()] = solved[i];
    for (const Position& p : todo) {
        state.proofs.entries[p.Key()] = EntryFromValues(p, state.proofs);
        state.checkpoint.Append(EntryLine(p, state.proofs.entries.at(p.Key())));
    }
}

// Many positions: one each, all its best columns at once.
void ProveByPositions(BuildState& state, const std::vector<Position>& todo) {
    std::vector<BookEntry> solved(todo.size());
    InParallel(todo.size(), state.options.threads, state.options.tableBits,
               [&](Solver& solver, std::size_t i) {
                   const ColumnValues columns = solver.SolveBest(todo[i], search::kNoBudget);
                   solved[i] = {columns.Best(), columns.BestColumns()};
                   // At once, so that a stop in a long ply keeps it.
                   state.checkpoint.Append(EntryLine(todo[i], solved[i]));
               });
    for (std::size_t i = 0; i < todo.size(); ++i) state.proofs.entries[todo[i].Key()] = solved[i];
}

void BuildPly(BuildState& state, int ply) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::vector<Position> positions = PositionsOfPly(
        state.options.root, ply,
        ply >= 2 ? state.plies[static_cast<std::size_t>(ply - 2)] : std::vector<Position>{},
        state.proofs.entries);
    const int deepest = std::max(state.options.lastPly, state.options.starterPly);
    std::erase_if(positions, [&](const Position& p) {
        return LeftOut(p, ply, state.options.lastPly, deepest);
    });
    std::vector<Position> todo;
    for (const Position& p : positions)
        if (state.proofs.entries.count(p.Key()) == 0) todo.push_back(p);
    state.log << "ply " << ply << ": " << positions.size() << " positions, " << todo.size()
              << " to prove" << std::endl;
    if (todo.size() < static_cast<std::size_t>(state.options.threads) * 4) {
        ProveByColumns(state, todo);
    } else {
        ProveByPositions(state, todo);
    }
    for (const Position& p : positions) state.book[p.Key()] = state.proofs.entries.at(p.Key());
    state.plies[static_cast<std::size_t>(ply)] = positions;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.log << "ply " << ply << ": done in " << seconds << " s, book " << state.book.size()
              << " entries" << std::endl;
}

bool WriteBook(const BuildState& state, int deepest) {
    const BuildOptions& options = state.options;
    const std::vector<unsigned char> bytes = BookBytes(options.lastPly, deepest, state.book);
    AtomicFileWriter writer(options.output);
    if (!writer.Open() || !writer.Write(bytes.data(), bytes.size()) || !writer.Commit()) {
        state.log << "cannot write " << writer.Failure().Describe() << "\n";
        return false;
    }
    state.log << "wrote " << options.output << ": " << state.book.size() << " entries, "
              << bytes.size() << " bytes, plies " << options.root.Tokens() << " to "
              << options.lastPly;
    if (deepest > options.lastPly)
        state.log << ", the side that starts to " << deepest << " (wins at once left out)";
    state.log << "\n";
    return true;
}

}  // namespace

bool Build(const BuildOptions& options, std::ostream& log) {
    BuildState state{options, log, {}, {}, {}, {}};
    if (!TakeCheckpoint(state)) return false;
    const int deepest = std::max(options.lastPly, options.starterPly);
    state.plies.resize(static_cast<std::size_t>(deepest) + 1);
    for (int ply = options.root.Tokens(); ply <= deepest; ++ply) {
        if (search::BookHoldsPly(options.lastPly, deepest, ply)) BuildPly(state, ply);
    }
    state.checkpoint.Close();
    // What the checkpoint gave must agree with what was proved after it: an
    // edited line gives a different book, which is never written.
    if (const std::optional<Position> wrong = FirstDisagreement(state.plies, state.book)) {
        log << "the checkpoint's proof of position " << KeyText(wrong->Key())
            << " does not agree with the positions two plies after it: the checkpoint was "
               "changed; remove it (or its lines of these positions) and build again\n";
        return false;
    }
    return WriteBook(state, deepest);
}

namespace {

// The book's entries by key, each of a value that fits its position; false,
// with the reason in the log, on one that does not.
bool EntriesOf(const search::Book& book, std::map<std::uint64_t, BookEntry>& entries,
               std::ostream& log) {
    for (const std::uint64_t word : book.Words()) {
        const Position p = search::BookPosition(word);
        const BookEntry entry = *book.Find(p);
        if (!ValueFits(p, entry.best)) {
            log << "entry " << KeyText(p.Key()) << " holds a value its position cannot have\n";
            return false;
        }
        entries[p.Key()] = entry;
    }
    return true;
}

// Every position a best move and any reply reach is held, and nothing else.
bool HoldsWhatPlayReaches(const search::Book& book, const Position& root,
                          const std::map<std::uint64_t, BookEntry>& entries,
                          std::vector<std::vector<Position>>& plies, std::ostream& log) {
    plies.assign(static_cast<std::size_t>(book.StarterLastPly()) + 1, {});
    std::size_t reached = 0;
    for (int ply = root.Tokens(); ply <= book.StarterLastPly(); ++ply) {
        if (!book.HoldsPly(ply)) continue;
        std::vector<Position>& here = plies[static_cast<std::size_t>(ply)];
        here = PositionsOfPly(
            root, ply,
            ply >= 2 ? plies[static_cast<std::size_t>(ply - 2)] : std::vector<Position>{}, entries);
        if (book.LeavesOutWinsAtOnce())
            std::erase_if(here, [&](const Position& p) {
                return LeftOut(p, ply, book.LastPly(), book.StarterLastPly());
            });
        for (const Position& p : here) {
            if (entries.count(p.Key()) == 0) {
                log << "a position of ply " << ply << " is missing\n";
                return false;
            }
        }
        reached += here.size();
    }
    if (reached != book.Size()) {
        log << "the book holds " << book.Size() - reached << " positions that play never reaches\n";
        return false;
    }
    return true;
}

// The entries proved again: a seeded sample of those of minTokens or more,
// or all of them.
bool ProvesAgain(const search::Book& book, int sample, unsigned seed, int minTokens, bool proveAll,
                 std::ostream& log) {
    std::vector<std::uint64_t> candidates;
    for (const std::uint64_t word : book.Words())
        if (proveAll || search::BookPosition(word).Tokens() >= minTokens)
            candidates.push_back(word);
    std::mt19937 random(seed);
    std::shuffle(candidates.begin(), candidates.end(), random);
    if (!proveAll && candidates.size() > static_cast<std::size_t>(sample))
        candidates.resize(static_cast<std::size_t>(sample));
    Solver solver;
    for (const std::uint64_t word : candidates) {
        const Position p = search::BookPosition(word);
        const BookEntry held = *book.Find(p);
        const ColumnValues proved = solver.SolveBest(p, search::kNoBudget);
        if (proved.Best() != held.best || proved.BestColumns() != held.columns) {
            log << "entry " << KeyText(p.Key()) << " does not prove again\n";
            return false;
        }
    }
    if (proveAll) {
        log << "every entry, " << candidates.size() << ", proved again: all hold\n";
    } else {
        log << candidates.size() << " entries of " << minTokens
            << " tokens or more proved again: all hold\n";
    }
    return true;
}

}  // namespace

bool Verify(const std::string& path, const Position& root, int sample, unsigned seed, int minTokens,
            std::ostream& log, bool proveAll) {
    const search::Book book = search::Book::Load(path);
    if (!book.IsLoaded()) {
        log << book.Problem() << "\n";
        return false;
    }
    log << path << ": " << book.Size() << " entries up to ply " << book.LastPly();
    if (book.StarterLastPly() > book.LastPly())
        log << ", the side that starts to " << book.StarterLastPly();
    if (book.LeavesOutWinsAtOnce()) log << " (wins at once left out)";
    log << ", checksum sound\n";
    if (root.Tokens() > book.LastPly()) {
        log << "the root is deeper than the book\n";
        return false;
    }
    std::map<std::uint64_t, BookEntry> entries;
    std::vector<std::vector<Position>> plies;
    if (!EntriesOf(book, entries, log) || !HoldsWhatPlayReaches(book, root, entries, plies, log)) {
        return false;
    }
    // Cheap and whole: every entry against the entries two plies after it.
    if (const std::optional<Position> wrong = FirstDisagreement(plies, entries)) {
        log << "entry " << KeyText(wrong->Key())
            << " does not agree with the positions two plies after it\n";
        return false;
    }
    log << "every entry agrees with the entries two plies after it\n";
    return ProvesAgain(book, sample, seed, minTokens, proveAll, log);
}

}  // namespace tholex::book

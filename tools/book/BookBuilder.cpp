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

bool ParseValue(const std::string& text, Value& v) {
    if (text.size() < 2) return false;
    int plies = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9' || plies > 100) return false;
        plies = plies * 10 + (text[i] - '0');
    }
    switch (text[0]) {
        case 'W':
            v = {Outcome::Win, plies, 0};
            return plies >= 1;
        case 'L':
            v = {Outcome::Loss, plies, 0};
            return plies >= 1;
        case 'D':
            v = {Outcome::Draw, 0, 0};
            return plies == 0;
        default:
            return false;
    }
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

Proofs ReadCheckpoint(const std::string& path) {
    Proofs proofs;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, keyText, valueText, columnsText, end;
        if (!(fields >> kind >> keyText >> valueText)) continue;
        std::uint64_t key = 0;
        Value value;
        try {
            std::size_t used = 0;
            key = std::stoull(keyText, &used, 16);
            if (used != keyText.size()) continue;
        } catch (const std::exception&) {
            continue;
        }
        if (!ParseValue(valueText, value)) continue;
        if (kind == "V") {
            if (fields >> end) continue;
            proofs.values[key] = value;
        } else if (kind == "E") {
            if (!(fields >> columnsText) || (fields >> end) || columnsText.empty()) continue;
            unsigned columns = 0;
            bool sound = columnsText.size() <= kColumns;
            for (const char digit : columnsText) {
                sound = sound && digit >= '0' && digit < '0' + kColumns;
                if (sound) columns |= 1u << (digit - '0');
            }
            if (!sound) continue;
            proofs.entries[key] = {value, columns};
        }
    }
    return proofs;
}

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

bool Build(const BuildOptions& options, std::ostream& log) {
    using Clock = std::chrono::steady_clock;
    const std::string checkpointPath =
        options.checkpoint.empty() ? options.output + ".checkpoint" : options.checkpoint;
    Proofs proofs = ReadCheckpoint(checkpointPath);
    log << "checkpoint " << checkpointPath << ": " << proofs.entries.size() << " positions, "
        << proofs.values.size() << " values already proved\n";
    std::FILE* checkpoint = std::fopen(checkpointPath.c_str(), "a");
    if (checkpoint == nullptr) {
        log << "cannot append to the checkpoint " << checkpointPath << ": " << std::strerror(errno)
            << "\n";
        return false;
    }
    // A line cut short by a stop is ended, so that the next one stays whole.
    {
        std::ifstream last(checkpointPath, std::ios::binary | std::ios::ate);
        if (last && last.tellg() > 0) {
            last.seekg(-1, std::ios::end);
            if (last.get() != '\n') std::fputc('\n', checkpoint);
        }
    }
    std::mutex mutex;
    const auto record = [&](const std::string& line) {
        const std::lock_guard lock(mutex);
        std::fputs(line.c_str(), checkpoint);
        std::fflush(checkpoint);
    };

    std::map<std::uint64_t, BookEntry> book;
    const int deepest = std::max(options.lastPly, options.starterPly);
    std::vector<std::vector<Position>> plies(static_cast<std::size_t>(deepest) + 1);
    for (int ply = options.root.Tokens(); ply <= deepest; ++ply) {
        if (!search::BookHoldsPly(options.lastPly, deepest, ply)) continue;
        const auto start = Clock::now();
        std::vector<Position> positions = PositionsOfPly(
            options.root, ply,
            ply >= 2 ? plies[static_cast<std::size_t>(ply - 2)] : std::vector<Position>{},
            proofs.entries);
        std::erase_if(positions,
                      [&](const Position& p) { return LeftOut(p, ply, options.lastPly, deepest); });
        std::vector<Position> todo;
        for (const Position& p : positions)
            if (proofs.entries.count(p.Key()) == 0) todo.push_back(p);
        log << "ply " << ply << ": " << positions.size() << " positions, " << todo.size()
            << " to prove" << std::endl;

        if (todo.size() < static_cast<std::size_t>(options.threads) * 4) {
            // Few positions, each dear: their columns are the work, one exact
            // value each, so that every thread has some.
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
            std::vector<Value> solved(unknown.size());
            InParallel(unknown.size(), options.threads, options.tableBits,
                       [&](Solver& solver, std::size_t i) {
                           solved[i] = solver.Solve(unknown[i], search::kNoBudget);
                           char key[32];
                           std::snprintf(key, sizeof key, "%" PRIx64, unknown[i].Key());
                           record("V " + std::string(key) + " " + FormatValue(solved[i]) + "\n");
                       });
            for (std::size_t i = 0; i < unknown.size(); ++i)
                proofs.values[unknown[i].Key()] = solved[i];
            for (const Position& p : todo) {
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
                proofs.entries[p.Key()] = FromColumns(values, playable);
                record(EntryLine(p, proofs.entries.at(p.Key())));
            }
        } else {
            std::vector<BookEntry> solved(todo.size());
            InParallel(todo.size(), options.threads, options.tableBits,
                       [&](Solver& solver, std::size_t i) {
                           const ColumnValues columns =
                               solver.SolveBest(todo[i], search::kNoBudget);
                           solved[i] = {columns.Best(), columns.BestColumns()};
                           // At once, so that a stop in a long ply keeps it.
                           record(EntryLine(todo[i], solved[i]));
                       });
            for (std::size_t i = 0; i < todo.size(); ++i) proofs.entries[todo[i].Key()] = solved[i];
        }
        for (const Position& p : positions) book[p.Key()] = proofs.entries.at(p.Key());
        plies[static_cast<std::size_t>(ply)] = positions;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        log << "ply " << ply << ": done in " << seconds << " s, book " << book.size() << " entries"
            << std::endl;
    }
    std::fclose(checkpoint);

    const std::vector<unsigned char> bytes = BookBytes(options.lastPly, deepest, book);
    AtomicFileWriter writer(options.output);
    if (!writer.Open() || !writer.Write(bytes.data(), bytes.size()) || !writer.Commit()) {
        log << "cannot write " << options.output << "\n";
        return false;
    }
    log << "wrote " << options.output << ": " << book.size() << " entries, " << bytes.size()
        << " bytes, plies " << options.root.Tokens() << " to " << options.lastPly;
    if (deepest > options.lastPly)
        log << ", the side that starts to " << deepest << " (wins at once left out)";
    log << "\n";
    return true;
}

bool Verify(const std::string& path, const Position& root, int sample, unsigned seed, int minTokens,
            std::ostream& log) {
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
    // Every position a best move and any reply reach is held.
    std::map<std::uint64_t, BookEntry> entries;
    for (const std::uint64_t word : book.Words()) {
        const Position p = search::BookPosition(word);
        entries[p.Key()] = *book.Find(p);
    }
    std::vector<std::vector<Position>> plies(static_cast<std::size_t>(book.StarterLastPly()) + 1);
    std::size_t reached = 0;
    for (int ply = root.Tokens(); ply <= book.StarterLastPly(); ++ply) {
        if (!book.HoldsPly(ply)) continue;
        plies[static_cast<std::size_t>(ply)] = PositionsOfPly(
            root, ply,
            ply >= 2 ? plies[static_cast<std::size_t>(ply - 2)] : std::vector<Position>{}, entries);
        if (book.LeavesOutWinsAtOnce())
            std::erase_if(plies[static_cast<std::size_t>(ply)], [&](const Position& p) {
                return LeftOut(p, ply, book.LastPly(), book.StarterLastPly());
            });
        for (const Position& p : plies[static_cast<std::size_t>(ply)]) {
            if (entries.count(p.Key()) == 0) {
                log << "a position of ply " << ply << " is missing\n";
                return false;
            }
        }
        reached += plies[static_cast<std::size_t>(ply)].size();
    }
    if (reached != book.Size()) {
        log << "the book holds " << book.Size() - reached << " positions that play never reaches\n";
        return false;
    }
    // A seeded sample proved again.
    std::vector<std::uint64_t> candidates;
    for (const std::uint64_t word : book.Words())
        if (search::BookPosition(word).Tokens() >= minTokens) candidates.push_back(word);
    std::mt19937 random(seed);
    std::shuffle(candidates.begin(), candidates.end(), random);
    if (candidates.size() > static_cast<std::size_t>(sample))
        candidates.resize(static_cast<std::size_t>(sample));
    Solver solver;
    for (const std::uint64_t word : candidates) {
        const Position p = search::BookPosition(word);
        const BookEntry held = *book.Find(p);
        const ColumnValues proved = solver.SolveBest(p, search::kNoBudget);
        if (proved.Best() != held.best || proved.BestColumns() != held.columns) {
            char key[32];
            std::snprintf(key, sizeof key, "%" PRIx64, p.Key());
            log << "entry " << key << " does not prove again\n";
            return false;
        }
    }
    log << candidates.size() << " entries of " << minTokens
        << " tokens or more proved again: all hold\n";
    return true;
}

}  // namespace tholex::book

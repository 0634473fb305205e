// Measures the experience base against the linear reference at several sizes:
// the move choice on a known and on an unknown position, learning one game of
// 42 moves, loading and saving the file. Prints the time per call of both,
// their ratio, the time to read the file's bytes and the memory per entry,
// and ends with one RESULT line per operation and size.
//
// Usage: tholex_experience_bench [--dir FOLDER] [ENTRIES...]
//   ENTRIES defaults to 10000 100000 1000000; FOLDER (for the files) to a
//   fresh folder under the system's temporary folder, removed at the end.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "BoardRows.h"
#include "LinearReference.h"
#include "TempFolder.h"
#include "learning/ExperienceBase.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "learning/RandomSource.h"

namespace tholex {
namespace {

using Clock = std::chrono::steady_clock;

// Keeps results alive so that the measured calls are not optimised away.
volatile std::int64_t sink = 0;

// The time per call of f, in nanoseconds: the median of five rounds, each
// running f until it has taken at least minSeconds and minCalls calls.
template <class F>
double NanosPerCall(F&& f, double minSeconds, int minCalls) {
    std::vector<double> rounds;
    for (int r = 0; r < 5; ++r) {
        long calls = 0;
        const auto start = Clock::now();
        double elapsed = 0;
        do {
            f();
            ++calls;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < minSeconds || calls < minCalls);
        rounds.push_back(elapsed * 1e9 / static_cast<double>(calls));
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

struct Game {
    std::array<PositionRecord, kHistorySize> own{};
    std::array<PositionRecord, kHistorySize> opponent{};
};

struct Key {
    std::array<char, kCells> cells;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const { return ExperienceBase::PositionHash(k.cells); }
};

// A base of n entries: the moves of some games (so that learning them finds
// its entries) and positions with one to seven moves each, in random order
// so that the entries of one position lie apart as in a base grown by play.
struct Workload {
    std::vector<PositionRecord> entries;
    std::vector<Game> games;
    std::vector<PositionRecord> known;    // positions with entries
    std::vector<PositionRecord> unknown;  // positions without

    Workload(std::size_t n, std::mt19937_64& rng) {
        std::unordered_set<Key, KeyHash> used;
        auto fresh = [&]() {
            for (;;) {
                PositionRecord b = testing::RandomBoard(rng);
                if (used.insert(Key{b.cells}).second) return b;
            }
        };
        auto entry = [&](const PositionRecord& position, int column) {
            PositionRecord e = position;
            e.column = column;
            e.plays = 1 + static_cast<std::int32_t>(rng() % 9);
            e.wins = static_cast<std::int32_t>(rng() % static_cast<std::uint64_t>(e.plays + 1));
            e.padding = {0, 0};
            entries.push_back(e);
        };
        const std::size_t gameCount = std::min<std::size_t>(256, n / 200 + 1);
        for (std::size_t g = 0; g < gameCount; ++g) {
            Game game;
            for (auto* history : {&game.own, &game.opponent}) {
                for (PositionRecord& move : *history) {
                    move = fresh();
                    move.column = static_cast<std::int32_t>(rng() % kColumns);
                    if (entries.size() < n) entry(move, move.column);
                }
            }
            games.push_back(game);
        }
        while (entries.size() < n) {
            const PositionRecord position = fresh();
            const int moves = 1 + static_cast<int>(rng() % kColumns);
            for (int c = 0; c < kColumns && entries.size() < n; ++c) {
                if (static_cast<int>(rng() % kColumns) < moves) entry(position, c);
            }
            if (known.size() < 1024) known.push_back(position);
        }
        std::shuffle(entries.begin(), entries.end(), rng);
        while (unknown.size() < 1024) unknown.push_back(fresh());
        if (known.empty()) known.push_back(games[0].own[0]);
    }
};

struct Figure {
    std::string operation;
    std::size_t entries;
    double fast;
    double linear;
};

void Print(const Figure& f) {
    std::printf("  %-15s new %14.0f ns   linear %16.0f ns   ratio %10.1f\n", f.operation.c_str(),
                f.fast, f.linear, f.linear / f.fast);
    std::fflush(stdout);
}

double ReadBytesNanos(const std::string& path) {
    const std::size_t size = std::filesystem::file_size(path);
    return NanosPerCall(
        [&] {
            std::FILE* file = std::fopen(path.c_str(), "rb");
            if (file == nullptr) return;
            std::unique_ptr<char[]> bytes(new char[size + 1]);
            std::size_t at = 0;
            for (;;) {
                const std::size_t got = std::fread(
                    bytes.get() + at, 1, std::min<std::size_t>(size + 1 - at, 229376), file);
                at += got;
                if (got == 0) break;
            }
            std::fclose(file);
            sink = sink + static_cast<std::int64_t>(at) + bytes[at / 2];
        },
        0.3, 3);
}

std::vector<Figure> Measure(std::size_t n, const std::filesystem::path& folder) {
    std::mt19937_64 rng(n);
    const Workload work(n, rng);

    LearningPlayer fast{};
    InitPlayer(fast, kMachineToken, kPersonToken, "new.npm");
    testing::LinearSide linear;
    InitPlayer(linear.side, kMachineToken, kPersonToken, "new.npm");
    fast.experience.Assign(work.entries);
    linear.experience = work.entries;

    std::printf("%zu entries (%zu positions known to the runs, %zu games)\n", n, work.known.size(),
                work.games.size());
    std::vector<Figure> figures;
    // Slow linear calls run at least three times; fast ones for 0.2 s a round.
    const double seconds = 0.2;

    auto choose = [&](const char* name, const std::vector<PositionRecord>& boards) {
        RandomSource random;
        random.Seed(1);
        std::size_t i = 0;
        const double a = NanosPerCall(
            [&] { sink = sink + ChooseMove(fast, boards[i++ % boards.size()], random); }, seconds,
            3);
        i = 0;
        const double b = NanosPerCall(
            [&] { sink = sink + testing::ChooseMove(linear, boards[i++ % boards.size()], random); },
            seconds, 3);
        figures.push_back({name, n, a, b});
        Print(figures.back());
    };
    choose("choose_known", work.known);
    choose("choose_unknown", work.unknown);

    {
        // The machine won each game: its 21 moves are reinforced, the 21 of
        // the opponent weakened (and the last one forgotten).
        std::size_t g = 0;
        auto setUp = [&](LearningPlayer& side) {
            const Game& game = work.games[g++ % work.games.size()];
            side.own_moves = game.own;
            side.opponent_moves = game.opponent;
            side.own_move_count = kHistorySize;
            side.opponent_move_count = kHistorySize;
        };
        const double a = NanosPerCall(
            [&] {
                setUp(fast);
                LearnGame(fast, kMachineToken);
            },
            seconds, 3);
        g = 0;
        const double b = NanosPerCall(
            [&] {
                setUp(linear.side);
                testing::LearnGame(linear, kMachineToken);
            },
            seconds, 3);
        figures.push_back({"learn_game", n, a, b});
        Print(figures.back());
    }

    const std::string fastFile = (folder / "bench-new.npm").string();
    const std::string linearFile = (folder / "bench-linear.npm").string();
    {
        const double a = NanosPerCall([&] { SaveExperience(fast, fastFile); }, seconds, 3);
        const double b = NanosPerCall([&] { testing::Save(linear, linearFile); }, seconds, 3);
        figures.push_back({"save", n, a, b});
        Print(figures.back());
    }
    double read = 0;
    {
        SetExperienceFileName(fast, fastFile);
        SetExperienceFileName(linear.side, fastFile);
        read = ReadBytesNanos(fastFile);
        const double a = NanosPerCall([&] { LoadExperience(fast); }, seconds, 3);
        const double b = NanosPerCall([&] { testing::Load(linear); }, seconds, 3);
        figures.push_back({"load", n, a, b});
        Print(figures.back());
        std::printf("  read_bytes      %14.0f ns for %zu bytes; load / read = %.2f\n", read,
                    static_cast<std::size_t>(std::filesystem::file_size(fastFile)), a / read);
    }

    // Memory: as loaded (the storage sized from the file) and as grown by
    // learning one entry after the other.
    const auto count = static_cast<double>(ExperienceCount(fast));
    const double loaded = static_cast<double>(fast.experience.MemoryBytes()) / count;
    ExperienceBase grown;
    for (const PositionRecord& e : work.entries) grown.Append(e);
    const double appended = static_cast<double>(grown.MemoryBytes()) / grown.Count();
    const double flat = static_cast<double>(linear.experience.capacity() * kRecordSize) /
                        static_cast<double>(linear.experience.size());
    std::printf("  bytes per entry: new %.1f as loaded, %.1f as grown by appends; linear %.1f\n",
                loaded, appended, flat);
    std::printf(
        "MEMORY entries=%zu new_loaded_bytes_per_entry=%.1f new_grown_bytes_per_entry=%.1f "
        "linear_bytes_per_entry=%.1f\n",
        n, loaded, appended, flat);
    std::printf("READ entries=%zu read_ns=%.0f load_ns=%.0f load_over_read=%.2f\n\n", n, read,
                figures.back().fast, figures.back().fast / read);
    std::filesystem::remove(fastFile);
    std::filesystem::remove(linearFile);
    return figures;
}

}  // namespace
}  // namespace tholex

int main(int argc, char** argv) {
    // A fresh folder of its own unless one is given, removed at the end.
    const tholex::testing::TempFolder scratch("experience-bench");
    std::filesystem::path folder = scratch.Path();
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            folder = argv[++i];
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
            sizes.push_back(std::stoull(arg));
        } else {
            std::fprintf(stderr, "usage: %s [--dir FOLDER] [ENTRIES...]\n", argv[0]);
            return 2;
        }
    }
    if (sizes.empty()) sizes = {10000, 100000, 1000000};

    std::vector<tholex::Figure> all;
    for (std::size_t n : sizes) {
        const auto figures = tholex::Measure(n, folder);
        all.insert(all.end(), figures.begin(), figures.end());
    }
    // How the cost of a call of the new base grows from the smallest size to
    // each larger one.
    for (const auto& f : all) {
        for (const auto& first : all) {
            if (first.operation == f.operation && first.entries == sizes.front() &&
                f.entries != first.entries) {
                std::printf("SCALING %s entries=%zu over entries=%zu new_cost_ratio=%.2f\n",
                            f.operation.c_str(), f.entries, first.entries, f.fast / first.fast);
            }
        }
    }
    for (const auto& f : all) {
        std::printf("RESULT %s entries=%zu new_ns=%.0f linear_ns=%.0f ratio=%.1f\n",
                    f.operation.c_str(), f.entries, f.fast, f.linear, f.linear / f.fast);
    }
    return 0;
}

// tholex-book: proves the opening book with every core, or checks one.
//
//   tholex-book [--ply P] [--starter-ply S] [--threads N] [--table-bits B]
//               [--checkpoint FILE] [--root MOVES] OUTPUT
//   tholex-book --verify BOOK [--root MOVES] [--sample N] [--seed S] [--min-tokens T]
//
// A build appends what it proves to the checkpoint (OUTPUT.checkpoint unless
// told) and reads it first: a stopped run goes on from where it was. The
// book is the same whatever the threads.

#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "BookBuilder.h"

namespace {

void Usage(std::ostream& out) {
    out << "usage: tholex-book [--ply P] [--starter-ply S] [--threads N] [--table-bits B]\n"
           "                   [--checkpoint FILE] [--root MOVES] OUTPUT\n"
           "       tholex-book --verify BOOK [--root MOVES] [--sample N] [--seed S]\n"
           "                   [--min-tokens T]\n"
           "Proves, with the exact solver, every position a side meets up to ply P (default 8)\n"
           "when it plays any of its best moves against any reply, whether it starts or\n"
           "answers, and writes the book to OUTPUT; --starter-ply holds the side that\n"
           "starts on to ply S (even, beyond P) at its own plies. --verify checks a book's format "
           "and\n"
           "checksum, that it holds every such position, and proves again a seeded sample of\n"
           "N entries (default 20) of at least T tokens (default: its last two plies).\n"
           "--root starts the book after MOVES, columns written 1 to 7 from the left (a small\n"
           "book for trying it out); without it the book starts from the empty board.\n";
}

bool ParseInt(const std::string& text, int low, int high, int& out) {
    try {
        std::size_t used = 0;
        const long value = std::stol(text, &used);
        if (used != text.size() || value < low || value > high) return false;
        out = static_cast<int>(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    tholex::book::BuildOptions options;
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string verify;
    int sample = 20;
    int seed = 1;
    int minTokens = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        } else if (arg == "--ply" && hasValue) {
            ok = ParseInt(argv[++i], 0, 41, options.lastPly);
        } else if (arg == "--starter-ply" && hasValue) {
            ok = ParseInt(argv[++i], 0, 40, options.starterPly) && options.starterPly % 2 == 0;
        } else if (arg == "--threads" && hasValue) {
            ok = ParseInt(argv[++i], 1, 1024, options.threads);
        } else if (arg == "--table-bits" && hasValue) {
            ok = ParseInt(argv[++i], 10, 30, options.tableBits);
        } else if (arg == "--root" && hasValue) {
            const auto root = tholex::book::PositionOfMoves(argv[++i]);
            ok = root.has_value();
            if (ok) options.root = *root;
        } else if (arg == "--checkpoint" && hasValue) {
            options.checkpoint = argv[++i];
        } else if (arg == "--verify" && hasValue) {
            verify = argv[++i];
        } else if (arg == "--sample" && hasValue) {
            ok = ParseInt(argv[++i], 0, 1'000'000, sample);
        } else if (arg == "--seed" && hasValue) {
            ok = ParseInt(argv[++i], 0, 2'000'000'000, seed);
        } else if (arg == "--min-tokens" && hasValue) {
            ok = ParseInt(argv[++i], 0, 42, minTokens);
        } else if (!arg.empty() && arg[0] != '-' && options.output.empty()) {
            options.output = arg;
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "tholex-book: bad argument " << arg << "\n";
            Usage(std::cerr);
            return 2;
        }
    }
    if (!verify.empty()) {
        const tholex::search::Book book = tholex::search::Book::Load(verify);
        const int tokens = minTokens >= 0 ? minTokens : std::max(0, book.LastPly() - 1);
        return tholex::book::Verify(verify, options.root, sample, static_cast<unsigned>(seed),
                                    tokens, std::cout)
                   ? 0
                   : 1;
    }
    if (options.output.empty() || options.root.Tokens() > options.lastPly) {
        Usage(std::cerr);
        return 2;
    }
    return tholex::book::Build(options, std::cerr) ? 0 : 1;
}

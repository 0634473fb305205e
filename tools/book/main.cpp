// tholex-book: proves the opening book with every core, or checks one.
//
//   tholex-book [--ply P] [--starter-ply S] [--threads N] [--table-bits B]
//               [--checkpoint FILE] [--root MOVES] OUTPUT
//   tholex-book --verify BOOK [--root MOVES] [--sample N] [--seed S] [--min-tokens T] [--all]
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
           "                   [--min-tokens T] [--all]\n"
           "Proves, with the exact solver, every position a side meets up to ply P (default 8)\n"
           "when it plays any of its best moves against any reply, whether it starts or\n"
           "answers, and writes the book to OUTPUT; --starter-ply holds the side that\n"
           "starts on to ply S (even, beyond P) at its own plies. --verify checks a book's\n"
           "format and checksum, that it holds every such position, that every entry\n"
           "agrees with the entries two plies after it, and proves again a seeded sample\n"
           "of N entries (default 20) of at least T tokens (default: its last two plies),\n"
           "or with --all every entry.\n"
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

// What the command line asks for.
struct Command {
    tholex::book::BuildOptions options;
    std::string verify;  // the book to check; empty to build one
    int sample = 20;
    int seed = 1;
    int minTokens = -1;
    bool all = false;
};

// Reads one argument (and its value) at argv[i]; false when it is not one
// of ours or its value is out of range.
bool ReadArgument(char** argv, int argc, int& i, Command& command) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    tholex::book::BuildOptions& options = command.options;
    if (arg == "--ply" && hasValue) return ParseInt(argv[++i], 0, 41, options.lastPly);
    if (arg == "--starter-ply" && hasValue)
        return ParseInt(argv[++i], 0, 40, options.starterPly) && options.starterPly % 2 == 0;
    if (arg == "--threads" && hasValue) return ParseInt(argv[++i], 1, 1024, options.threads);
    if (arg == "--table-bits" && hasValue) return ParseInt(argv[++i], 10, 30, options.tableBits);
    if (arg == "--root" && hasValue) {
        const auto root = tholex::book::PositionOfMoves(argv[++i]);
        if (root) options.root = *root;
        return root.has_value();
    }
    if (arg == "--checkpoint" && hasValue) {
        options.checkpoint = argv[++i];
        return true;
    }
    if (arg == "--verify" && hasValue) {
        command.verify = argv[++i];
        return true;
    }
    if (arg == "--sample" && hasValue) return ParseInt(argv[++i], 0, 1'000'000, command.sample);
    if (arg == "--seed" && hasValue) return ParseInt(argv[++i], 0, 2'000'000'000, command.seed);
    if (arg == "--min-tokens" && hasValue) return ParseInt(argv[++i], 0, 42, command.minTokens);
    if (arg == "--all") {
        command.all = true;
        return true;
    }
    if (!arg.empty() && arg[0] != '-' && options.output.empty()) {
        options.output = arg;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Command command;
    command.options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        }
        if (!ReadArgument(argv, argc, i, command)) {
            std::cerr << "tholex-book: bad argument " << arg << "\n";
            Usage(std::cerr);
            return 2;
        }
    }
    const tholex::book::BuildOptions& options = command.options;
    if (!command.verify.empty()) {
        const tholex::search::Book book = tholex::search::Book::Load(command.verify);
        const int tokens =
            command.minTokens >= 0 ? command.minTokens : std::max(0, book.LastPly() - 1);
        return tholex::book::Verify(command.verify, options.root, command.sample,
                                    static_cast<unsigned>(command.seed), tokens, std::cout,
                                    command.all)
                   ? 0
                   : 1;
    }
    if (options.output.empty()) {
        std::cerr << "tholex-book: no OUTPUT book named\n";
        Usage(std::cerr);
        return 2;
    }
    if (options.root.Tokens() > options.lastPly) {
        std::cerr << "tholex-book: the root (" << options.root.Tokens()
                  << " tokens) is deeper than the last ply " << options.lastPly << ": give --ply "
                  << options.root.Tokens() << " or more\n";
        Usage(std::cerr);
        return 2;
    }
    return tholex::book::Build(options, std::cerr) ? 0 : 1;
}

// The time "Review the game" takes: seeded games of players that win at once
// and block at once where they can and play at random otherwise, ended by a
// line near the 21st move, reviewed with the opening book as the window does.
//
//   tholex_review_bench [BOOK] [GAMES]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "learning/GameReview.h"
#include "search/BoardRules.h"
#include "search/Book.h"
#include "search/Position.h"

namespace {

using tholex::PlayedMove;
using tholex::search::Position;

// A win at once, else a block of the opponent's, else a column at random.
int GreedyColumn(const Position& position, std::mt19937& random) {
    for (int c = 0; c < tholex::kColumns; ++c) {
        if (position.CanPlay(c) && tholex::HasLine(position.After(c).Enemy())) return c;
    }
    const tholex::BitBoard threats = position.EnemyWinningCells() & position.PlayableCells();
    for (int c = 0; c < tholex::kColumns; ++c) {
        if ((threats & tholex::search::ColumnCells(c)) != 0) return c;
    }
    for (;;) {
        const int c = static_cast<int>(random() % tholex::kColumns);
        if (position.CanPlay(c)) return c;
    }
}

// A game of 19 to 23 moves that ends by a line, the machine first.
std::vector<PlayedMove> Game(std::mt19937& random) {
    for (;;) {
        std::vector<PlayedMove> moves;
        Position position;
        while (!tholex::HasLine(position.Enemy()) && position.PlayableCells() != 0) {
            const int c = GreedyColumn(position, random);
            moves.push_back({moves.size() % 2 == 0 ? 'O' : '#', c});
            position.Play(c);
        }
        if (tholex::HasLine(position.Enemy()) && moves.size() >= 19 && moves.size() <= 23)
            return moves;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "share/tholex/book/opening.book";
    const int games = argc > 2 ? std::atoi(argv[2]) : 20;
    const tholex::search::Book book = tholex::search::Book::Load(path);
    if (!book.IsLoaded()) std::printf("no book: %s\n", book.Problem().c_str());
    std::mt19937 random(21);
    double total = 0;
    double slowest = 0;
    int unproved = 0;
    for (int g = 0; g < games; ++g) {
        const std::vector<PlayedMove> moves = Game(random);
        const auto start = std::chrono::steady_clock::now();
        tholex::GameReview review(moves, '#', book.IsLoaded() ? &book : nullptr);
        while (review.Step()) {
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        if (seconds > slowest) slowest = seconds;
        unproved += review.Unproved();
        std::printf("game %2d: %2zu moves, %5.2f s, %d of %zu moves unproved\n", g + 1,
                    moves.size(), seconds, review.Unproved(), review.Moves().size());
    }
    std::printf("%d games: %.2f s on average, %.2f s the slowest, %d moves unproved\n", games,
                total / games, slowest, unproved);
    return 0;
}

// The threat-aware leaf value against the open-lines one: two searches of the
// same depth and budget play each other from the same openings, each opening
// once with either side first. Prints the score of the threat-aware side with
// a 95% interval for each depth. A program that prints figures, not a test.
//   tholex_leaf_bench [games per depth, default 400] [positions a move, default 2000000]
//                     [depths..., default 2 4 6 8]

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "Report.h"
#include "search/Engine.h"

namespace {

using namespace tholex;
using namespace tholex::search;

struct Player {
    Engine engine{std::size_t{1} << 18};
    Leaf leaf;
};

// 1 when `first` wins, 0 when it loses, 0.5 for a draw.
double PlayGame(Player& first, Player& second, const std::vector<int>& opening, int depth,
                std::uint64_t budget, std::mt19937& ties) {
    Position position;
    Player* players[2] = {&first, &second};
    int ply = 0;
    for (const int c : opening) {
        position.Play(c);
        ++ply;
    }
    while (true) {
        if (position.PlayableCells() == 0) return 0.5;
        Player& mover = *players[ply % 2];
        const Analysis a = mover.engine.Analyse(
            position,
            {std::min(depth, position.EmptyCells()), budget, Detail::BestOnly, 0, mover.leaf});
        const int column =
            a.ties[static_cast<std::size_t>(ties() % static_cast<unsigned>(a.tieCount))];
        position.Play(column);
        ++ply;
        // The mover's tokens are now the enemy's of the side to move.
        if (HasLine(position.Enemy())) return ply % 2 == 1 ? 1.0 : 0.0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 400;
    const std::uint64_t budget = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2'000'000;
    std::vector<int> depths;
    for (int i = 3; i < argc; ++i) depths.push_back(std::atoi(argv[i]));
    if (depths.empty()) depths = {2, 4, 6, 8};
    std::printf(
        "threat-aware leaf against open lines, %d games a depth, openings of 2 random "
        "plies, each played with either side first\n",
        games);
    std::printf("depth  wins draws losses   score  95%% interval\n");
    for (const int depth : depths) {
        Player threats{.leaf = Leaf::Threats};
        Player lines{.leaf = Leaf::Lines};
        std::mt19937 random(5);
        int wins = 0, draws = 0, losses = 0;
        for (int g = 0; g < games; g += 2) {
            const std::vector<int> opening = {static_cast<int>(random() % 7),
                                              static_cast<int>(random() % 7)};
            const double a = PlayGame(threats, lines, opening, depth, budget, random);
            const double b = 1.0 - PlayGame(lines, threats, opening, depth, budget, random);
            for (const double r : {a, b}) {
                if (r == 1.0)
                    ++wins;
                else if (r == 0.0)
                    ++losses;
                else
                    ++draws;
            }
        }
        // The score and its interval as the evaluation table prints them.
        std::printf("%5d %5d %5d %6d%s\n", depth, wins, draws, losses,
                    tholex::train::ScoreCells(wins, draws, wins + draws + losses).c_str());
        std::fflush(stdout);
    }
    return 0;
}

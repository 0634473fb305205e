// The review of a game and tholex-train --analyse value it as one: on seeded
// games, at one budget, every move of the person from the twelfth on has
// the same value, the same best value and the same win or draw let go in
// both.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Analyse.h"
#include "Commands.h"
#include "learning/GameReview.h"
#include "search/BoardRules.h"
#include "search/Book.h"
#include "search/Position.h"

namespace tholex::train {
namespace {

constexpr char kPerson = '#';
constexpr char kMachine = 'O';
// Small enough for fifty games twice over, large enough that most of the
// moves from the twelfth on are proved.
constexpr std::uint64_t kBudget = 200'000;

// A game to its end, the machine first: each side wins at once, else blocks
// a win at once, else plays at random.
std::vector<PlayedMove> SeededGame(std::mt19937& random) {
    std::vector<PlayedMove> moves;
    search::Position position;
    while (!HasLine(position.Enemy()) && position.PlayableCells() != 0) {
        int column = -1;
        for (int c = 0; c < kColumns && column < 0; ++c) {
            if (position.CanPlay(c) && HasLine(position.After(c).Enemy())) column = c;
        }
        const BitBoard threats = position.EnemyWinningCells() & position.PlayableCells();
        for (int c = 0; c < kColumns && column < 0; ++c) {
            if ((threats & search::ColumnCells(c)) != 0) column = c;
        }
        while (column < 0) {
            const int c = static_cast<int>(random() % kColumns);
            if (position.CanPlay(c)) column = c;
        }
        moves.push_back({moves.size() % 2 == 0 ? kMachine : kPerson, column});
        position.Play(column);
    }
    return moves;
}

// What a row of the analysis says of a move (its columns are fixed widths).
struct AnalysedRow {
    std::string played;
    std::string best;
    bool letGo = false;
};

std::string Trimmed(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::vector<AnalysedRow> AnalysedRows(const std::string& moves) {
    std::ostringstream out;
    std::ostringstream err;
    Console console{out, err};
    EXPECT_EQ(AnalyseGame(moves, search::Book{}, kBudget, console), kExitOk) << err.str();
    std::istringstream lines(out.str());
    std::vector<AnalysedRow> rows;
    std::string line;
    std::getline(lines, line);  // the header
    while (rows.size() < moves.size() && std::getline(lines, line)) {
        rows.push_back({Trimmed(line.substr(22, 19)), Trimmed(line.substr(41, 19)),
                        line.find("<- lets the") != std::string::npos});
    }
    return rows;
}

TEST(ValuationAgreementTest, TheReviewAndTheAnalysisGiveTheSameValues) {
    std::mt19937 random(50);
    int compared = 0;
    int proved = 0;
    int letGo = 0;
    for (int game = 0; game < 50; ++game) {
        const std::vector<PlayedMove> moves = SeededGame(random);
        std::string digits;
        for (const PlayedMove& m : moves) digits += static_cast<char>('1' + m.column);
        const std::vector<AnalysedRow> rows = AnalysedRows(digits);
        ASSERT_EQ(rows.size(), moves.size()) << digits;
        GameReview review(moves, kPerson, nullptr, kBudget);
        while (review.Step()) {
        }
        for (const ReviewedMove& m : review.Moves()) {
            if (m.ply < 12) continue;
            const AnalysedRow& row = rows[static_cast<std::size_t>(m.ply)];
            EXPECT_EQ(ValueText(m.after), row.played) << digits << " move " << m.ply + 1;
            EXPECT_EQ(ValueText(m.before), row.best) << digits << " move " << m.ply + 1;
            EXPECT_EQ(LetsGo(m.slip), row.letGo) << digits << " move " << m.ply + 1;
            ++compared;
            if (m.before.IsProved() && m.after.IsProved()) ++proved;
            if (row.letGo) ++letGo;
        }
    }
    // Enough proved, and enough slips, for the agreement to mean something.
    EXPECT_GT(compared, 200);
    EXPECT_GT(proved, compared / 2);
    EXPECT_GT(letGo, 20);
}

}  // namespace
}  // namespace tholex::train

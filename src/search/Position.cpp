#include "search/Position.h"

namespace tholex::search {

namespace {

constexpr char OtherToken(char token) {
    return token == kMachineToken ? kPersonToken : kMachineToken;
}

}  // namespace

Position Position::FromBoard(const PositionRecord& board, char toMove) {
    THOLEX_ASSERT(toMove == kMachineToken || toMove == kPersonToken);
    const char other = OtherToken(toMove);
    Position position;
    for (int c = 0; c < kColumns; ++c) {
        const int landing = LandingRow(board, c);
        const int height = landing < 0 ? kRows : kRows - 1 - landing;
        for (int h = 0; h < height; ++h) {
            const char cell = board.cells[static_cast<std::size_t>(CellIndex(kRows - 1 - h, c))];
            const BitBoard bit = HeightBit(c, h);
            position.occupied_ |= bit;
            if (cell == toMove) position.own_ |= bit;
            if (cell == other) position.enemy_ |= bit;
        }
    }
    THOLEX_ASSERT(IsSoundBoard(position.own_, position.enemy_, position.occupied_));
    return position;
}

Position Position::FromTokens(BitBoard own, BitBoard enemy, BitBoard occupied) {
    THOLEX_ASSERT(IsSoundBoard(own, enemy, occupied));
    Position position;
    position.own_ = own;
    position.enemy_ = enemy;
    position.occupied_ = occupied;
    return position;
}

}  // namespace tholex::search

#include "search/LeafValue.h"

#include "search/LeafScores.h"
#include "search/Multiversion.h"

namespace tholex::search {

THOLEX_POPCOUNT_CLONES
std::int32_t LeafValue(const Position& position) {
    return leaves::OpenLineScore(position.Own(), position.Enemy());
}

THOLEX_POPCOUNT_CLONES
std::int32_t ThreatLeafValue(const Position& position) {
    return leaves::ThreatLeafValueFrom(position, position.OwnWinningCells());
}

}  // namespace tholex::search

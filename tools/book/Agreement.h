#pragma once

// Whether the entries of a book agree with one another: the value of a
// position follows, through each of its best columns, from the entries of
// the positions two plies later that the book holds. A checkpoint line that
// was edited, or a book whose values were changed, breaks that agreement
// wherever a later ply is held; a proof of the solver never does.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "search/Book.h"
#include "search/Position.h"
#include "search/Value.h"

namespace tholex::book {

// The first position of plies (the positions of each ply, by ply, empty for
// a ply the book does not hold) whose entry disagrees with the entries of
// the ply two later, when that ply is held; nullopt when all agree.
std::optional<search::Position> FirstDisagreement(
    const std::vector<std::vector<search::Position>>& plies,
    const std::map<std::uint64_t, search::BookEntry>& entries);

}  // namespace tholex::book

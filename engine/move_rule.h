// The fixed move rule: which cells may be daubed now and which cards may
// claim a bingo, in the order in which they are to be played.
#pragma once

#include <vector>

#include "engine/board_types.h"

namespace dw {

// Cards are visited in index order (only the cards in play, see
// CardsInPlay), each card's cells row by row from the top and left to right
// within a row. Every daub candidate gives a daub move; a card whose pattern
// is complete then gives a bingo move. So the first move is always the
// lowest card's topmost, leftmost daubable cell, or its bingo once nothing
// is left to daub on it, and a complete card is claimed before any later
// card is touched.
std::vector<Move> BuildMoveList(int cardCount, const CardArray& cards, const CalledTable& calledNow,
                                TargetPattern pattern);

}  // namespace dw

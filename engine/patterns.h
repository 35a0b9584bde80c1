// The cell sets that complete a card for each pattern of a round.
#pragma once

#include "engine/board_types.h"

namespace dw {

// Whether the card satisfies the pattern. Only daubed cells count (see
// CardCell::IsDaubed), so a cell that merely looks daubed with an uncalled
// number never completes a card.
bool IsPatternComplete(const CardArray& cards, int card, TargetPattern pattern);

}  // namespace dw

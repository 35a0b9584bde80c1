// What the engine sees, written out for a person: the read command's output.
#pragma once

#include <ostream>
#include <string_view>

#include "engine/razurer_idoru_board.h"

namespace dw::cli {

// Follows the game area on the end of a game, which shows the anchor's
// patch by its button: the area the read took is placed from there.
inline constexpr std::string_view kPlacedByEndButton =
    ", placed from the end screen's button, not from the game's corner";

// Takes the board's lock while it writes.
void WriteBoardReport(std::ostream& out, CRazurerIdoruBoard& board);

}  // namespace dw::cli

// Where the main window opens when no place was asked for: where the user
// last closed it, kept on the screen, and never over the game, whose
// picture is what the program reads.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace dw {

// Space left between the window and the game.
inline constexpr int kWindowGameGap = 10;

// The top-left corner for `window` (its frame as it stands; its size is
// kept) so that it lies on `screen`, at `remembered` when given, and off
// `game` (empty when no game was found). When no place on the screen is
// clear of the game, the one that covers least of it.
Point ChooseWindowPlace(const Rect& window, std::optional<Point> remembered, const Rect& game,
                        const Rect& screen);

}  // namespace dw

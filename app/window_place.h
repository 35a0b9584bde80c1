// Where the main window opens when no place was asked for: where the user
// last closed it, kept on the screen, and never over the game, whose
// picture is what the program reads.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace dw {

// Space left between the window and the game.
inline constexpr int kWindowGameGap = 10;

// What the desktop draws around a window (title bar and borders), allowed
// for before the window shows and its real frame is known.
struct FrameAllowance {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
inline constexpr FrameAllowance kFrameAllowance{4, 30, 4, 4};

// `client` (a client area) with the frame allowed for around it.
constexpr Rect WithFrame(const Rect& client) {
    return {client.left - kFrameAllowance.left, client.top - kFrameAllowance.top,
            client.right + kFrameAllowance.right, client.bottom + kFrameAllowance.bottom};
}

// The top-left corner for `window` (its frame as it stands; its size is
// kept) so that it lies on `screen`, at `remembered` when given, and off
// `game` (empty when no game was found). When no place on the screen is
// clear of the game, the one that covers least of it.
Point ChooseWindowPlace(const Rect& window, std::optional<Point> remembered, const Rect& game,
                        const Rect& screen);

}  // namespace dw

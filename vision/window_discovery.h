// Game window discovery: the window-level facts from which the game-area
// module decides where the game is. Nothing is kept between calls; every
// call asks the window system afresh.
#pragma once

#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace dw {

// The top-level windows that could show the game, topmost first: visible,
// not minimised, titled, wider than 450 and higher than 400 pixels, of the
// normal window type, and neither on the exclusion lists nor `ownWindow`.
std::vector<WindowId> ListCandidateWindows(const WindowSystem& windows,
                                           WindowId ownWindow = kNoWindow);

// Whether one window passes the candidate tests above (it exists, too).
bool IsCandidateWindow(const WindowSystem& windows, WindowId window);

// The top-level ancestor of a window (the window itself when it is one);
// kNoWindow for kNoWindow.
WindowId TopLevelOf(const WindowSystem& windows, WindowId window);

// Whether the window is one of the supported browsers (and so gets the zoom
// reset).
bool IsBrowserWindow(const WindowSystem& windows, WindowId window);

// The first descendant, in the window system's enumeration order, whose
// title contains `text`; kNoWindow when there is none.
WindowId FindChildWindowByTitle(const WindowSystem& windows, WindowId window, std::string_view text,
                                bool caseSensitive);

}  // namespace dw

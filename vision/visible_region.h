// What of a window the user can see: the part of its rectangle that lies on
// the screen, less every window stacked above it, as the window system's
// stack says (not guessed from colours). Only what is seen may be read, and
// only what is seen may be clicked.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace dw {

class VisibleRegion {
public:
    // Nothing is visible.
    VisibleRegion() = default;
    // The window as the window system shows it now; nothing when it does not
    // exist, is hidden or minimised.
    static VisibleRegion OfWindow(const WindowSystem& windows, const Screen& screen,
                                  WindowId window);

    // Every pixel of the screen rectangle is visible (an empty one is not).
    bool Shows(const Rect& screenRect) const;
    bool Shows(Point screen) const {
        return Shows(Rect{screen.x, screen.y, screen.x + 1, screen.y + 1});
    }

private:
    Rect bounds_;
    std::vector<Rect> covered_;
};

// Whether a press at the screen point would reach the window: it exists, is
// on view there (under no other window, on the screen) and the window under
// the point belongs to it. Asked right before every press the program makes.
bool WindowTakesPressAt(const WindowSystem& windows, const Screen& screen, WindowId window,
                        Point point);

}  // namespace dw

/*
 * Records a window's on-screen rectangle and the rectangles stacked above it, then answers
 * visibility questions from that copy. WindowTakesPressAt takes a fresh one for each call.
 */
#include "vision/visible_region.h"

#include <algorithm>

#include "vision/window_discovery.h"

namespace dw {

VisibleRegion VisibleRegion::OfWindow(const WindowSystem& windows, const Screen& screen,
                                      WindowId window) {
    VisibleRegion region;
    if (window == kNoWindow || !windows.Exists(window) || !windows.IsVisible(window) ||
        windows.IsMinimised(window)) {
        return region;
    }
    const Size size = screen.ScreenSize();
    region.bounds_ = Intersect(windows.WindowRect(window), {0, 0, size.width, size.height});
    for (const Rect& above : windows.RectsAbove(window)) {
        // Clipped to the window, so a rectangle beside it is dropped.
        const Rect over = Intersect(above, region.bounds_);
        if (!over.IsEmpty()) region.covered_.push_back(over);
    }
    return region;
}

bool VisibleRegion::Shows(const Rect& screenRect) const {
    if (screenRect.IsEmpty() || bounds_.IsEmpty()) return false;
    // Equal only when the rectangle lies wholly inside: 90 to 110 against bounds ending at 100 is
    // cut to 90 to 100 and differs.
    if (Intersect(screenRect, bounds_) != screenRect) return false;
    return std::none_of(covered_.begin(), covered_.end(),
                        [&](const Rect& over) { return !Intersect(over, screenRect).IsEmpty(); });
}

bool WindowTakesPressAt(const WindowSystem& windows, const Screen& screen, WindowId window,
                        Point point) {
    if (!VisibleRegion::OfWindow(windows, screen, window).Shows(point)) return false;
    // A child may lie under the point, so its top-level ancestor is compared; `window` must itself
    // be top-level.
    return TopLevelOf(windows, windows.WindowAt(point)) == window;
}

}  // namespace dw

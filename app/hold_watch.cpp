/*
 * Times a still hold from one start tick, which restarts whenever the button is up or the pointer
 * strays too far from its anchor.
 */
#include "app/hold_watch.h"

#include <cmath>

namespace dw {

bool HoldToStopWatch::Fires(const Input& input, std::uint32_t now) {
    if (!started_) {
        since_ = now;
        started_ = true;
    }
    if (!input.IsButtonDown(PrimaryButton(input))) {
        since_ = now;
        return false;
    }
    const Point cursor = input.CursorPosition();
    const double distance = std::hypot(static_cast<double>(cursor.x - anchor_.x),
                                       static_cast<double>(cursor.y - anchor_.y));
    if (distance > kStillDistance) {
        anchor_ = cursor;
        since_ = now;
    }
    // Unsigned subtraction keeps the span right when the tick counter wraps.
    return static_cast<std::uint32_t>(now - since_) >= kHoldMs;
}

}  // namespace dw

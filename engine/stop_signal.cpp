/*
 * Sleeps towards a deadline in clock ticks; a zero wait only tests the request.
 */
#include "engine/stop_signal.h"

#include <algorithm>

namespace dw {

bool StopSignal::WaitFor(Clock& clock, std::uint32_t milliseconds) const {
    const std::uint32_t start = clock.TickCount();
    for (;;) {
        if (IsSet()) return true;
        // Unsigned difference, so a tick count wrapping past zero still works.
        const std::uint32_t elapsed = clock.TickCount() - start;
        if (elapsed >= milliseconds) return false;
        clock.Sleep(std::min(kSliceMs, milliseconds - elapsed));
    }
}

}  // namespace dw

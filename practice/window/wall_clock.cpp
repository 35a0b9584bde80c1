#include "practice/window/wall_clock.h"

#include <thread>

namespace dw::practice {

std::uint32_t WallClock::TickCount() const {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    // Tick counts wrap at 2^32 by definition; the cut keeps the low bits.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void WallClock::Sleep(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace dw::practice

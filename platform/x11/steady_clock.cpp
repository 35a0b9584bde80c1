#include "platform/x11/steady_clock.h"

#include <chrono>
#include <thread>

namespace dw::x11 {

std::uint32_t SteadyClock::TickCount() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Wraps at 2^32 like the tick count callers expect.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SteadyClock::Sleep(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace dw::x11

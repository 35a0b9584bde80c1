// The real clock: a millisecond tick from the monotonic clock, which no change
// of the wall-clock time can move backwards. Any backend that runs in real
// time, and the practice table in a real window, use it.
#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/platform.h"

namespace dw {

class SteadyClock final : public Clock {
public:
    // Milliseconds since the clock was made, wrapping at 2^32 like every tick.
    std::uint32_t TickCount() const override {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }

    void Sleep(std::uint32_t milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace dw

// The table's clock in a real window: milliseconds of the monotonic clock
// since the clock was made, so the game runs at the pace a person sees.
#pragma once

#include <chrono>

#include "platform/platform.h"

namespace dw::practice {

class WallClock final : public Clock {
public:
    std::uint32_t TickCount() const override;
    void Sleep(std::uint32_t milliseconds) override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace dw::practice

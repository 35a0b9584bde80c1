// The real clock: a millisecond tick from the monotonic clock, which no
// change of the wall-clock time can move backwards.
#pragma once

#include "platform/platform.h"

namespace dw::x11 {

class SteadyClock final : public Clock {
public:
    std::uint32_t TickCount() const override;
    void Sleep(std::uint32_t milliseconds) override;
};

}  // namespace dw::x11

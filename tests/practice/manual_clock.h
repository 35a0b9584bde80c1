// A clock the test moves by hand.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace dw::practice::testing {

class ManualClock : public Clock {
public:
    explicit ManualClock(std::uint32_t start = 0) : now_(start) {}
    std::uint32_t TickCount() const override { return now_; }
    void Sleep(std::uint32_t ms) override { now_ += ms; }
    void Advance(std::uint32_t ms) { now_ += ms; }

private:
    std::uint32_t now_;
};

}  // namespace dw::practice::testing

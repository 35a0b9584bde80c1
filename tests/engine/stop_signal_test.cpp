#include "engine/stop_signal.h"

#include <gtest/gtest.h>

#include <functional>

namespace dw {
namespace {

// A clock whose time moves only when someone sleeps, and which can run an
// action when its time reaches a given tick (a stop request arriving while a
// wait is under way).
class SteppingClock : public Clock {
public:
    std::uint32_t TickCount() const override { return now; }
    void Sleep(std::uint32_t milliseconds) override {
        ++sleeps;
        now += milliseconds;
        if (action && now >= actionAt) {
            action();
            action = nullptr;
        }
    }

    std::uint32_t now = 0;
    int sleeps = 0;
    std::uint32_t actionAt = 0;
    std::function<void()> action;
};

TEST(StopSignal, WaitRunsItsTimeWhenNoStopComes) {
    SteppingClock clock;
    clock.now = 0xFFFFFF00u;  // the tick wraps during the wait
    StopSignal stop;
    EXPECT_FALSE(stop.WaitFor(clock, 1000));
    EXPECT_EQ(clock.now - 0xFFFFFF00u, 1000u);
    EXPECT_EQ(clock.sleeps, 50);  // slices of 20 ms
}

TEST(StopSignal, RequestBeforeTheWaitEndsItWithoutSleeping) {
    SteppingClock clock;
    StopSignal stop;
    stop.Set();
    EXPECT_TRUE(stop.WaitFor(clock, 5000));
    EXPECT_EQ(clock.sleeps, 0);
    stop.Reset();
    EXPECT_FALSE(stop.WaitFor(clock, 0));
}

TEST(StopSignal, RequestDuringTheWaitEndsItWithinOneSlice) {
    SteppingClock clock;
    StopSignal stop;
    clock.actionAt = 1234;
    clock.action = [&] { stop.Set(); };
    EXPECT_TRUE(stop.WaitFor(clock, 30000));
    EXPECT_LE(clock.now, 1234u + StopSignal::kSliceMs);
}

}  // namespace
}  // namespace dw

/*
 * Pins down a clock with a 32-bit millisecond tick that moves only on request in virtual mode and
 * also with real time in the other mode. Sleeping and advancing both add to the tick, and the wall
 * clock follows. Because the tick wraps, spans are measured by unsigned difference.
 */
#include "platform/virtual/virtual_clock.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(VirtualClock, StandsStillUntilSomeoneSleepsOrAdvancesIt) {
    VirtualClock clock(VirtualClock::Mode::Virtual, 5000);
    EXPECT_EQ(clock.TickCount(), 5000u);
    EXPECT_EQ(clock.TickCount(), 5000u);
    clock.Sleep(300);
    EXPECT_EQ(clock.TickCount(), 5300u);
    clock.Advance(1200);
    EXPECT_EQ(clock.TickCount(), 6500u);
    clock.Sleep(0);
    EXPECT_EQ(clock.TickCount(), 6500u);
}

TEST(VirtualClock, TenMinutesOfSleepingPassAtOnce) {
    VirtualClock clock;
    // 1200 sleeps of 500 ms make 600000 ms, which is ten minutes.
    for (int step = 0; step < 1200; ++step) clock.Sleep(500);
    EXPECT_EQ(clock.TickCount(), 600000u);
}

TEST(VirtualClock, WrapsAtThirtyTwoBitsAndDifferencesStayRight) {
    VirtualClock clock(VirtualClock::Mode::Virtual, 0xFFFFFF00u);
    const std::uint32_t before = clock.TickCount();
    clock.Sleep(0x200);
    // 0xFFFFFF00 + 0x200 passes 2^32 and leaves 0x100; subtracting the start modulo 2^32 still
    // yields 0x200.
    EXPECT_EQ(clock.TickCount(), 0x100u);
    EXPECT_EQ(static_cast<std::uint32_t>(clock.TickCount() - before), 0x200u);
}

TEST(VirtualClock, RealTimeModeWaitsAndCanStillBeAdvanced) {
    VirtualClock clock(VirtualClock::Mode::RealTime);
    const std::uint32_t start = clock.TickCount();
    clock.Sleep(20);
    const std::uint32_t afterSleep = clock.TickCount();
    // Only a lower bound can be checked, because real time keeps running between the calls.
    EXPECT_GE(afterSleep - start, 20u);
    clock.Advance(100000);
    EXPECT_GE(clock.TickCount() - afterSleep, 100000u);
}

TEST(VirtualClock, TheWallClockMovesWithTheTicksAcrossTheirWrap) {
    VirtualClock clock(VirtualClock::Mode::Virtual, 0xFFFFF000u);
    const std::int64_t start = clock.WallSeconds();
    clock.Sleep(999);
    EXPECT_LE(clock.WallSeconds() - start, 1);
    // Twenty-five hours: the 32-bit tick wraps on the way, the wall clock
    // does not.
    for (int hour = 0; hour < 25; ++hour) clock.Advance(3600u * 1000u);
    EXPECT_GE(clock.WallSeconds() - start, 25 * 3600);
    // The extra second allows for the 999 ms slept earlier, which can carry the whole-second count
    // over once more.
    EXPECT_LE(clock.WallSeconds() - start, 25 * 3600 + 1);
}

}  // namespace
}  // namespace dw

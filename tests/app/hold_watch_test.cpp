// The hold-to-stop watch: how long, how still, and which button.
#include "app/hold_watch.h"

#include <gtest/gtest.h>

#include "platform/virtual/virtual_platform.h"

namespace dw {
namespace {

class HoldWatchTest : public ::testing::Test {
protected:
    // Ticks the watch every 200 ms for `ms`, moving the pointer by `stepPx`
    // every second; true when it fired.
    bool Hold(std::uint32_t ms, int stepPx = 0, MouseButton button = MouseButton::Left) {
        VirtualDesktop& desktop = platform_.Desktop();
        desktop.UserMoveCursor({500, 500});
        watch_.Fires(desktop, tick_);  // the watch's first look, button up
        desktop.UserSetButton(button, true);
        bool fired = false;
        for (std::uint32_t t = 0; t <= ms && !fired; t += 200) {
            if (stepPx != 0 && t % 1000 == 0) {
                const Point at = desktop.CursorPosition();
                desktop.UserMoveCursor({at.x + stepPx, at.y});
            }
            fired = watch_.Fires(desktop, tick_ + t);
        }
        desktop.UserSetButton(button, false);
        return fired;
    }

    VirtualPlatform platform_;
    HoldToStopWatch watch_;
    std::uint32_t tick_ = 0xFFFFF000u;  // across the wrap of the tick count
};

TEST_F(HoldWatchTest, ThreeSecondsStillFires) {
    EXPECT_TRUE(Hold(3000));
}

TEST_F(HoldWatchTest, TwoPointNineSecondsDoesNot) {
    EXPECT_FALSE(Hold(2900));
}

TEST_F(HoldWatchTest, MovingTwentyPixelsEverySecondNeverFires) {
    EXPECT_FALSE(Hold(20000, 20));
}

TEST_F(HoldWatchTest, MovesOfFifteenPixelsInAllDoNotRestartTheHold) {
    EXPECT_TRUE(Hold(3000, 5));
}

TEST_F(HoldWatchTest, WithSwappedButtonsTheRightOneIsWatched) {
    platform_.Desktop().SetButtonsSwapped(true);
    EXPECT_FALSE(Hold(5000, 0, MouseButton::Left));
    EXPECT_TRUE(Hold(3000, 0, MouseButton::Right));
}

TEST_F(HoldWatchTest, ReleasingStartsTheTimeAgain) {
    EXPECT_FALSE(Hold(2000));
    EXPECT_FALSE(Hold(2000));
}

}  // namespace
}  // namespace dw

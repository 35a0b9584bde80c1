/*
 * Checks the mouse helpers against a virtual desktop that records the input it is sent. Pixels are
 * first scaled to absolute input units, then moves, clicks and single button events are compared
 * with the recorded events. The remaining tests set the button state as the user would, and expect
 * the mouse to count as free just when the primary button, swapped or not, is up.
 */
#include "engine/mouse_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/virtual/virtual_platform.h"

namespace dw {
namespace {

struct AbsoluteCase {
    Size screen;
    Point pixel;
    AbsoluteInputPoint expected;
};

class ToAbsoluteInputTest : public ::testing::TestWithParam<AbsoluteCase> {};

// The factor is 65535 over the size less one, so the last pixel reaches 65535: 960 * 65535 / 1919
// = 32784.6 gives 32784. Truncation is toward zero, so -10 gives -341, not -342. Sizes of 1 and 0
// leave no positive divisor and give 0.
TEST_P(ToAbsoluteInputTest, ScalesAcrossTheDisplayAndTruncates) {
    EXPECT_EQ(ToAbsoluteInput(GetParam().pixel, GetParam().screen), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Figures, ToAbsoluteInputTest,
                         ::testing::Values(AbsoluteCase{{1920, 1080}, {0, 0}, {0, 0}},
                                           AbsoluteCase{{1920, 1080}, {960, 540}, {32784, 32797}},
                                           AbsoluteCase{{1920, 1080}, {1919, 1079}, {65535, 65535}},
                                           AbsoluteCase{{1024, 768}, {1, 1}, {64, 85}},
                                           AbsoluteCase{{1920, 1080}, {-10, 0}, {-341, 0}},
                                           AbsoluteCase{{1, 0}, {5, 5}, {0, 0}}));

class MouseInputTest : public ::testing::Test {
protected:
    // Must be declared first, because both references below are bound from it during construction.
    VirtualPlatform platform{{1920, 1080}};
    VirtualDesktop& desktop = platform.Desktop();
    Input& input = platform.GetInput();
};

TEST_F(MouseInputTest, MoveSendsTheCursorToThePixel) {
    SendMouseMove(input, {960, 540});
    EXPECT_EQ(input.CursorPosition(), (Point{960, 540}));
    const std::vector<InputEvent> events = desktop.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Move);
    EXPECT_EQ(events[0].cursor, (Point{960, 540}));
}

TEST_F(MouseInputTest, ClickPressesAndReleasesThePrimaryButtonWhereTheCursorIs) {
    for (const bool swapped : {false, true}) {
        // Both passes share one desktop, so events left from the first would break the count of 3.
        desktop.ClearEvents();
        desktop.SetButtonsSwapped(swapped);
        const MouseButton primary = swapped ? MouseButton::Right : MouseButton::Left;
        SendMouseMove(input, {300, 200});
        SendClick(input);
        const std::vector<InputEvent> events = desktop.Events();
        ASSERT_EQ(events.size(), 3u);
        // Event 0 is the move; the press is event 1 and the release event 2.
        for (const int i : {1, 2}) {
            EXPECT_EQ(events[i].kind, InputEvent::Kind::Button);
            EXPECT_EQ(events[i].button, primary);
            EXPECT_EQ(events[i].cursor, (Point{300, 200}));
            EXPECT_EQ(events[i].down, i == 1);
        }
        EXPECT_FALSE(input.IsButtonDown(primary));
    }
}

TEST_F(MouseInputTest, DownAndUpAreSentOnTheirOwn) {
    SendButtonDown(input);
    EXPECT_TRUE(input.IsButtonDown(MouseButton::Left));
    EXPECT_TRUE(IsPrimaryButtonDown(input));
    SendButtonUp(input);
    EXPECT_FALSE(input.IsButtonDown(MouseButton::Left));
    EXPECT_EQ(desktop.Events().size(), 2u);
}

struct HoldCase {
    bool swapped;
    MouseButton held;
    bool primaryDown;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside the one from MouseInputTest.
class PrimaryButtonTest : public MouseInputTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(PrimaryButtonTest, WatchesTheButtonThatIsPrimaryNow) {
    desktop.SetButtonsSwapped(GetParam().swapped);
    desktop.UserSetButton(GetParam().held, true);
    EXPECT_EQ(IsPrimaryButtonDown(input), GetParam().primaryDown);
    EXPECT_EQ(MouseIsFree(input), !GetParam().primaryDown);
    desktop.UserSetButton(GetParam().held, false);
    EXPECT_TRUE(MouseIsFree(input));
}

INSTANTIATE_TEST_SUITE_P(Swap, PrimaryButtonTest,
                         ::testing::Values(HoldCase{false, MouseButton::Left, true},
                                           HoldCase{false, MouseButton::Right, false},
                                           HoldCase{true, MouseButton::Right, true},
                                           HoldCase{true, MouseButton::Left, false}));

TEST_F(MouseInputTest, MouseIsNotFreeWhileHeldWhereverThePointerGoes) {
    WindowSpec game;
    game.className = "Chrome_WidgetWin_1";
    game.title = "Game";
    game.rect = {100, 100, 900, 700};
    desktop.AddWindow(game);
    desktop.UserSetButton(MouseButton::Left, true);
    // Outside the window, inside it, and the last pixel of the display: the position has no say
    // while the button is down.
    for (const Point p : {Point{0, 0}, Point{500, 400}, Point{1919, 1079}}) {
        desktop.UserMoveCursor(p);
        EXPECT_FALSE(MouseIsFree(input));
    }
}

}  // namespace
}  // namespace dw

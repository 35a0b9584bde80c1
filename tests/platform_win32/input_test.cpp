#include <gtest/gtest.h>

#include "platform/win32/virtual_screen.h"
#include "tests/platform_win32/win32_fixture.h"

namespace dw::testing {
namespace {

// The normalised position lies in the pixel's first half, so Windows gets
// the pixel back whether it truncates or rounds dx * width / 65536.
TEST(NormalisedInput, EveryPixelComesBack) {
    for (const Rect& screen : {Rect{0, 0, 1280, 1024}, Rect{0, 0, 1920, 1080},
                               Rect{-1920, -200, 2560, 1440}, Rect{0, 0, 7, 3}}) {
        for (int x = screen.left; x < screen.right; ++x) {
            const int dx = win32::ToNormalised({x, screen.top}, screen).dx;
            ASSERT_GE(dx, 0);
            ASSERT_LE(dx, 65535);
            const double back = static_cast<double>(dx) * screen.Width() / 65536.0;
            ASSERT_EQ(static_cast<int>(back) + screen.left, x) << "truncated, " << screen;
            ASSERT_EQ(static_cast<int>(back + 0.5) + screen.left, x) << "rounded, " << screen;
        }
    }
}

TEST_F(Win32Desktop, CursorGoesWhereItIsSent) {
    const Size screen = GetScreen().ScreenSize();
    for (const Point& point : {Point{0, 0}, Point{1, 1}, Point{screen.width - 1, screen.height - 1},
                               Point{screen.width / 2, screen.height / 2}, Point{17, 1000},
                               Point{1500 % screen.width, 3}}) {
        GetInput().MoveCursor(point);
        EXPECT_EQ(GetInput().CursorPosition(), point);
    }
}

// Each click is followed by the cursor's return, as the engine clicks.
TEST_F(Win32Desktop, ClicksLandAtTheComputedPixels) {
    const Rect rect{300, 200, 835, 689};
    const HWND window = Open(rect, 1);
    const Point away{5, 5};
    const Point targets[] = {{0, 0}, {1, 1}, {534, 488}, {56, 37}, {267, 244}};
    std::size_t expected = 0;
    for (const Point& target : targets) {
        GetInput().MoveCursor({rect.left + target.x, rect.top + target.y});
        GetInput().SetButton(MouseButton::Left, true);
        GetInput().SetButton(MouseButton::Left, false);
        GetInput().MoveCursor(away);
        expected += 2;
        ASSERT_TRUE(desktop_.WaitForEvents(window, expected));
        const auto events = desktop_.Events(window);
        EXPECT_EQ(events[expected - 2], (InputEvent{WM_LBUTTONDOWN, target, 0}));
        EXPECT_EQ(events[expected - 1], (InputEvent{WM_LBUTTONUP, target, 0}));
        // On Windows the cursor is back at once. Wine moves the X pointer
        // too, and the X server's late report of the move to the target can
        // put Wine's cursor there again for a moment.
        EXPECT_TRUE(WaitUntil([&] { return GetInput().CursorPosition() == away; }))
            << GetInput().CursorPosition();
    }
}

// The engine presses the right button when the user swapped the buttons; the
// application must then see its primary (left) button messages, and the
// held button must be the one that is reported down.
class SwapTest : public Win32Desktop, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override { SwapMouseButton(FALSE); }
};

TEST_P(SwapTest, PrimaryButtonFollowsTheSwap) {
    const bool swapped = GetParam();
    SwapMouseButton(swapped ? TRUE : FALSE);
    EXPECT_EQ(GetInput().ButtonsSwapped(), swapped);
    const MouseButton primary = PrimaryButton(GetInput());
    EXPECT_EQ(primary, swapped ? MouseButton::Right : MouseButton::Left);
    const MouseButton secondary = swapped ? MouseButton::Left : MouseButton::Right;

    const HWND window = Open({0, 0, 200, 200}, 1);
    GetInput().MoveCursor({50, 60});
    // Wine moves its cursor through the X server, a moment after the call:
    // the press waits for it.
    for (int tries = 0; tries < 200 && GetInput().CursorPosition() != Point{50, 60}; ++tries)
        Sleep(10);
    ASSERT_EQ(GetInput().CursorPosition(), (Point{50, 60}));
    EXPECT_FALSE(GetInput().IsButtonDown(primary));
    GetInput().SetButton(primary, true);
    EXPECT_TRUE(GetInput().IsButtonDown(primary));
    EXPECT_FALSE(GetInput().IsButtonDown(secondary));
    GetInput().SetButton(primary, false);
    EXPECT_FALSE(GetInput().IsButtonDown(primary));

    ASSERT_TRUE(desktop_.WaitForEvents(window, 2));
    const auto events = desktop_.Events(window);
    // Windows swaps the physical right button's events into the primary
    // (left) button's messages. Wine (8.0) does not swap injected input: it
    // delivers the right button's messages, so under Wine a swapped user's
    // primary click arrives as a right click.
    const bool unswapped = swapped && RunningUnderWine();
    const UINT down = unswapped ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    const UINT up = unswapped ? WM_RBUTTONUP : WM_LBUTTONUP;
    EXPECT_EQ(events[0], (InputEvent{down, {50, 60}, 0}));
    EXPECT_EQ(events[1], (InputEvent{up, {50, 60}, 0}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SwapTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Swapped" : "Normal"; });

TEST_F(Win32Desktop, ControlZeroReachesTheForegroundWindow) {
    const HWND window = Open({100, 100, 600, 500}, 1);
    ASSERT_TRUE(Windows().SetForeground(ToId(window)));

    GetInput().SetKey(Key::Control, true);
    EXPECT_TRUE(GetInput().IsKeyDown(Key::Control));
    EXPECT_FALSE(GetInput().IsKeyDown(Key::Digit0));
    GetInput().SetKey(Key::Digit0, true);
    EXPECT_TRUE(GetInput().IsKeyDown(Key::Digit0));
    GetInput().SetKey(Key::Digit0, false);
    GetInput().SetKey(Key::Control, false);
    EXPECT_FALSE(GetInput().IsKeyDown(Key::Control));
    EXPECT_FALSE(GetInput().IsKeyDown(Key::Digit0));

    ASSERT_TRUE(desktop_.WaitForEvents(window, 2));
    const auto events = desktop_.Events(window);
    EXPECT_EQ(events[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(events[0].key, static_cast<WPARAM>(VK_CONTROL));
    EXPECT_EQ(events[1].key, static_cast<WPARAM>('0'));
}

}  // namespace
}  // namespace dw::testing

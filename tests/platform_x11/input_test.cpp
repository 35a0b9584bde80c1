// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>
#include <utility>

#include "tests/platform_x11/x11_fixture.h"

namespace dw::testing {
namespace {

// Each click is followed by the cursor's return, as the engine clicks. The
// window manager holds a click on a client window until it has focused and
// raised it, then lets it through; the return must not overtake the held
// click, or the release reaches the window where the cursor went next and
// the application sees no click at all.
TEST_F(ManagedDesktop, ClicksLandAtTheComputedPixels) {
    auto window = ShowWindow({300, 200, 835, 689}, 0xFFFFFF);
    window->SelectInput(ButtonPressMask | ButtonReleaseMask);
    const Rect rect = Windows().WindowRect(window->Id());
    ASSERT_EQ(rect.Width(), 535);
    const Point away{5, 5};

    const Point targets[] = {{0, 0}, {534, 488}, {56, 37}, {267, 244}};
    for (const Point& target : targets) {
        GetInput().MoveCursor({rect.left + target.x, rect.top + target.y});
        GetInput().SetButton(MouseButton::Left, true);
        GetInput().SetButton(MouseButton::Left, false);
        GetInput().MoveCursor(away);

        XEvent press{};
        ASSERT_TRUE(NextEvent(Client(), window->Xid(), ButtonPress, press));
        EXPECT_EQ(press.xbutton.button, 1u);
        EXPECT_EQ((Point{press.xbutton.x, press.xbutton.y}), target);
        XEvent release{};
        ASSERT_TRUE(NextEvent(Client(), window->Xid(), ButtonRelease, release));
        EXPECT_EQ((Point{release.xbutton.x, release.xbutton.y}), target);
    }
    EXPECT_EQ(GetInput().CursorPosition(), away);
}

TEST_F(BareDesktop, CursorGoesWhereItIsSent) {
    for (const Point& point : {Point{0, 0}, Point{1279, 1023}, Point{640, 512}, Point{17, 1000}}) {
        GetInput().MoveCursor(point);
        EXPECT_EQ(GetInput().CursorPosition(), point);
    }
}

// The engine presses the right button when the user swapped the buttons; the
// application must then see its primary (logical 1) button, and the held
// button must be the one that is reported down.
class ButtonMappingTest : public BareDesktop, public ::testing::WithParamInterface<bool> {};

TEST_P(ButtonMappingTest, PrimaryButtonFollowsThePointerMapping) {
    const bool swapped = GetParam();
    if (swapped) {
        // The map must cover every button the pointer has.
        std::array<unsigned char, 256> map{};
        const int count = XGetPointerMapping(Client(), map.data(), static_cast<int>(map.size()));
        ASSERT_GE(count, 3);
        std::swap(map[0], map[2]);
        ASSERT_EQ(XSetPointerMapping(Client(), map.data(), count), MappingSuccess);
        XSync(Client(), False);
    }
    EXPECT_EQ(GetInput().ButtonsSwapped(), swapped);

    auto window = ShowWindow({0, 0, 200, 200}, 0xFFFFFF);
    window->SelectInput(ButtonPressMask);
    const MouseButton primary = swapped ? MouseButton::Right : MouseButton::Left;
    const MouseButton secondary = swapped ? MouseButton::Left : MouseButton::Right;
    GetInput().MoveCursor({50, 60});

    EXPECT_FALSE(GetInput().IsButtonDown(primary));
    GetInput().SetButton(primary, true);
    EXPECT_TRUE(GetInput().IsButtonDown(primary));
    EXPECT_FALSE(GetInput().IsButtonDown(secondary));
    XEvent press{};
    ASSERT_TRUE(NextEvent(Client(), window->Xid(), ButtonPress, press));
    EXPECT_EQ(press.xbutton.button, 1u);
    GetInput().SetButton(primary, false);
    EXPECT_FALSE(GetInput().IsButtonDown(primary));
}

INSTANTIATE_TEST_SUITE_P(Mapping, ButtonMappingTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Swapped" : "Normal"; });

TEST_F(ManagedDesktop, ControlZeroReachesTheForegroundWindow) {
    auto window = ShowWindow({100, 100, 600, 500}, 0xFFFFFF);
    window->SelectInput(KeyPressMask);
    ASSERT_TRUE(Windows().SetForeground(window->Id()));
    GetInput().MoveCursor({300, 300});

    GetInput().SetKey(Key::Control, true);
    EXPECT_TRUE(GetInput().IsKeyDown(Key::Control));
    EXPECT_FALSE(GetInput().IsKeyDown(Key::Digit0));
    GetInput().SetKey(Key::Digit0, true);
    EXPECT_TRUE(GetInput().IsKeyDown(Key::Digit0));
    GetInput().SetKey(Key::Digit0, false);
    GetInput().SetKey(Key::Control, false);
    EXPECT_FALSE(GetInput().IsKeyDown(Key::Control));
    EXPECT_FALSE(GetInput().IsKeyDown(Key::Digit0));

    XEvent control{};
    ASSERT_TRUE(NextEvent(Client(), window->Xid(), KeyPress, control));
    EXPECT_EQ(XLookupKeysym(&control.xkey, 0), static_cast<KeySym>(XK_Control_L));
    XEvent zero{};
    ASSERT_TRUE(NextEvent(Client(), window->Xid(), KeyPress, zero));
    EXPECT_EQ(XLookupKeysym(&zero.xkey, 0), static_cast<KeySym>(XK_0));
    EXPECT_NE(zero.xkey.state & ControlMask, 0u);
}

}  // namespace
}  // namespace dw::testing

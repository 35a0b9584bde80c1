// A platform for tests of the board model: a clock the test sets by hand,
// and window, screen and input services that fail the test when touched,
// since keeping the model must never reach for the screen or the mouse.
#pragma once

#include <gmock/gmock.h>

#include <cstdint>

#include "platform/platform.h"

namespace dw::board_test {

// Sleep moves the tick on and returns at once, so code that waits costs the test no real time. The
// tick is an unsigned 32-bit number and wraps: from 0xFFFFFFF0, a sleep of 32 leaves it at 16. The
// field is a plain integer without a lock, so one thread should set and read it.
class ManualClock : public Clock {
public:
    std::uint32_t TickCount() const override { return now; }
    void Sleep(std::uint32_t milliseconds) override { now += milliseconds; }

    std::uint32_t now = 0;
};

// A bare mock would answer an unexpected call with a default value and a warning. The failure
// comes from the StrictMock that TestPlatform wraps around it.
class MockWindowSystem : public WindowSystem {
public:
    MOCK_METHOD(std::vector<WindowId>, TopLevelWindows, (), (const, override));
    MOCK_METHOD(std::vector<WindowId>, ChildWindows, (WindowId), (const, override));
    MOCK_METHOD(std::string, Title, (WindowId), (const, override));
    MOCK_METHOD(std::string, ClassName, (WindowId), (const, override));
    MOCK_METHOD(WindowType, Type, (WindowId), (const, override));
    MOCK_METHOD(Rect, WindowRect, (WindowId), (const, override));
    MOCK_METHOD(bool, IsVisible, (WindowId), (const, override));
    MOCK_METHOD(bool, IsMinimised, (WindowId), (const, override));
    MOCK_METHOD(WindowId, Parent, (WindowId), (const, override));
    MOCK_METHOD(bool, Exists, (WindowId), (const, override));
    MOCK_METHOD(WindowId, DesktopWindow, (), (const, override));
    MOCK_METHOD(WindowId, WindowAt, (Point), (const, override));
    MOCK_METHOD(WindowId, ForegroundWindow, (), (const, override));
    MOCK_METHOD(bool, BringToTop, (WindowId), (override));
    MOCK_METHOD(bool, SetForeground, (WindowId), (override));
};

class MockScreen : public Screen {
public:
    MOCK_METHOD(Size, ScreenSize, (), (const, override));
    MOCK_METHOD(int, BitsPerPixel, (), (const, override));
    MOCK_METHOD(int, DotsPerInch, (), (const, override));
    MOCK_METHOD(PixelImage, Capture, (const Rect&), (override));
};

class MockInput : public Input {
public:
    MOCK_METHOD(void, MoveCursor, (Point), (override));
    MOCK_METHOD(void, SetButton, (MouseButton, bool), (override));
    MOCK_METHOD(void, SetKey, (Key, bool), (override));
    MOCK_METHOD(bool, IsButtonDown, (MouseButton), (const, override));
    MOCK_METHOD(bool, IsKeyDown, (Key), (const, override));
    MOCK_METHOD(Point, CursorPosition, (), (const, override));
    MOCK_METHOD(bool, ButtonsSwapped, (), (const, override));
};

class TestPlatform : public Platform {
public:
    explicit TestPlatform(std::uint32_t startTick = 0) { clock.now = startTick; }

    std::string_view Name() const override { return "test"; }
    WindowSystem& Windows() override { return windows; }
    Screen& GetScreen() override { return screen; }
    Input& GetInput() override { return input; }
    Clock& GetClock() override { return clock; }

    // A test that does want one of these services has to set its EXPECT_CALL on the member before
    // the code makes the call.
    testing::StrictMock<MockWindowSystem> windows;
    testing::StrictMock<MockScreen> screen;
    testing::StrictMock<MockInput> input;
    ManualClock clock;
};

}  // namespace dw::board_test

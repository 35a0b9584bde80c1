#include <gtest/gtest.h>

#include <sstream>

#include "platform/wayland/wayland_platform.h"
#include "tests/platform_wayland/pattern.h"
#include "tests/platform_wayland/wayland_fixture.h"

namespace dw::testing {
namespace {

TEST(WaylandSessionTest, ChosenByTheSessionsEnvironment) {
    struct Case {
        const char* waylandDisplay;
        const char* sessionType;
        bool wayland;
    };
    for (const Case& c :
         {Case{"wayland-0", "", true}, Case{"", "wayland", true}, Case{"", "x11", false},
          Case{"", "", false}, Case{"wayland-1", "x11", true}}) {
        EXPECT_EQ(IsWaylandSession(c.waylandDisplay, c.sessionType), c.wayland)
            << c.waylandDisplay << " " << c.sessionType;
    }
}

// The monitor is the one window: the game is looked for in all of it.
TEST_F(WaylandDesktop, TheMonitorIsTheOneWindow) {
    WindowSystem& windows = Platform().Windows();
    const auto top = windows.TopLevelWindows();
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(windows.WindowRect(top[0]), (Rect{0, 0, 1280, 1024}));
    EXPECT_EQ(Platform().GetScreen().ScreenSize(), (Size{1280, 1024}));
    EXPECT_FALSE(windows.Title(top[0]).empty());
    EXPECT_EQ(windows.WindowAt({640, 512}), top[0]);
    EXPECT_NE(windows.DesktopWindow(), top[0]);
    EXPECT_TRUE(windows.RectsAbove(top[0]).empty());
}

TEST_F(WaylandDesktop, CopiesEqualTheWindowsPixels) {
    const auto origin = ShowPatternWindow();
    ASSERT_TRUE(origin) << "the pattern window did not show";
    Screen& screen = Platform().GetScreen();
    // Parts of the window, one reaching past the screen's edge (black there).
    const Rect parts[] = {{0, 0, kPatternWidth, kPatternHeight},
                          {17, 3, 18, 4},
                          {255, 250, 300, 260},
                          {kPatternWidth - 40, kPatternHeight - 30, kPatternWidth, kPatternHeight}};
    for (const Rect& part : parts) {
        const Rect onScreen{origin->x + part.left, origin->y + part.top, origin->x + part.right,
                            origin->y + part.bottom};
        const PixelImage copy = screen.Capture(onScreen);
        ASSERT_EQ(copy.GetSize(), (Size{part.Width(), part.Height()}));
        int wrong = 0;
        for (int y = 0; y < copy.Height(); ++y) {
            for (int x = 0; x < copy.Width(); ++x) {
                wrong += copy.At(x, y) != PatternPixel(part.left + x, part.top + y);
            }
        }
        EXPECT_EQ(wrong, 0) << "part at " << part.left << "," << part.top;
    }
    const PixelImage past = screen.Capture({1270, 1014, 1290, 1034});
    ASSERT_EQ(past.GetSize(), (Size{20, 20}));
    EXPECT_EQ(past.At(15, 15), 0u);
}

// Which step of the pattern's changes `copy` (of the pattern's part `part`)
// shows, or -1 for none of `steps`.
int StepShown(const PixelImage& copy, const Rect& part, int steps) {
    for (int step = 0; step <= steps; ++step) {
        bool all = true;
        for (int y = 0; all && y < copy.Height(); ++y) {
            for (int x = 0; all && x < copy.Width(); ++x) {
                all = copy.At(x, y) == ChangedPatternPixel(part.left + x, part.top + y, step);
            }
        }
        if (all) return step;
    }
    return -1;
}

// A window that changes on two frames in a row and then stands still: the
// compositor may leave the second frame out of the cast and send nothing
// more until something is drawn again. The copy a press is checked against
// shows the last picture or fails; the one before must never pass for it.
TEST_F(WaylandDesktop, FreshCopyIsNeverThePictureBeforeTheLast) {
    const auto origin = ShowPatternWindow(Painting::OnRequest);
    ASSERT_TRUE(origin) << "the pattern window did not show";
    Screen& screen = Platform().GetScreen();
    const Rect part{100, 80, 340, 260};
    const Rect onScreen{origin->x + part.left, origin->y + part.top, origin->x + part.right,
                        origin->y + part.bottom};
    PixelImage copy(part.Width(), part.Height());
    constexpr int kPairs = 8;
    int current = 0;
    for (int pair = 1; pair <= kPairs; ++pair) {
        ASSERT_TRUE(ChangeTwiceAndWait()) << "the window did not change";
        if (!screen.CaptureFresh(onScreen, copy, {0, 0})) continue;
        const int shown = StepShown(copy, part, 2 * kPairs);
        EXPECT_EQ(shown, 2 * pair) << "pair " << pair;
        current += shown == 2 * pair;
    }
    // A screen that stands still is still played.
    EXPECT_GT(current, 0);
}

TEST_F(WaylandDesktop, ClicksLandAtTheComputedPixels) {
    const auto origin = ShowPatternWindow();
    ASSERT_TRUE(origin) << "the pattern window did not show";
    Input& input = Platform().GetInput();
    const Point targets[] = {{0, 0}, {kPatternWidth - 1, kPatternHeight - 1}, {56, 37}, {267, 244}};
    std::vector<std::string> expected;
    for (const Point& target : targets) {
        input.MoveCursor({origin->x + target.x, origin->y + target.y});
        input.SetButton(MouseButton::Left, true);
        EXPECT_TRUE(input.IsButtonDown(MouseButton::Left));
        input.SetButton(MouseButton::Left, false);
        EXPECT_FALSE(input.IsButtonDown(MouseButton::Left));
        for (const char* what : {"press", "release"}) {
            std::ostringstream line;
            line << what << ' ' << target.x << ' ' << target.y << " 1";
            expected.push_back(line.str());
        }
    }
    EXPECT_EQ(EventLines(expected.size()), expected);
    const Point away{5, 5};
    input.MoveCursor(away);
    EXPECT_EQ(input.CursorPosition(), away);
}

TEST_F(WaylandDesktop, ControlZeroArrives) {
    const auto origin = ShowPatternWindow();
    ASSERT_TRUE(origin) << "the pattern window did not show";
    Input& input = Platform().GetInput();
    // A click first gives the window the keyboard.
    input.MoveCursor({origin->x + 10, origin->y + 10});
    input.SetButton(MouseButton::Left, true);
    input.SetButton(MouseButton::Left, false);
    ASSERT_EQ(EventLines(2).size(), 2u) << "the window got no click";
    input.SetKey(Key::Control, true);
    EXPECT_TRUE(input.IsKeyDown(Key::Control));
    input.SetKey(Key::Digit0, true);
    input.SetKey(Key::Digit0, false);
    input.SetKey(Key::Control, false);
    EXPECT_FALSE(input.IsKeyDown(Key::Control));
    const auto lines = EventLines(4);
    ASSERT_GE(lines.size(), 3u);
    // Qt reports the Control key itself, then 0 with Control held.
    EXPECT_EQ(lines.back(), "key 48 1");
}

}  // namespace
}  // namespace dw::testing

/*
 * Checks what Screen::Capture returns against test windows whose pixels can be computed.
 * ShowsWindow works out TestPixel again for the part of a copy that a window covers and names the
 * first pixel that differs. The windows paint on a thread of their own, so the tests poll a
 * capture with WaitUntil before they rely on its contents.
 */
#include <gtest/gtest.h>

#include "tests/platform_win32/win32_fixture.h"

namespace dw::testing {
namespace {

// The pixels a copy should hold where a test window lies in it.
::testing::AssertionResult ShowsWindow(const PixelImage& copy, const Rect& copied,
                                       const Rect& window, int seed) {
    for (int y = 0; y < copy.Height(); ++y) {
        for (int x = 0; x < copy.Width(); ++x) {
            const Point screen{copied.left + x, copied.top + y};
            // Pixels outside the window are skipped, so a copy that does not overlap it at all
            // passes. Callers must choose rectangles that do overlap.
            if (!window.Contains(screen)) continue;
            const std::uint32_t expected =
                TestPixel(seed, screen.x - window.left, screen.y - window.top);
            if (copy.At(x, y) != expected) {
                return ::testing::AssertionFailure()
                       << "pixel " << Point{x, y} << " is " << std::hex << copy.At(x, y)
                       << ", expected " << expected;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Win32Desktop, CaptureEqualsTheWindowsPixels) {
    const Rect rect{100, 80, 400, 280};
    Open(rect, 3);
    // The window paints once it is shown; the copy waits for that.
    EXPECT_TRUE(WaitUntil([&] { return ShowsWindow(GetScreen().Capture(rect), rect, rect, 3); }));
    // WaitUntil gives only true or false. This second capture names the wrong pixel when the wait
    // has failed.
    EXPECT_TRUE(ShowsWindow(GetScreen().Capture(rect), rect, rect, 3));

    // A part of it, at an odd offset and size.
    const Rect part{117, 89, 117 + 151, 89 + 77};
    // The part begins 17 pixels right of and 9 below the window's corner, so its pixel (0, 0) must
    // equal TestPixel(3, 17, 9).
    const PixelImage copy = GetScreen().Capture(part);
    ASSERT_EQ(copy.GetSize(), (Size{151, 77}));
    EXPECT_TRUE(ShowsWindow(copy, part, rect, 3));
}

TEST_F(Win32Desktop, OffScreenPartsReadBlack) {
    const Size screen = GetScreen().ScreenSize();
    const Rect corner{0, 0, 200, 200};
    const Rect farCorner{screen.width - 200, screen.height - 200, screen.width, screen.height};
    Open(corner, 2);
    Open(farCorner, 5);
    const Rect aboveLeft{-10, -5, 50, 40};
    const Rect belowRight{screen.width - 30, screen.height - 20, screen.width + 10,
                          screen.height + 7};
    // An ASSERT, because the black count below says little if the parts on the screen were never
    // copied properly.
    ASSERT_TRUE(WaitUntil([&] {
        return ShowsWindow(GetScreen().Capture(aboveLeft), aboveLeft, corner, 2) &&
               ShowsWindow(GetScreen().Capture(belowRight), belowRight, farCorner, 5);
    }));

    for (const Rect& rect : {aboveLeft, belowRight}) {
        const PixelImage copy = GetScreen().Capture(rect);
        ASSERT_EQ(copy.GetSize(), (Size{rect.Width(), rect.Height()}));
        int black = 0;
        for (int y = 0; y < copy.Height(); ++y) {
            for (int x = 0; x < copy.Width(); ++x) {
                const Point p{rect.left + x, rect.top + y};
                if (p.x < 0 || p.y < 0 || p.x >= screen.width || p.y >= screen.height) {
                    EXPECT_EQ(copy.At(x, y), 0u) << "at " << p;
                    ++black;
                }
            }
        }
        // Shows that the loop did meet pixels off the screen: aboveLeft has 60 x 45 - 50 x 40 =
        // 700 of them, belowRight 40 x 27 - 30 x 20 = 480.
        EXPECT_GT(black, 0);
    }
}

TEST_F(Win32Desktop, EmptyRectanglesCopyNothing) {
    // The first rectangle has no width (10 to 10), the second a negative one (10 to 5). Neither
    // may reach an allocation as a size.
    EXPECT_TRUE(GetScreen().Capture({10, 10, 10, 50}).IsEmpty());
    EXPECT_TRUE(GetScreen().Capture({10, 10, 5, 50}).IsEmpty());
}

TEST_F(Win32Desktop, ScreenInPhysicalPixels) {
    // The manifest makes the programs per-monitor DPI aware.
    EXPECT_TRUE(IsPerMonitorDpiAware());
    const Size screen = GetScreen().ScreenSize();
    EXPECT_GT(screen.width, 0);
    EXPECT_GT(screen.height, 0);
    EXPECT_EQ(GetScreen().BitsPerPixel(), 32);
    // 96 dots per inch is Windows' 100 % scaling.
    EXPECT_GE(GetScreen().DotsPerInch(), 96);
}

}  // namespace
}  // namespace dw::testing

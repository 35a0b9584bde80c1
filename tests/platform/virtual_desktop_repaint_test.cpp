// The desktop keeps a window's picture until its content says it changed,
// and a copy of any part of the screen shows what a whole copy shows there.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"

namespace dw {
namespace {

class CountedContent : public WindowContent {
public:
    void Paint(PixelImage& canvas) override {
        ++paints;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                canvas.SetColour(x, y, MakeColour(x, y, shade));
    }
    bool PictureChanged() override { return changed; }
    int paints = 0;
    int shade = 1;
    bool changed = false;
};

TEST(VirtualDesktopRepaint, AContentIsPaintedAgainOnlyWhenItChanged) {
    VirtualPlatform platform({300, 200});
    auto content = std::make_shared<CountedContent>();
    const WindowId window =
        AddBrowserWindow(platform.Desktop(), kChromeClass, "Game", {10, 10, 110, 90}, content);
    const Rect area{20, 20, 60, 50};
    const PixelImage first = platform.Desktop().Capture(area);
    platform.Desktop().Capture(area);
    EXPECT_EQ(content->paints, 1);

    content->shade = 9;
    content->changed = true;
    EXPECT_EQ(platform.Desktop().Capture(area).ColourAt(0, 0), MakeColour(10, 10, 9));
    EXPECT_EQ(content->paints, 2);

    content->changed = false;
    platform.Desktop().MoveWindow(window, {10, 10, 111, 90});  // a new size asks again
    platform.Desktop().Capture(area);
    EXPECT_EQ(content->paints, 3);
    EXPECT_EQ(first.ColourAt(0, 0), MakeColour(10, 10, 1));
}

// Stacked, overlapping and partly off-screen windows: any part copied into
// a larger image shows what the whole screen's copy shows there.
TEST(VirtualDesktopRepaint, APartCopiedInPlaceIsThatPartOfTheScreen) {
    VirtualPlatform platform({200, 150});
    VirtualDesktop& desktop = platform.Desktop();
    desktop.SetDesktopColour(MakeColour(1, 2, 3));
    WindowSpec under;
    under.className = "Under";
    under.rect = {-20, 30, 120, 140};
    under.background = MakeColour(200, 0, 0);
    under.image = PixelImage(50, 40, PixelImage::FromColour(MakeColour(0, 200, 0)));
    desktop.AddWindow(std::move(under));
    AddBrowserWindow(desktop, kChromeClass, "Game", {60, 10, 190, 100},
                     std::make_shared<CountedContent>());
    const PixelImage screen = desktop.Capture({0, 0, 200, 150});
    const std::array<Rect, 5> parts = {{{0, 0, 200, 150},
                                        {50, 20, 70, 60},
                                        {-10, -5, 30, 40},
                                        {150, 90, 230, 170},
                                        {70, 20, 80, 30}}};
    for (const Rect& part : parts) {
        PixelImage target(300, 250, 0xDEADBEEF);
        ASSERT_TRUE(desktop.CaptureInto(part, target, {7, 9}));
        for (int y = part.top; y < part.bottom; ++y) {
            for (int x = part.left; x < part.right; ++x) {
                const PixelImage::Pixel expected = screen.Contains(x, y) ? screen.At(x, y) : 0;
                ASSERT_EQ(target.At(7 + x - part.left, 9 + y - part.top), expected)
                    << x << "," << y;
            }
        }
        EXPECT_EQ(target.At(6, 8), 0xDEADBEEFu);  // nothing outside the part is touched
    }
}

}  // namespace
}  // namespace dw

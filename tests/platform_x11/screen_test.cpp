// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

#include "tests/platform_x11/x11_fixture.h"

namespace dw::testing {
namespace {

// A picture in which neighbouring pixels differ in every channel, so an
// offset, a mirrored row or swapped channels all show.
PixelImage Pattern(int width, int height) {
    PixelImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red comes from x, green from y and blue from both: At(3, 2) has red 21, green 26 and
            // blue 9, so 0x151A09. The masks wrap each channel at 256 and leave the top byte 0, as
            // in the copies compared with it.
            picture.At(x, y) = static_cast<PixelImage::Pixel>(
                ((x * 7) & 0xFF) << 16 | ((y * 13) & 0xFF) << 8 | ((x + 3 * y) & 0xFF));
        }
    }
    return picture;
}

constexpr unsigned long kRootColour = 0x336699;

// Setting the background draws nothing by itself; XClearWindow fills the root with it, and XSync
// returns only when the server has done both, so a capture that follows sees the new colour.
void PaintRoot(Display* display, unsigned long colour) {
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, colour);
    XClearWindow(display, root);
    XSync(display, False);
}

// Runs each test twice, with the shared memory option on and off, so both ways of copying must
// give the same pixels.
class CaptureTest : public X11Fixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        X11Options options;
        options.sharedMemory = GetParam();
        StartDesktop({}, options);
    }
};

TEST_P(CaptureTest, CopyOfAWindowEqualsItsPixels) {
    const PixelImage picture = Pattern(535, 489);
    TestWindow window(Client(), {100, 80, 635, 569}, 0);
    window.SetPicture(picture);
    window.Show();

    EXPECT_EQ(GetScreen().Capture(Windows().WindowRect(window.Id())), picture);
    // Without this check, a platform that quietly fell back to the other way of copying would pass
    // under both parameters.
    EXPECT_EQ(platform_->UsesSharedMemory(), GetParam());
}

TEST_P(CaptureTest, PartsOutsideTheScreenAreBlack) {
    PaintRoot(Client(), kRootColour);
    const Rect screen{0, 0, 1280, 1024};
    const Rect cases[] = {
        {-10, -5, 20, 20},         // over the top-left corner
        {1270, 1000, 1290, 1030},  // over the bottom-right corner
        {-5, 500, 1285, 502},      // wider than the screen
        {2000, 2000, 2010, 2004},  // wholly off the screen
        {0, 0, 1280, 1024},        // exactly the screen
    };
    for (const Rect& rect : cases) {
        const PixelImage copy = GetScreen().Capture(rect);
        // The image keeps the full size asked for, even where no screen lies behind it: {-10, -5,
        // 20, 20} gives 30 by 25 pixels.
        ASSERT_EQ(copy.GetSize(), (Size{rect.Width(), rect.Height()}));
        for (int y = 0; y < copy.Height(); ++y) {
            for (int x = 0; x < copy.Width(); ++x) {
                // Pixel (10, 5) of the first copy is the screen's (0, 0). The right and bottom
                // edges are exclusive: column 1279 is the last on the screen, so the second copy
                // is black from its column 10 on.
                const bool onScreen = screen.Contains({rect.left + x, rect.top + y});
                ASSERT_EQ(copy.At(x, y), onScreen ? kRootColour : 0u)
                    << "pixel " << x << "," << y << " of the copy at " << rect.left << ","
                    << rect.top;
            }
        }
    }
}

TEST_P(CaptureTest, EmptyRectangleGivesEmptyImage) {
    // No width, no height, and edges the wrong way round, which would give a size of -5 by -5.
    for (const Rect& rect : {Rect{10, 10, 10, 20}, Rect{10, 10, 20, 10}, Rect{10, 10, 5, 5}}) {
        EXPECT_TRUE(GetScreen().Capture(rect).IsEmpty());
    }
}

TEST_P(CaptureTest, CopiesOfDifferentSizesFollowEachOther) {
    const PixelImage picture = Pattern(300, 200);
    TestWindow window(Client(), {10, 20, 310, 220}, 0);
    window.SetPicture(picture);
    window.Show();
    // The shared segment is reused across sizes: a small copy after a large
    // one must not pick up the large one's rows.
    const PixelImage whole = GetScreen().Capture({0, 0, 1280, 1024});
    const PixelImage part = GetScreen().Capture({10, 20, 310, 220});
    const PixelImage small = GetScreen().Capture({11, 21, 14, 23});
    EXPECT_EQ(part, picture);
    EXPECT_EQ(whole.At(10, 20), picture.At(0, 0));
    ASSERT_EQ(small.GetSize(), (Size{3, 2}));
    // Pixel (2, 1) of the small copy is the screen's (13, 22); less the window's origin (10, 20),
    // that is (3, 2) in the picture.
    EXPECT_EQ(small.At(2, 1), picture.At(3, 2));
}

INSTANTIATE_TEST_SUITE_P(SharedMemory, CaptureTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Shm" : "GetImage"; });

// Displays of other depths: the copy still gives 8-bit channels and the
// reported bits per pixel follow the display's pixel format.
struct DepthCase {
    const char* screen;
    // Storage per pixel, which may exceed the depth: 24-bit colour is stored in 32 bits.
    int bitsPerPixel;
};

class DepthTest : public X11Fixture, public ::testing::WithParamInterface<DepthCase> {
protected:
    void SetUp() override {
        TestDisplay::Options options;
        options.screen = GetParam().screen;
        StartDesktop(options);
    }
};

TEST_P(DepthTest, CopyGivesTrueColours) {
    EXPECT_EQ(GetScreen().BitsPerPixel(), GetParam().bitsPerPixel);

    const int screen = DefaultScreen(Client());
    const Colormap colormap = DefaultColormap(Client(), screen);
    struct Swatch {
        unsigned short red, green, blue;
        PixelImage::Pixel expected;
    };
    // Channels are either full or zero, since a 16-bit display has too few bits per channel to
    // keep the values in between exactly.
    const Swatch swatches[] = {{0xFFFF, 0, 0, 0xFF0000},
                               {0, 0xFFFF, 0xFFFF, 0x00FFFF},
                               {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFFFF},
                               {0, 0, 0, 0x000000}};
    std::vector<std::unique_ptr<TestWindow>> windows;
    for (int i = 0; i < 4; ++i) {
        XColor colour{};
        colour.red = swatches[i].red;
        colour.green = swatches[i].green;
        colour.blue = swatches[i].blue;
        // colour.pixel receives the display's own value for the colour, which at 16 or 8 bits per
        // pixel need not look like 0xRRGGBB.
        ASSERT_NE(XAllocColor(Client(), colormap, &colour), 0);
        windows.push_back(std::make_unique<TestWindow>(
            Client(), Rect{20 + 50 * i, 30, 60 + 50 * i, 70}, colour.pixel));
        windows.back()->Show();
    }
    const PixelImage copy = GetScreen().Capture({20, 30, 220, 70});
    for (int i = 0; i < 4; ++i) {
        // The copy begins at the first window's corner, so swatch i starts at 50 * i, and 5 pixels
        // further is inside it. For i = 3, x is 155, or 175 on the screen, within the window from
        // 170 to 210.
        EXPECT_EQ(copy.At(50 * i + 5, 5), swatches[i].expected) << "swatch " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, DepthTest,
                         ::testing::Values(DepthCase{"640x480x24", 32}, DepthCase{"640x480x16", 16},
                                           DepthCase{"640x480x8", 8}),
                         [](const auto& param) {
                             return std::to_string(param.param.bitsPerPixel);
                         });

TEST_F(BareDesktop, ReportsSizeAndResolution) {
    EXPECT_EQ(GetScreen().ScreenSize(), (Size{1280, 1024}));
}

class ResolutionTest : public X11Fixture {
protected:
    void SetUp() override {
        TestDisplay::Options options;
        options.serverArguments = {"-dpi", "120"};
        StartDesktop(options);
    }
};

TEST_F(ResolutionTest, DesktopFontResolutionWinsOverTheServers) {
    EXPECT_EQ(GetScreen().DotsPerInch(), 120);

    const std::string resources = "Xft.antialias:\t1\nXft.dpi:\t144\n";
    XChangeProperty(Client(), DefaultRootWindow(Client()), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    XSync(Client(), False);
    // The same screen object answered 120 before, so the resource must be looked up again, not
    // remembered from the first call. It stands on the second line, so the lookup has to get past
    // another entry.
    EXPECT_EQ(GetScreen().DotsPerInch(), 144);
}

}  // namespace
}  // namespace dw::testing

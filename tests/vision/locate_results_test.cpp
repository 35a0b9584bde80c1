// Every phase of the anchor search, on a table of window pictures, finds
// the same anchor at the same point as when these traces were recorded:
// the first match in the scan order (top row first, then leftmost) of
// template A, else of B and then C confirmed by the button test.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"
#include "vision/ext_bitmap.h"
#include "vision/game_screen.h"

namespace dw {
namespace {

constexpr Colour kDarkBar = 0x212121;
constexpr Colour kOrange = 0x0096FF;

void Paste(PixelImage& canvas, const PixelImage& picture, Point at, int shade = 0) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (!canvas.Contains(at.x + x, at.y + y)) continue;
            const Colour c = PixelImage::ToColour(picture.At(x, y));
            const auto shift = [shade](int v) { return std::clamp(v + shade, 0, 255); };
            canvas.SetColour(at.x + x, at.y + y,
                             MakeColour(shift(RedOf(c)), shift(GreenOf(c)), shift(BlueOf(c))));
        }
    }
}

void Fill(PixelImage& canvas, const Rect& r, Colour colour) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) canvas.SetColour(x, y, colour);
}

// The end-screen button's left edge (template B or C) with the dark bar
// right of it and the orange mark below it, as the button test wants them.
void PasteButton(PixelImage& canvas, int templateId, Point at, bool bar = true,
                 Colour barColour = kDarkBar, bool markBelow = true) {
    const PixelImage edge = LoadTemplateImage(templateId);
    Paste(canvas, edge, at);
    const Point p{at.x + edge.Width() / 2, at.y + edge.Height() / 2};
    if (bar) Fill(canvas, {p.x + 40, p.y - 6, p.x + 120, p.y + 8}, barColour);
    if (markBelow) {
        Fill(canvas, {p.x + 21, p.y + 14, p.x + 29, p.y + 26}, kOrange);
    } else {
        Fill(canvas, {p.x + 21, p.y - 21, p.x + 29, p.y - 9}, kOrange);
    }
}

enum class Backdrop { Plain, Gradient, Noise, NearAnchor };

PixelImage MakeBackdrop(Size size, Backdrop kind, unsigned seed) {
    PixelImage image(size.width, size.height, PixelImage::FromColour(MakeColour(30, 90, 40)));
    std::mt19937 random(seed);
    const PixelImage a = LoadTemplateImage(kAnchorTemplateA);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            switch (kind) {
                case Backdrop::Plain:
                    break;
                case Backdrop::Gradient:
                    image.At(x, y) = static_cast<PixelImage::Pixel>((x * 7 + y * 13) & 0xFFFFFF);
                    break;
                case Backdrop::Noise:
                    image.At(x, y) = random() & 0xFFFFFF;
                    break;
                case Backdrop::NearAnchor:
                    // Pixels of the anchor's own colours, shuffled: many
                    // positions pass a first pixel or two and fail later.
                    image.At(x, y) =
                        a.At(static_cast<int>(random() % 11), static_cast<int>(random() % 11));
                    break;
            }
        }
    }
    return image;
}

struct Paint {
    int templateId;
    Point at;
    int shade = 0;  // added to every channel
};

struct LocateCase {
    const char* name;
    Size window;
    Backdrop backdrop;
    std::vector<Paint> anchors;
    std::vector<Point> buttons;  // template B buttons with bar and mark
    std::vector<Point> buttonsC;
    // After the first find the picture moves by this much (phase 7).
    Point moveAfterFind{};
};

// A window whose picture the test can change between two searches.
class SwitchablePicture : public WindowContent {
public:
    void Paint(PixelImage& canvas) override {
        for (int y = 0; y < canvas.Height() && y < picture.Height(); ++y)
            for (int x = 0; x < canvas.Width() && x < picture.Width(); ++x)
                canvas.At(x, y) = picture.At(x, y);
    }
    PixelImage picture;
};

PixelImage Picture(const LocateCase& c, Point offset) {
    PixelImage image = MakeBackdrop(c.window, c.backdrop, 17);
    for (const Paint& p : c.anchors) {
        Paste(image, LoadTemplateImage(p.templateId), {p.at.x + offset.x, p.at.y + offset.y},
              p.shade);
    }
    for (const Point b : c.buttons)
        PasteButton(image, kAnchorTemplateB, {b.x + offset.x, b.y + offset.y});
    for (const Point b : c.buttonsC)
        PasteButton(image, kAnchorTemplateC, {b.x + offset.x, b.y + offset.y});
    return image;
}

// Nine Locate calls: the phases in turn until a find, then the anchor
// followed; "-" for a failed call, the anchor for a found one.
std::string Trace(const LocateCase& c) {
    VirtualPlatform platform({2000, 1200});
    auto content = std::make_shared<SwitchablePicture>();
    content->picture = Picture(c, {});
    AddBrowserWindow(platform.Desktop(), kChromeClass, "Fortune Bingo - Browser",
                     {40, 30, 40 + c.window.width, 30 + c.window.height}, content);
    GameScreen screen(platform);
    std::ostringstream trace;
    bool moved = false;
    for (int call = 0; call < 9; ++call) {
        if (screen.Locate()) {
            trace << screen.GetAnchor() << ' ';
            if (!moved && c.moveAfterFind != Point{}) {
                content->picture = Picture(c, c.moveAfterFind);
                moved = true;
            }
        } else {
            trace << "- ";
        }
    }
    return trace.str();
}

TEST(LocateResults, EveryPhaseFindsTheRecordedAnchor) {
    constexpr int A_ = kAnchorTemplateA;
    const Size s{800, 600};
    const Size odd{801, 603};
    const LocateCase cases[] = {
        {"quarters", s, Backdrop::Plain, {{A_, {100, 100}}}, {}, {}, {}},
        {"top-right", s, Backdrop::Gradient, {{A_, {600, 100}}}, {}, {}, {}},
        {"bottom-left", s, Backdrop::Noise, {{A_, {100, 400}}}, {}, {}, {}},
        {"bottom-right", s, Backdrop::NearAnchor, {{A_, {600, 400}}}, {}, {}, {}},
        {"vertical-seam", s, Backdrop::Gradient, {{A_, {395, 100}}}, {}, {}, {}},
        {"horizontal-seam", s, Backdrop::Noise, {{A_, {100, 295}}}, {}, {}, {}},
        {"region-edges",
         odd,
         Backdrop::NearAnchor,
         {{A_, {390, 291}}, {A_, {400, 0}}, {A_, {790, 592}}, {A_, {0, 592}}},
         {},
         {},
         {}},
        {"right-edge-of-quarter", odd, Backdrop::Plain, {{A_, {390, 50}}}, {}, {}, {}},
        {"one-past-the-edge", odd, Backdrop::Plain, {{A_, {391, 50}}}, {}, {}, {}},
        {"two-matches-same-row",
         s,
         Backdrop::Noise,
         {{A_, {300, 200}}, {A_, {100, 200}}},
         {},
         {},
         {}},
        {"two-matches-upper-wins",
         s,
         Backdrop::Noise,
         {{A_, {100, 201}}, {A_, {300, 200}}},
         {},
         {},
         {}},
        {"shaded-within-tolerance",
         s,
         Backdrop::Gradient,
         {{A_, {120, 130}, 25}, {A_, {500, 90}, -25}},
         {},
         {},
         {}},
        {"shaded-beyond-tolerance",
         s,
         Backdrop::Gradient,
         {{A_, {120, 130}, 26}, {A_, {500, 90}, -26}},
         {},
         {},
         {}},
        {"end-button-b", s, Backdrop::Plain, {}, {{200, 150}}, {}, {}},
        {"end-button-c", s, Backdrop::Plain, {}, {}, {{450, 380}}, {}},
        {"button-b-before-c", s, Backdrop::Noise, {}, {{200, 320}}, {{150, 100}}, {}},
        {"anchor-wins-over-button", s, Backdrop::Plain, {{A_, {300, 250}}}, {{100, 100}}, {}, {}},
        {"followed-after-a-move", s, Backdrop::Noise, {{A_, {150, 140}}}, {}, {}, {13, -9}},
        {"lost-after-a-long-move", s, Backdrop::Noise, {{A_, {150, 140}}}, {}, {}, {30, 0}},
        {"followed-button", s, Backdrop::Plain, {}, {{200, 150}}, {}, {-4, 6}},
    };
    const char* const recorded[] = {
        "(105, 105) (105, 105) (105, 105) (105, 105) (105, 105) (105, 105) (105, 105) (105, 105) "
        "(105, 105) ",
        "- (605, 105) (605, 105) (605, 105) (605, 105) (605, 105) (605, 105) (605, 105) (605, "
        "105) ",
        "- - (105, 405) (105, 405) (105, 405) (105, 405) (105, 405) (105, 405) (105, 405) ",
        "- - - (605, 405) (605, 405) (605, 405) (605, 405) (605, 405) (605, 405) ",
        "- - - - (400, 105) (400, 105) (400, 105) (400, 105) (400, 105) ",
        "- - - - - (105, 300) (105, 300) (105, 300) (105, 300) ",
        "(395, 296) (395, 296) (395, 296) (395, 296) (395, 296) (395, 296) (395, 296) (395, 296) "
        "(395, 296) ",
        "(395, 55) (395, 55) (395, 55) (395, 55) (395, 55) (395, 55) (395, 55) (395, 55) (395, "
        "55) ",
        "- - - - (396, 55) (396, 55) (396, 55) (396, 55) (396, 55) ",
        "(105, 205) (105, 205) (105, 205) (105, 205) (105, 205) (105, 205) (105, 205) (105, 205) "
        "(105, 205) ",
        "(305, 205) (305, 205) (305, 205) (305, 205) (305, 205) (305, 205) (305, 205) (305, 205) "
        "(305, 205) ",
        "(125, 135) (125, 135) (125, 135) (125, 135) (125, 135) (125, 135) (125, 135) (125, 135) "
        "(125, 135) ",
        "- - - - - - - - - ",
        "(203, 161) (203, 161) (203, 161) (203, 161) (203, 161) (203, 161) (203, 161) (203, 161) "
        "(203, 161) ",
        "- - - (454, 391) (454, 391) (454, 391) (454, 391) (454, 391) (454, 391) ",
        "(154, 111) (154, 111) (154, 111) (154, 111) (154, 111) (154, 111) (154, 111) (154, 111) "
        "(154, 111) ",
        "(305, 255) (305, 255) (305, 255) (305, 255) (305, 255) (305, 255) (305, 255) (305, 255) "
        "(305, 255) ",
        "(155, 145) (168, 136) (168, 136) (168, 136) (168, 136) (168, 136) (168, 136) (168, 136) "
        "(168, 136) ",
        "(155, 145) - (185, 145) (185, 145) (185, 145) (185, 145) (185, 145) (185, 145) (185, "
        "145) ",
        "(203, 161) (199, 167) (199, 167) (199, 167) (199, 167) (199, 167) (199, 167) (199, 167) "
        "(199, 167) ",
    };
    ASSERT_EQ(std::size(recorded), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Trace(cases[i]), recorded[i]) << cases[i].name;
    }
}

// A button edge without the dark bar is no anchor, and template C is then
// not tried in its place: B was found.
TEST(LocateResults, ButtonWithoutItsBarIsNoAnchor) {
    VirtualPlatform platform;
    PixelImage image = MakeBackdrop({800, 600}, Backdrop::Plain, 1);
    PasteButton(image, kAnchorTemplateB, {100, 100}, false);
    PasteButton(image, kAnchorTemplateC, {200, 200});
    WindowSpec spec;
    spec.className = kChromeClass;
    spec.title = "Fortune Bingo";
    spec.rect = {0, 0, 800, 600};
    spec.image = std::move(image);
    platform.Desktop().AddWindow(std::move(spec));
    GameScreen screen(platform);
    EXPECT_FALSE(screen.Locate());
}

}  // namespace
}  // namespace dw

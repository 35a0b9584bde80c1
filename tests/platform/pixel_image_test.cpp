/*
 * Checks how colours and rectangles are laid out. A colour value keeps red in its lowest byte,
 * while a stored pixel puts blue first in memory, so values are converted on the way in and out.
 * The rectangle tests first fix half-open edges, where right and bottom lie just outside, and then
 * judge intersections by that rule.
 */
#include "platform/pixel_image.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dw {
namespace {

TEST(PixelImage, StoresBlueGreenRedInMemoryAndReadsBackGameColours) {
    // (2, 1) is the last pixel of a 3 by 2 image, so a mix-up of width and height would show here.
    PixelImage image(3, 2);
    const Colour orange = MakeColour(255, 150, 0);  // 0x0096FF
    ASSERT_EQ(orange, 0x0096FFu);
    image.SetColour(2, 1, orange);

    unsigned char bytes[4];
    std::memcpy(bytes, &image.At(2, 1), 4);
    EXPECT_EQ(bytes[0], 0);    // blue
    EXPECT_EQ(bytes[1], 150);  // green
    EXPECT_EQ(bytes[2], 255);  // red
    EXPECT_EQ(image.ColourAt(2, 1), orange);
}

TEST(PixelImage, ReadsOutsideTheImageAsBlackAndIgnoresWritesThere) {
    PixelImage image(2, 2, PixelImage::FromColour(0xFFFFFF));
    image.SetColour(-1, 0, 0x123456);
    image.SetColour(2, 0, 0x123456);
    EXPECT_EQ(image.ColourAt(-1, 0), 0u);
    EXPECT_EQ(image.ColourAt(0, 2), 0u);
    EXPECT_EQ(image.ColourAt(1, 1), 0xFFFFFFu);
}

TEST(Rect, ExclusiveEdges) {
    // Covers columns 10 to 12 of row 20 alone, so x = 13 is already outside.
    const Rect r{10, 20, 13, 21};
    EXPECT_EQ(r.Width(), 3);
    EXPECT_TRUE(r.Contains({12, 20}));
    EXPECT_FALSE(r.Contains({13, 20}));
    EXPECT_TRUE((Rect{5, 5, 5, 9}.IsEmpty()));
}

TEST(Rect, IntersectKeepsTheSharedPart) {
    const Rect frame{0, 0, 100, 50};
    struct Case {
        Rect other;
        Rect shared;  // meaningful only when not empty
        bool empty;
    };
    const Case cases[] = {
        {{20, 10, 60, 30}, {20, 10, 60, 30}, false},    // inside
        {{-10, -5, 40, 20}, {0, 0, 40, 20}, false},     // over the top-left corner
        {{90, 40, 120, 70}, {90, 40, 100, 50}, false},  // over the bottom-right corner
        {{100, 0, 120, 50}, {}, true},                  // touching the right edge only
        {{-30, 60, -10, 80}, {}, true},                 // apart
    };
    for (const Case& c : cases) {
        const Rect shared = Intersect(frame, c.other);
        EXPECT_EQ(shared.IsEmpty(), c.empty) << c.other;
        if (!c.empty) {
            EXPECT_EQ(shared, c.shared) << c.other;
        }
        // Swapping the operands has to give the same rectangle, even for an empty result, whose
        // exact edges are otherwise left open.
        EXPECT_EQ(shared, Intersect(c.other, frame)) << c.other;
    }
}

}  // namespace
}  // namespace dw

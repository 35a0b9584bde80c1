/*
 * Pins when CountColour and ThresholdColour take a pixel as near a colour: each channel has to lie
 * within the tolerance, bounds included. Counting returns the number of near pixels. Thresholding
 * writes the wanted colour for near pixels and the other colour for the rest, and returns whether
 * any pixel was near.
 */
#include "vision/colour_ops.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(ColourOps, CountColourIncludesBothBoundsOfEveryChannel) {
    const Colour base = MakeColour(100, 150, 200);
    struct Case {
        Colour pixel;
        bool counted;
    };
    // At tolerance 5, red 105 and 95 count while 106 and 94 are 6 away and do not. The last row
    // puts all three channels on a bound at once.
    const Case cases[] = {
        {base, true},
        {MakeColour(105, 150, 200), true},
        {MakeColour(95, 150, 200), true},
        {MakeColour(106, 150, 200), false},
        {MakeColour(94, 150, 200), false},
        {MakeColour(100, 155, 200), true},
        {MakeColour(100, 144, 200), false},
        {MakeColour(100, 150, 205), true},
        {MakeColour(100, 150, 206), false},
        {MakeColour(105, 145, 195), true},
    };
    for (const Case& c : cases) {
        // The black background is far from base in every channel, so the count can come from the
        // last pixel alone and is 0 or 1.
        PixelImage image(3, 2, PixelImage::FromColour(0x000000));
        image.SetColour(2, 1, c.pixel);
        EXPECT_EQ(CountColour(image, base, 5), c.counted ? 1 : 0) << std::hex << c.pixel;
    }
}

TEST(ColourOps, CountColourWithToleranceZeroCountsExactPixelsOnly) {
    PixelImage image(4, 1);
    image.SetColour(0, 0, 0x212121);
    image.SetColour(1, 0, 0x212121);
    image.SetColour(2, 0, 0x212122);
    EXPECT_EQ(CountColour(image, 0x212121, 0), 2);
    // A new image is black, and the one pixel left unset is the match.
    EXPECT_EQ(CountColour(image, 0x000000, 0), 1);
    EXPECT_EQ(CountColour(PixelImage(), 0x000000, 255), 0);
}

TEST(ColourOps, ThresholdMakesExactlyTwoColours) {
    PixelImage image(3, 1);
    image.SetColour(0, 0, MakeColour(250, 250, 250));
    image.SetColour(1, 0, MakeColour(10, 20, 30));
    image.SetColour(2, 0, MakeColour(229, 255, 255));
    PixelImage out;
    EXPECT_TRUE(ThresholdColour(image, 0xFFFFFF, 0x000000, out, 25));
    ASSERT_EQ(out.GetSize(), image.GetSize());
    EXPECT_EQ(out.ColourAt(0, 0), 0xFFFFFFu);
    EXPECT_EQ(out.ColourAt(1, 0), 0x000000u);
    EXPECT_EQ(out.ColourAt(2, 0), 0x000000u);  // red 26 away
}

TEST(ColourOps, ThresholdWithNoPixelNearGivesFalseAndOnlyTheOtherColour) {
    PixelImage image(2, 2, PixelImage::FromColour(0x808080));
    PixelImage out;
    EXPECT_FALSE(ThresholdColour(image, 0x0096FF, 0x123456, out, 35));
    EXPECT_EQ(out, PixelImage(2, 2, PixelImage::FromColour(0x123456)));
}

TEST(ColourOps, ThresholdMayWriteOverItsInput) {
    PixelImage image(2, 1);
    image.SetColour(1, 0, 0x0096FF);
    // Input and output are the same object, so clearing the output before the input is read would
    // lose the picture.
    EXPECT_TRUE(ThresholdColour(image, 0x0096FF, 0xFFFFFF, image, 0));
    EXPECT_EQ(image.ColourAt(0, 0), 0xFFFFFFu);
    EXPECT_EQ(image.ColourAt(1, 0), 0x0096FFu);
}

}  // namespace
}  // namespace dw

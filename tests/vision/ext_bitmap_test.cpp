/*
 * Checks the bitmap class that captures frames, compares itself as a template with a frame at one
 * position, and draws itself with a see-through colour. Captures come from FakeScreen, and
 * CoordinatePicture gives pixels that encode their own position, so a single colour tells which
 * pixel was read. The linear addressing that PixelAt shows also decides what a template meets when
 * it reaches over a frame's edge.
 */
#include "vision/ext_bitmap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fake_desktop.h"

namespace dw {
namespace {

using test::CoordinatePicture;

CExtBitmap FromPicture(const PixelImage& picture) {
    CExtBitmap bitmap;
    bitmap.Assign(picture);
    return bitmap;
}

TEST(CExtBitmap, CaptureScreenCutsNegativeCoordinatesAtZero) {
    struct Case {
        Rect rect;
        bool captured;
        Size size;
        Colour topLeft;
    };
    // Only negative coordinates are cut: {-10, 5, 100, 50} becomes {0, 5, 100, 50}, which is 100 x
    // 45 and starts with the pixel from (0, 5). A rectangle that is empty, reversed or wholly
    // negative has nothing left after the cut and fails.
    const Case cases[] = {
        {{-10, 5, 100, 50}, true, {100, 45}, MakeColour(0, 5, 7)},
        {{3, -4, 8, 6}, true, {5, 6}, MakeColour(3, 0, 7)},
        {{20, 10, 30, 12}, true, {10, 2}, MakeColour(20, 10, 7)},
        {{100, 40, 140, 60}, true, {40, 20}, MakeColour(100, 40, 7)},  // not cut to the screen
        {{10, 10, 10, 20}, false, {0, 0}, 0},
        {{10, 10, 5, 20}, false, {0, 0}, 0},
        {{-10, -10, -5, -5}, false, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        test::FakeScreen screen(CoordinatePicture(120, 50), 16);
        CExtBitmap frame;
        int bits = 0;
        EXPECT_EQ(frame.CaptureScreen(screen, c.rect, bits), c.captured) << c.rect.left;
        EXPECT_EQ(frame.GetSize(), c.size) << c.rect.left;
        EXPECT_EQ(frame.PixelAt(0, 0), c.topLeft) << c.rect.left;
        // A refused capture must not report the screen's 16 bits.
        EXPECT_EQ(bits, c.captured ? 16 : 0) << c.rect.left;
    }
}

TEST(CExtBitmap, FailedCopyLeavesAnEmptyFrame) {
    test::FakeScreen screen(CoordinatePicture(20, 20));
    CExtBitmap frame;
    int bits = 0;
    // This first capture fills the frame, so the failing one below has old pixels to clear.
    ASSERT_TRUE(frame.CaptureScreen(screen, {0, 0, 5, 5}, bits));
    screen.failCaptures = true;
    EXPECT_FALSE(frame.CaptureScreen(screen, {0, 0, 5, 5}, bits));
    EXPECT_TRUE(frame.IsEmpty());
    EXPECT_EQ(frame.PixelAt(0, 0), 0u);
}

TEST(CExtBitmap, PixelAtChecksOnlyTheLinearPosition) {
    const CExtBitmap bitmap = FromPicture(CoordinatePicture(4, 3));
    struct Case {
        int x, y;
        Colour colour;
    };
    // Positions count as if the bottom row came first: (x, y) is at (2 - y) * 4 + x, valid from 0
    // to 11. So (4, 1) gives 8, the start of the top row, and (-1, 1) gives 3, the end of the
    // bottom row, while (4, 0) gives 12 and (-1, 2) gives -1. The case with 1 << 30 comes to 5 *
    // 2^30 + 8, more than a 32-bit int holds, and must still read as outside.
    const Case cases[] = {
        {0, 0, MakeColour(0, 0, 7)},
        {3, 2, MakeColour(3, 2, 7)},
        {0, 3, 0},                     // one row below the picture
        {4, 1, MakeColour(0, 0, 7)},   // past the row end: the row above
        {-1, 1, MakeColour(3, 2, 7)},  // before the row start: the end of the row below
        {4, 0, 0},                     // past the end of memory
        {-1, 2, 0},                    // before the start of memory
        {0, -1, 0},
        {1 << 30, -(1 << 30), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bitmap.PixelAt(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
    EXPECT_EQ(CExtBitmap().PixelAt(0, 0), 0u);
}

TEST(CExtBitmap, ColourDistanceIsEuclideanOverRedGreenBlue) {
    EXPECT_EQ(ColourDistance(0x102030, 0x102030), 0.0);
    // The root of 9 + 16 is exactly 5, so plain equality works here; the root of 3 below is
    // rounded and needs the looser comparison.
    EXPECT_EQ(ColourDistance(MakeColour(3, 4, 0), 0), 5.0);
    EXPECT_EQ(ColourDistance(0, MakeColour(0, 4, 3)), 5.0);
    EXPECT_DOUBLE_EQ(ColourDistance(0xFFFFFF, 0), 255.0 * std::sqrt(3.0));
}

class MatchesAtTest : public testing::Test {
protected:
    // A 3 x 2 template with white (the key) in its top-right corner.
    MatchesAtTest() {
        PixelImage picture(3, 2, PixelImage::FromColour(0x202020));
        picture.SetColour(2, 0, 0xFFFFFF);
        picture.SetColour(0, 1, 0x0000F0);
        templ.Assign(picture);

        // The same picture goes into a white frame with its top-left at (4, 5). Its corner is
        // green there, so a match at that place proves that key pixels are skipped.
        PixelImage frameContent(10, 10, PixelImage::FromColour(0xFFFFFF));
        picture.SetColour(2, 0, 0x00FF00);  // under the key: anything goes
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) frameContent.At(4 + x, 5 + y) = picture.At(x, y);
        }
        frame.Assign(frameContent);
    }
    CExtBitmap templ;
    CExtBitmap frame;
};

TEST_F(MatchesAtTest, MatchesOnlyWhereTheTemplateLies) {
    EXPECT_TRUE(templ.MatchesAt(frame, 4, 5, 0xFFFFFF, 0.0));
    EXPECT_FALSE(templ.MatchesAt(frame, 5, 5, 0xFFFFFF, 0.0));
    EXPECT_FALSE(templ.MatchesAt(frame, 4, 4, 0xFFFFFF, 0.0));
    // Without the key, the corner's white must be in the frame too.
    EXPECT_FALSE(templ.MatchesAt(frame, 4, 5, 0x000000, 0.0));
}

TEST_F(MatchesAtTest, ADistanceEqualToTheToleranceStillMatches) {
    // The white corner's sums pass 255, but the key keeps that pixel out of the comparison.
    PixelImage shifted(10, 10, PixelImage::FromColour(0xFFFFFF));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Red 3 and green 4 above each template pixel: a distance of exactly 5.
            const Colour c = templ.PixelAt(x, y);
            shifted.SetColour(x, y, MakeColour(RedOf(c) + 3, GreenOf(c) + 4, BlueOf(c)));
        }
    }
    const CExtBitmap near = [&] {
        CExtBitmap b;
        b.Assign(shifted);
        return b;
    }();
    EXPECT_TRUE(templ.MatchesAt(near, 0, 0, 0xFFFFFF, 5.0));
    EXPECT_FALSE(templ.MatchesAt(near, 0, 0, 0xFFFFFF, 4.999));
}

TEST_F(MatchesAtTest, TemplatesWithNothingToCompareNeverMatch) {
    const CExtBitmap allKey = FromPicture(PixelImage(4, 4, PixelImage::FromColour(0xFFFFFF)));
    // The largest possible distance is 255 * sqrt(3), about 442, so a tolerance of 1000 accepts
    // any colour. Only the rule that at least one pixel must be compared can refuse here.
    EXPECT_FALSE(allKey.MatchesAt(frame, 0, 0, 0xFFFFFF, 1000.0));
    EXPECT_FALSE(CExtBitmap().MatchesAt(frame, 0, 0, 0xFFFFFF, 1000.0));
}

TEST_F(MatchesAtTest, FramePixelsOutsideTheFrameReadBlack) {
    const CExtBitmap dark = FromPicture(PixelImage(2, 2, PixelImage::FromColour(0x000000)));
    const CExtBitmap blank = FromPicture(PixelImage(1, 1));
    // By the linear rule (5, 5) in a 1 x 1 frame gives (0 - 5) * 1 + 5 = 0, the frame's own pixel,
    // which has to be black as well. (6, 5) gives 1 and reads as outside.
    EXPECT_TRUE(dark.MatchesAt(blank, 5, 5, 0xFFFFFF, 0.0));
    EXPECT_FALSE(dark.MatchesAt(frame, 9, 9, 0xFFFFFF, 0.0));  // one pixel is inside, white
}

TEST(CExtBitmap, MissingResourceLoadsEmptyAndNeverMatches) {
    CExtBitmap missing;
    EXPECT_FALSE(missing.LoadFromResource(4200));
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_EQ(missing.GetSize(), (Size{0, 0}));
    const CExtBitmap frame = FromPicture(PixelImage(20, 20));
    EXPECT_FALSE(missing.MatchesAt(frame, 0, 0, 0xFFFFFF, 1000.0));
}

TEST(CExtBitmap, DrawTransparentLeavesKeyPixelsAndClipsAtTheEdges) {
    PixelImage picture(3, 2, PixelImage::FromColour(0x00FF00));  // green is the top-left key
    picture.SetColour(1, 0, 0x0000FF);
    picture.SetColour(2, 1, 0xFF0000);
    const CExtBitmap bitmap = FromPicture(picture);

    PixelImage target(4, 3, PixelImage::FromColour(0x111111));
    // With false the key is taken from the bitmap's top-left pixel, not from the colour argument.
    // Drawn at (2, 1), the red pixel (1, 0) lands on (3, 1), and the greens around it leave the
    // target as it was.
    bitmap.DrawTransparent(target, 2, 1, 0, false);
    PixelImage expected(4, 3, PixelImage::FromColour(0x111111));
    expected.SetColour(3, 1, 0x0000FF);  // (2, 1) of the bitmap falls off the right edge
    EXPECT_EQ(target, expected);

    PixelImage keyed(3, 2, PixelImage::FromColour(0x111111));
    bitmap.DrawTransparent(keyed, 0, 0, 0x0000FF, true);  // now red is the key
    PixelImage keyedExpected(3, 2, PixelImage::FromColour(0x00FF00));
    keyedExpected.SetColour(1, 0, 0x111111);
    keyedExpected.SetColour(2, 1, 0xFF0000);
    EXPECT_EQ(keyed, keyedExpected);
}

}  // namespace
}  // namespace dw

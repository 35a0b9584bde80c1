// The frame read in place and the four-at-a-time comparison give what the
// plain pixel-by-pixel rule gives.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "fake_desktop.h"
#include "vision/ext_bitmap.h"

namespace dw {
namespace {

// MatchesAt as the rule states it, pixel by pixel through PixelAt.
bool MatchesByTheRule(const CExtBitmap& t, const CExtBitmap& frame, int x, int y, Colour key,
                      double tolerance) {
    // Stays false for an empty template or one made of key pixels only, and then the answer is no
    // match at whatever tolerance.
    bool compared = false;
    for (int i = 0; i < t.GetSize().height; ++i) {
        for (int j = 0; j < t.GetSize().width; ++j) {
            const Colour c = t.PixelAt(j, i);
            if (c == key) continue;
            // The test is a strict "greater than", so a distance equal to the tolerance passes.
            // Frame pixels over the edge come through PixelAt and follow its linear addressing.
            if (ColourDistance(frame.PixelAt(x + j, y + i), c) > tolerance) return false;
            compared = true;
        }
    }
    return compared;
}

TEST(CExtBitmapInPlace, AViewReadsLikeACopyEverywhere) {
    const PixelImage screen = test::CoordinatePicture(30, 20);
    const Rect part{4, 3, 17, 12};
    PixelImage copy(part.Width(), part.Height());
    for (int y = 0; y < copy.Height(); ++y)
        for (int x = 0; x < copy.Width(); ++x)
            copy.At(x, y) = screen.At(part.left + x, part.top + y);
    CExtBitmap owned;
    owned.Assign(copy);
    CExtBitmap view;
    // The view borrows the screen's memory, so the screen must outlive it. Its rows are 13 pixels
    // wide but lie 30 apart, which is why the step is passed separately.
    view.View(screen.Row(part.top) + part.left, part.Width(), part.Height(), screen.Width());
    for (int y = -3; y < part.Height() + 3; ++y) {
        // Running 15 pixels past both sides of a 13-pixel row covers the wrap into neighbouring
        // rows. A view that simply followed the pointer would return screen pixels from outside
        // the part.
        for (int x = -15; x < part.Width() + 15; ++x) {
            ASSERT_EQ(view.PixelAt(x, y), owned.PixelAt(x, y)) << x << "," << y;
        }
    }
    const CExtBitmap copied = owned;  // a copy owns its own pixels
    // Replacing the owner's picture must leave the copy alone: its (1, 1) still shows screen pixel
    // (5, 4).
    owned.Assign(PixelImage(2, 2));
    EXPECT_EQ(copied.PixelAt(1, 1), MakeColour(5, 4, 7));
}

TEST(CExtBitmapInPlace, MatchesAtAgreesWithThePixelRule) {
    // The fixed seed repeats the same rounds in each run, so a failing round number can be
    // reproduced.
    std::mt19937 random(5);
    constexpr Colour kInk = MakeColour(40, 30, 64);
    for (int round = 0; round < 400; ++round) {
        // Widths from 1 to 18 include rows shorter than four pixels, whole groups of four and
        // groups with a remainder.
        const int w = 1 + static_cast<int>(random() % 18);
        const int h = 1 + static_cast<int>(random() % 9);
        PixelImage pattern(w, h, PixelImage::FromColour(0xFFFFFF));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (random() % 2) pattern.SetColour(x, y, kInk + (random() % 40) * 0x010101u);
        PixelImage screen(40, 25, PixelImage::FromColour(MakeColour(204, 193, 220)));
        const int px = static_cast<int>(random() % 30);
        const int py = static_cast<int>(random() % 20);
        // Noise of up to 29 per channel is a distance of at most 29 * sqrt(3), about 50.2, so
        // tolerances from 0 to 59.5 fall on both sides of it. The 0 to 2 added in the top byte
        // must not count as a difference.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (screen.Contains(px + x, py + y) && pattern.ColourAt(x, y) != 0xFFFFFF)
                    screen.At(px + x, py + y) = pattern.At(x, y) + (random() % 30) * 0x010101u +
                                                (random() % 3) * 0x01000000u;
        CExtBitmap t;
        t.Assign(pattern);
        CExtBitmap frame;
        // The view starts at screen pixel (3, 2), so a pattern pasted at (px, py) lies at (px - 3,
        // py - 2) in the frame.
        frame.View(screen.Row(2) + 3, 35, 21, screen.Width());
        const double tolerance = static_cast<double>(random() % 60) + (round % 2 ? 0.5 : 0.0);
        // The first point is the true place and the second one column off; the others reach over
        // the left edge, the bottom-right corner and the top.
        for (const Point at : {Point{px - 3, py - 2}, Point{px - 2, py - 2}, Point{-1, 4},
                               Point{34 - w / 2, 20 - h / 2}, Point{30, -1}}) {
            // Black occurs nowhere in the pattern, so as the key it makes the white pixels count
            // too.
            for (const Colour key : {Colour{0xFFFFFF}, Colour{0x000000}}) {
                ASSERT_EQ(t.MatchesAt(frame, at.x, at.y, key, tolerance),
                          MatchesByTheRule(t, frame, at.x, at.y, key, tolerance))
                    << round << " at " << at << " tolerance " << tolerance;
            }
        }
    }
}

}  // namespace
}  // namespace dw

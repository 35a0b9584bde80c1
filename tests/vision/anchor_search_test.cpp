/*
 * Checks FindAnchors, one pass over a picture for a patch and two edge templates, against
 * FindTemplate run for each template alone. The random test gives FindAnchors a view into the full
 * image and FindTemplate a copy of the same area, then compares the finds. The remaining tests
 * cover templates that are empty or larger than the picture, and the limits of the tolerance. The
 * generator has a fixed seed, so a failing round can be run again.
 */
#include "vision/anchor_search.h"

#include <gtest/gtest.h>

#include <random>

#include "vision/game_screen.h"

namespace dw {
namespace {

// A picture of few colours, so that templates cut from it with a little
// noise match here and there and nearly match often.
PixelImage Speckled(std::mt19937& random, int width, int height) {
    static constexpr PixelImage::Pixel kColours[] = {0x102030, 0x203040, 0x804020, 0xF0F0F0};
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The noise adds the same 0 to 8 to all three channels: 0x102030 becomes at most
            // 0x182838, and even 0xF0 stays below 0x100, so nothing carries into the next channel.
            // Pixels of one base colour differ by at most 8, so tolerances of 0 to 11 fall on both
            // sides of a match.
            image.At(x, y) = kColours[random() % 4] + (random() % 9) * 0x010101u;
            if (random() % 5 == 0) image.At(x, y) |= 0xAB000000u;  // a top byte to ignore
        }
    }
    return image;
}

// Copies the raw pixels, top byte included, into an image of its own, so a search in the copy
// cannot see what surrounds the area.
PixelImage Cut(const PixelImage& image, Rect r) {
    PixelImage cut(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) cut.At(x, y) = image.At(r.left + x, r.top + y);
    return cut;
}

// Turns the result flag and the output point into one optional, which compares directly with the
// fields of AnchorFinds.
std::optional<Point> Alone(const PixelImage& region, const PixelImage& pattern, int tolerance) {
    Point found;
    if (!FindTemplate(region, pattern, found, tolerance)) return std::nullopt;
    return found;
}

// The one pass gives, for each template the caller still needs, what the
// search of that template alone gives: on many pictures, in regions that
// are views of larger images, at several tolerances.
TEST(FindAnchors, EachFindIsTheFirstMatchOfThatTemplateAlone) {
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        const PixelImage image = Speckled(random, 40 + static_cast<int>(random() % 30),
                                          30 + static_cast<int>(random() % 20));
        // Trims 0 to 4 pixels off each side. The smallest picture is 40 x 30, so the area is at
        // least 32 x 22 and templates of at most 6 x 9 still fit.
        const Rect area{static_cast<int>(random() % 5), static_cast<int>(random() % 5),
                        image.Width() - static_cast<int>(random() % 5),
                        image.Height() - static_cast<int>(random() % 5)};
        const PixelImage region = Cut(image, area);
        // Cuts from the whole picture, not from the region, so a template may come from the
        // trimmed border and have no exact copy inside the region.
        const auto cutFrom = [&](int w, int h) {
            const int x = static_cast<int>(random() % static_cast<unsigned>(image.Width() - w));
            const int y = static_cast<int>(random() % static_cast<unsigned>(image.Height() - h));
            return Cut(image, {x, y, x + w, y + h});
        };
        const PixelImage a =
            cutFrom(1 + static_cast<int>(random() % 6), 1 + static_cast<int>(random() % 6));
        const PixelImage b =
            cutFrom(1 + static_cast<int>(random() % 5), 2 + static_cast<int>(random() % 8));
        const PixelImage c =
            cutFrom(2 + static_cast<int>(random() % 5), 1 + static_cast<int>(random() % 8));
        const int patchTolerance = static_cast<int>(random() % 12);
        const int edgeTolerance = static_cast<int>(random() % 12);
        const SearchTemplate pa(a), pb(b), pc(c);
        // Rounds 0, 3, 6 and so on pass no patch, which forces the pass to go on to the edges.
        const bool withPatch = round % 3 != 0;
        const AnchorFinds finds =
            FindAnchors(PixelView::Of(image).Sub(area), withPatch ? &pa : nullptr, patchTolerance,
                        pb, pc, edgeTolerance);
        const auto wantPatch = Alone(region, a, patchTolerance);
        const auto wantEdge = Alone(region, b, edgeTolerance);
        const auto wantOther = Alone(region, c, edgeTolerance);
        SCOPED_TRACE(round);
        if (withPatch) {
            ASSERT_EQ(finds.patch, wantPatch);
            if (wantPatch) continue;  // nothing else is needed
        } else {
            ASSERT_FALSE(finds.patch);
        }
        ASSERT_EQ(finds.edge, wantEdge);
        // The other edge counts just when the first edge is missing. With an edge found, the test
        // leaves its value open.
        if (!wantEdge) {
            EXPECT_EQ(finds.otherEdge, wantOther);
        }
    }
}

TEST(FindAnchors, TemplatesThatCannotMatchAreNeverFound) {
    const PixelImage image(20, 10, 0x405060);
    const SearchTemplate fits(PixelImage(3, 3, 0x405060));
    const SearchTemplate wide(PixelImage(21, 1, 0x405060));
    const SearchTemplate tall(PixelImage(1, 11, 0x405060));
    const SearchTemplate empty;
    const PixelView view = PixelView::Of(image);
    // The plain picture matches at its top left corner first, yet the point is (1, 1): a find
    // names the middle of the 3 x 3 match, not its corner.
    EXPECT_EQ(FindAnchors(view, &fits, 0, wide, tall, 255).patch, (Point{1, 1}));
    // At tolerance 255 any colour matches, so size alone can refuse these: 21 columns against 20,
    // 11 rows against 10, and no pixels at all.
    const AnchorFinds none = FindAnchors(view, &wide, 255, tall, empty, 255);
    EXPECT_FALSE(none.patch || none.edge || none.otherEdge);
    // A negative tolerance refuses even an exact copy.
    EXPECT_FALSE(FindAnchors(view, &fits, -1, empty, empty, 0).patch);
    EXPECT_EQ(FindAnchors(view, nullptr, 0, fits, fits, 0).edge, (Point{1, 1}));
}

// The tolerance bounds each channel, the bound included, for any value.
TEST(FindAnchors, ToleranceIsPerChannelWithTheBoundIncluded) {
    const PixelImage pattern(5, 1, MakeColour(100, 100, 100));
    for (const int tolerance : {0, 1, 25, 35, 154, 155, 255, 300}) {
        for (const int delta : {-156, -155, -36, -35, -25, -1, 0, 1, 25, 26, 35, 155}) {
            const PixelImage image(
                7, 2,
                PixelImage::FromColour(MakeColour(100, std::clamp(100 + delta, 0, 255), 100)));
            // The distance is taken after clamping. A delta of -155 gives channel 0 and distance
            // 100, which passes at 154 but not at 35, while +155 gives 255 and distance 155, one
            // too many for 154. Tolerance 300 is wider than a channel and has to accept every
            // delta.
            const int actual = std::abs(std::clamp(100 + delta, 0, 255) - 100);
            const SearchTemplate t(pattern);
            const bool found =
                FindAnchors(PixelView::Of(image), &t, tolerance, t, t, tolerance).patch.has_value();
            EXPECT_EQ(found, actual <= tolerance) << tolerance << " " << delta;
        }
    }
}

}  // namespace
}  // namespace dw

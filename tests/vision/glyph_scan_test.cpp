#include "vision/glyph_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace dw {
namespace {

constexpr Colour kInk = 0xFFFFFF;
constexpr Colour kPaper = 0x000000;

// One column per character, "#" holding ink in one of its three rows (a
// different row from column to column, so every row is looked at).
PixelImage Columns(const std::string& pattern) {
    PixelImage image(static_cast<int>(pattern.size()), 3, PixelImage::FromColour(kPaper));
    for (int x = 0; x < image.Width(); ++x) {
        if (pattern[static_cast<std::size_t>(x)] == '#') image.SetColour(x, x % 3, kInk);
    }
    return image;
}

struct ScanCase {
    std::string columns;
    int from;
    int start;  // FindGlyphStart
    int end;    // FindGlyphEnd
};

class GlyphColumns : public testing::TestWithParam<ScanCase> {};

TEST_P(GlyphColumns, FindStartAndEnd) {
    const PixelImage image = Columns(GetParam().columns);
    EXPECT_EQ(FindGlyphStart(image, GetParam().from, kInk), GetParam().start);
    EXPECT_EQ(FindGlyphEnd(image, GetParam().from, kInk), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlyphColumns,
                         testing::Values(ScanCase{"..##..", 0, 1, 0},
                                         // Ink in the start column is passed over.
                                         ScanCase{"##..#.", 0, 3, 2}, ScanCase{"..##.#", 2, 4, 4},
                                         ScanCase{".#.#", 2, 2, 2}, ScanCase{"#.#", 0, 1, 1},
                                         ScanCase{"####", 0, -1, -1}, ScanCase{"....", 0, -1, 0},
                                         ScanCase{"..#", 3, -1, -1}, ScanCase{".#..", -5, 0, 0}));

TEST(GlyphColumns, ComparesColoursExactly) {
    PixelImage image = Columns("..#..");
    image.SetColour(0, 0, 0xFFFFFE);
    EXPECT_EQ(FindGlyphStart(image, 0, kInk), 1);
    EXPECT_EQ(FindGlyphEnd(image, 0, kInk), 0);
}

TEST(FindColour, SearchesRowsFromTheChosenEndAndEachRowFromTheLeft) {
    PixelImage image(5, 4, PixelImage::FromColour(kPaper));
    image.SetColour(3, 1, kInk);
    image.SetColour(1, 1, kInk);
    image.SetColour(4, 2, kInk);
    image.SetColour(2, 3, kInk);

    EXPECT_EQ(FindColour(image, kInk, 0, 0, 5, 4, false, 0), (Point{1, 1}));
    EXPECT_EQ(FindColour(image, kInk, 0, 0, 5, 4, true, 0), (Point{2, 3}));
    // The right and bottom bounds are exclusive.
    EXPECT_EQ(FindColour(image, kInk, 0, 0, 5, 3, true, 0), (Point{4, 2}));
    EXPECT_EQ(FindColour(image, kInk, 2, 0, 4, 3, false, 0), (Point{3, 1}));
    // Bounds beyond the bitmap are cut down to it.
    EXPECT_EQ(FindColour(image, kInk, 4, 0, 99, 99, true, 0), (Point{4, 2}));
    EXPECT_EQ(FindColour(image, kInk, 0, 2, 2, 3, false, 0), kColourNotFound);
}

TEST(FindColour, AStartOutsideTheBitmapSearchesNothing) {
    const PixelImage image(3, 3, PixelImage::FromColour(kInk));
    EXPECT_EQ(FindColour(image, kInk, 3, 0, 9, 3, false, 0), (Point{0, 0}));
    EXPECT_EQ(FindColour(image, kInk, 0, 3, 3, 9, false, 0, Point{7, 8}), (Point{7, 8}));
}

TEST(FindColour, AcceptsEachChannelWithinTheToleranceBoundsIncluded) {
    PixelImage image(3, 1, PixelImage::FromColour(kPaper));
    image.SetColour(1, 0, MakeColour(110, 90, 100));
    image.SetColour(2, 0, MakeColour(100, 100, 111));
    const Colour target = MakeColour(100, 100, 100);
    EXPECT_EQ(FindColour(image, target, 0, 0, 3, 1, false, 10), (Point{1, 0}));
    EXPECT_EQ(FindColour(image, target, 0, 0, 3, 1, false, 9), kColourNotFound);
    EXPECT_EQ(FindColour(image, target, 2, 0, 3, 1, false, 10), kColourNotFound);
}

}  // namespace
}  // namespace dw

#include "vision/glyph_hash.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

// Expected values come from an independent reference: Python's zlib.crc32
// fed one byte at a time with the inverted running value, which is the
// per-byte inversion of this hash.
TEST(HashPixels, MatchesTheReferenceValues) {
    EXPECT_EQ(HashPixels(PixelImage()), 0xFFFFFFFFu);
    EXPECT_EQ(HashPixels(PixelImage(1, 1, 0)), 0x6C9A2460u);
    EXPECT_EQ(HashPixels(PixelImage(1, 1, PixelImage::FromColour(0x0096FF))), 0x6683E671u);

    PixelImage image(3, 2);
    image.At(0, 0) = 0xFFFFFF;
    image.At(2, 0) = 0x123456;
    image.At(1, 1) = 0xFFFFFF;
    EXPECT_EQ(HashPixels(image), 0x7FB13558u);
}

TEST(HashPixels, DependsOnPixelOrderAndIgnoresTheUnusedByte) {
    PixelImage image(3, 2);
    image.At(0, 0) = 0xFFFFFF;
    image.At(2, 0) = 0x123456;
    image.At(1, 1) = 0xFFFFFF;
    PixelImage swapped = image;
    std::swap(swapped.At(0, 0), swapped.At(1, 0));
    EXPECT_EQ(HashPixels(swapped), 0xE533611Du);

    PixelImage marked = image;
    marked.At(1, 0) |= 0xFF000000u;
    EXPECT_EQ(HashPixels(marked), HashPixels(image));
}

}  // namespace
}  // namespace dw

#include "platform/pixel_image.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dw {
namespace {

TEST(PixelImage, StoresBlueGreenRedInMemoryAndReadsBackGameColours) {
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
    const Rect r{10, 20, 13, 21};
    EXPECT_EQ(r.Width(), 3);
    EXPECT_TRUE(r.Contains({12, 20}));
    EXPECT_FALSE(r.Contains({13, 20}));
    EXPECT_TRUE((Rect{5, 5, 5, 9}.IsEmpty()));
}

}  // namespace
}  // namespace dw

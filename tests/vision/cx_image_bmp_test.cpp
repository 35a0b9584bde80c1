/*
 * Sends images through the encoder and CxImageBMP::Decode and back, then gives the decoder a
 * hand-made file and damaged copies of it. TopDown32BitFile is the shared base: one test decodes
 * it as it is, the other changes one byte or cuts it short and expects a certain error text and an
 * invalid image. Pictures are compared through ToPlatformBitmap, where y = 0 is the top row.
 */
#include "vision/cx_image_bmp.h"

#include <gtest/gtest.h>

#include <vector>

#include "image_fixtures.h"

namespace dw {
namespace {

using test::EncodeToBytes;
using test::PatternImage;

class BmpRoundTrip : public testing::TestWithParam<int> {};

TEST_P(BmpRoundTrip, DecodeGivesBackWhatEncodeWrote) {
    // These widths leave rows that need filling up: at 1 bit, 9 pixels spill into a second byte
    // and 33 into a fifth, and at 4 bits an odd width leaves half a byte over.
    for (const int width : {1, 5, 7, 9, 33}) {
        CxImage original = PatternImage(width, 3, GetParam());
        const std::vector<std::uint8_t> bytes = EncodeToBytes(original);
        ASSERT_FALSE(bytes.empty());
        CxImageBMP decoded;
        ASSERT_TRUE(decoded.Decode(bytes)) << decoded.LastError();
        EXPECT_EQ(decoded.GetBpp(), GetParam());
        EXPECT_EQ(decoded.PaletteEntries(), original.PaletteEntries());
        EXPECT_EQ(decoded.ToPlatformBitmap(), original.ToPlatformBitmap()) << "width " << width;
        // Encoding the decoded image again has to give the same bytes, so headers, palette and
        // padding are covered as well as the pixels.
        EXPECT_EQ(EncodeToBytes(decoded), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(CxImageBMP, BmpRoundTrip, testing::Values(1, 4, 8, 24));

// A hand-made 32-bit top-down file of 2 x 2 pixels.
std::vector<std::uint8_t> TopDown32BitFile() {
    // 54 bytes are the 14-byte file header and the 40-byte info header, and 16 are 2 x 2 pixels of
    // 4 bytes. Fields not set below stay zero, among them the compression.
    std::vector<std::uint8_t> file(54 + 16, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        // Lowest byte first, as BMP stores its numbers: 54 becomes 0x36, 0, 0, 0.
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, static_cast<std::uint32_t>(-2));  // top-down
    file[26] = 1;
    file[28] = 32;
    // Top row: red, green. Bottom row: blue, white. Bytes are blue, green, red, unused.
    const std::uint8_t pixels[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
    std::copy(std::begin(pixels), std::end(pixels), file.begin() + 54);
    return file;
}

TEST(CxImageBMP, DecodesTopDownThirtyTwoBitFilesAsTwentyFourBits) {
    CxImageBMP image;
    ASSERT_TRUE(image.Decode(TopDown32BitFile())) << image.LastError();
    EXPECT_EQ(image.GetBpp(), 24);
    const PixelImage picture = image.ToPlatformBitmap();
    EXPECT_EQ(picture.ColourAt(0, 0), MakeColour(255, 0, 0));
    EXPECT_EQ(picture.ColourAt(1, 0), MakeColour(0, 255, 0));
    EXPECT_EQ(picture.ColourAt(0, 1), MakeColour(0, 0, 255));
    EXPECT_EQ(picture.ColourAt(1, 1), MakeColour(255, 255, 255));
}

TEST(CxImageBMP, RefusesBrokenFiles) {
    struct Case {
        const char* what;
        std::size_t at;  // byte to change, or the new size when value < 0
        int value;
        const char* error;
    };
    // The whole file has 70 bytes. Cut to 40 it lacks part of its headers, and cut to 60 it keeps
    // 6 of its 16 pixel bytes. Setting byte 11 to 1 adds 256 to the pixel offset, giving 310, far
    // past the end.
    for (const Case c : {Case{"magic", 0, 'X', "BMP: not a BMP file"},
                         Case{"too short", 40, -1, "BMP: not a BMP file"},
                         Case{"cut pixels", 60, -1, "BMP: truncated file"},
                         Case{"pixel offset past the end", 11, 1, "BMP: truncated file"},
                         Case{"compressed", 30, 1, "BMP: unsupported format"},
                         Case{"16 bits", 28, 16, "BMP: unsupported format"},
                         Case{"zero width", 18, 0, "BMP: unsupported format"},
                         Case{"small header", 14, 12, "BMP: unsupported format"}}) {
        // Each case starts from a fresh file, so one change cannot hide behind an earlier one.
        std::vector<std::uint8_t> file = TopDown32BitFile();
        if (c.value < 0) {
            file.resize(c.at);
        } else {
            file[c.at] = static_cast<std::uint8_t>(c.value);
        }
        CxImageBMP image;
        EXPECT_FALSE(image.Decode(file)) << c.what;
        EXPECT_EQ(image.LastError(), c.error) << c.what;
        EXPECT_FALSE(image.IsValid()) << c.what;
    }
}

}  // namespace
}  // namespace dw

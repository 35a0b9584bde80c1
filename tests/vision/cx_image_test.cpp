/*
 * Pins the memory layout and the rules of CxImage: depths, padded rows stored bottom up, packed
 * indices, palette lookup, background reads, saved files and borrowed memory. Most tests create an
 * image, write pixels or indices, and look at the raw rows, at the top-down picture from
 * ToPlatformBitmap or at a file read back. A Colour number holds blue in its highest used byte and
 * red in its lowest, and RGBQuad also lists blue first. Error texts are compared exactly, so
 * changing a message breaks tests here.
 */
#include "vision/cx_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "vision/cx_file.h"
#include "vision/cx_image_bmp.h"

namespace dw {
namespace {

// A file that cannot be opened gives an empty vector, which the size check in the caller then
// reports.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller has to make sure that at + 3 is inside the vector. The top byte is made unsigned
// before the shift, since as an int a value of 0x80 or more would reach the sign bit.
std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// The process id keeps test processes that run side by side from writing to the same file.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("daubwise_" + std::to_string(::getpid()) + "_" + name);
}

// Up to 8 bits the palette has 2 to the power of bits entries, so 4 bits give 16. At 24 bits there
// is none.
struct BitsCase {
    int requested;
    int bits;
    std::uint32_t paletteEntries;
};

class CreateBits : public testing::TestWithParam<BitsCase> {};

TEST_P(CreateBits, RoundsUpToASupportedDepthWithItsPalette) {
    CxImage image;
    ASSERT_NE(image.Create(3, 2, GetParam().requested, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    EXPECT_EQ(image.GetBpp(), GetParam().bits);
    EXPECT_EQ(image.PaletteEntries(), GetParam().paletteEntries);
    EXPECT_EQ(image.HasPalette(), GetParam().paletteEntries != 0);
}

// The requests lie around each step: 1 stays 1, 2 goes to 4, 5 to 8 and 9 to 24. The ends are
// special: 0 gives 1 bit, and 32 comes down to 24.
INSTANTIATE_TEST_SUITE_P(CxImage, CreateBits,
                         testing::Values(BitsCase{0, 1, 2}, BitsCase{1, 1, 2}, BitsCase{2, 4, 16},
                                         BitsCase{4, 4, 16}, BitsCase{5, 8, 256},
                                         BitsCase{8, 8, 256}, BitsCase{9, 24, 0},
                                         BitsCase{24, 24, 0}, BitsCase{32, 24, 0}));

TEST(CxImage, RowsArePaddedToFourBytes) {
    struct Case {
        int width;
        int bits;
        std::uint32_t rowBytes;
    };
    // A row is its bits rounded up to whole 32-bit words. 5 pixels of 24 bits are 120 bits, and
    // (120 + 31) / 32 = 4 words make 16 bytes; 33 pixels of 1 bit need 2 words, 8 bytes. 4 pixels
    // of 24 bits fill 3 words exactly.
    for (const Case c : {Case{5, 24, 16}, Case{4, 24, 12}, Case{1, 1, 4}, Case{33, 1, 8},
                         Case{9, 4, 8}, Case{3, 8, 4}, Case{5, 8, 8}}) {
        CxImage image;
        ASSERT_NE(image.Create(c.width, 3, c.bits, CXIMAGE_FORMAT_UNKNOWN), nullptr);
        EXPECT_EQ(image.RowBytes(), c.rowBytes) << c.width << " x " << c.bits;
        EXPECT_EQ(image.Header().sizeImage, c.rowBytes * 3);
        EXPECT_EQ(image.RowPointer(1) - image.RowPointer(0), static_cast<long>(c.rowBytes));
    }
}

TEST(CxImage, CreateRefusesEmptyAndOversizedImages) {
    struct Case {
        int width;
        int height;
        int bits;
        const char* error;
    };
    const char* const empty = "CxImage::Create : width and height must be greater than zero";
    // 65536 x 65536 x 24 bits wraps to 0 in 32-bit arithmetic; the limit must still hold.
    for (const Case c : {Case{0, 5, 24, empty}, Case{5, 0, 24, empty}, Case{-3, 5, 8, empty},
                         Case{65536, 65536, 24, "CXIMAGE_MAX_MEMORY exceeded"},
                         Case{70000, 70000, 1, "CXIMAGE_MAX_MEMORY exceeded"},
                         Case{1 << 30, 1, 24, "CXIMAGE_MAX_MEMORY exceeded"}}) {
        // The width of 1 << 30 at 24 bits is 6 x 2^32 bits, which also wraps to 0 in 32 bits. The
        // 70000 case does not wrap: 70000 rows of 8752 bytes are about 613 million bytes and
        // simply exceed the limit.
        CxImage image;
        EXPECT_EQ(image.Create(c.width, c.height, c.bits, CXIMAGE_FORMAT_UNKNOWN), nullptr);
        EXPECT_EQ(image.LastError(), c.error) << c.width << " x " << c.height;
        EXPECT_FALSE(image.IsValid());
        EXPECT_EQ(image.Width(), 0);
    }
}

TEST(CxImage, HeaderHoldsTheDefaultResolutionInPixelsPerMetre) {
    CxImage image;
    ASSERT_NE(image.Create(2, 2, 24, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    // 96 dots per inch are 96 / 0.0254 = 3779.5 per metre, stored rounded as 3780. GetXDPI has to
    // come back to 96 from that.
    EXPECT_EQ(image.Header().xPelsPerMeter, 3780);
    EXPECT_EQ(image.Header().yPelsPerMeter, 3780);
    EXPECT_EQ(image.GetXDPI(), 96);
}

TEST(CxImage, RowZeroIsTheBottomRow) {
    CxImage image;
    ASSERT_NE(image.Create(2, 3, 24, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    image.WritePixel(0, 0, 0x112233);  // bottom-left
    const std::uint8_t* bottom = image.RowPointer(0);
    EXPECT_EQ(bottom[0], 0x11);  // blue
    EXPECT_EQ(bottom[1], 0x22);  // green
    EXPECT_EQ(bottom[2], 0x33);  // red
    // The picture counts from the top, so row 0 of 3 becomes y = 3 - 1 - 0 = 2.
    EXPECT_EQ(image.ToPlatformBitmap().ColourAt(0, 2), 0x112233u);
    // A row outside the image, or any row of an image never created, gives null and not a pointer
    // past the memory.
    EXPECT_EQ(image.RowPointer(3), nullptr);
    EXPECT_EQ(image.RowPointer(-1), nullptr);
    EXPECT_EQ(CxImage().RowPointer(0), nullptr);
}

TEST(CxImage, PlatformBitmapRoundTripKeepsEveryPixelAndFlipsRows) {
    PixelImage picture(3, 2);  // odd width: rows carry padding
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) picture.SetColour(x, y, MakeColour(10 * x + 1, 20 * y + 2, 99));
    }
    CxImage image;
    ASSERT_TRUE(image.FromPlatformBitmap(picture));
    EXPECT_EQ(image.GetBpp(), 24);
    // The bottom row is the picture's y = 1, so red is 10 * 0 + 1 = 1, green is 20 * 1 + 2 = 22
    // and blue is 99.
    const RGBQuad bottomLeft = image.ReadPixel(0, 0);
    EXPECT_EQ(bottomLeft, (RGBQuad{99, 22, 1, 0}));  // the picture's (0, 1)
    EXPECT_EQ(image.ToPlatformBitmap(), picture);

    // A failed import does not keep the earlier picture: the image is invalid afterwards.
    EXPECT_FALSE(image.FromPlatformBitmap(PixelImage()));
    EXPECT_FALSE(image.IsValid());
    EXPECT_TRUE(image.ToPlatformBitmap().IsEmpty());
}

TEST(CxImage, PackedIndicesStartAtTheMostSignificantBits) {
    CxImage oneBit;
    ASSERT_NE(oneBit.Create(10, 1, 1, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    oneBit.SetPixelIndex(0, 0, 1);
    // Pixel x sits in byte x / 8 under the mask 0x80 >> (x % 8), so pixel 9 is 0x40 in the second
    // byte.
    oneBit.SetPixelIndex(9, 0, 1);
    EXPECT_EQ(oneBit.RowPointer(0)[0], 0x80);
    EXPECT_EQ(oneBit.RowPointer(0)[1], 0x40);
    EXPECT_EQ(oneBit.GetPixelIndex(9, 0), 1);
    EXPECT_EQ(oneBit.GetPixelIndex(8, 0), 0);

    // An even x takes the high half of its byte and an odd x the low half: 0xA and 0x3 make 0xA3,
    // and the lone third pixel makes 0xF0.
    CxImage fourBit;
    ASSERT_NE(fourBit.Create(3, 1, 4, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    fourBit.SetPixelIndex(0, 0, 0xA);
    fourBit.SetPixelIndex(1, 0, 0x5);
    fourBit.SetPixelIndex(2, 0, 0xF);
    fourBit.SetPixelIndex(1, 0, 0x3);  // rewriting one nibble keeps its neighbour
    EXPECT_EQ(fourBit.RowPointer(0)[0], 0xA3);
    EXPECT_EQ(fourBit.RowPointer(0)[1], 0xF0);
    EXPECT_EQ(fourBit.GetPixelIndex(2, 0), 0xF);
}

// An 8-bit image whose palette holds the same colour more than once, so that the tests can tell
// which of several equal entries is taken.
class PaletteImage : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(image.Create(4, 2, 8, CXIMAGE_FORMAT_UNKNOWN), nullptr);
        image.SetPaletteColor(0, {0, 0, 0, 0});
        image.SetPaletteColor(1, {0, 0, 200, 0});  // red
        image.SetPaletteColor(2, {200, 0, 0, 0});  // blue
        image.SetPaletteColor(3, {200, 0, 0, 0});  // blue again
        image.SetPaletteColor(4, {255, 255, 255, 0});
        // Entries 5..255 stay black, like entry 0.
    }
    CxImage image;
};

TEST_F(PaletteImage, WritePixelStoresTheFirstNearestEntry) {
    struct Case {
        Colour colour;
        std::uint8_t index;
    };
    // On a tie the lowest index wins: blue 200 fits entries 2 and 3 and stores 2, and (3, 3, 3) is
    // as near to entry 0 as to the black entries from 5 on and stores 0.
    for (const Case c : {Case{MakeColour(190, 5, 0), 1}, Case{MakeColour(0, 0, 200), 2},
                         Case{MakeColour(0, 0, 180), 2}, Case{MakeColour(250, 250, 240), 4},
                         Case{MakeColour(3, 3, 3), 0}}) {
        image.WritePixel(1, 1, c.colour);
        EXPECT_EQ(image.GetPixelIndex(1, 1), c.index) << std::hex << c.colour;
    }
    // The last write was (3, 3, 3), but the pixel keeps an index, so it reads back as the exact
    // black of entry 0.
    EXPECT_EQ(image.ReadPixel(1, 1), (RGBQuad{0, 0, 0, 0}));
}

TEST_F(PaletteImage, ChangingThePaletteForgetsTheCachedNearestColour) {
    image.WritePixel(0, 0, MakeColour(0, 0, 200));
    ASSERT_EQ(image.GetPixelIndex(0, 0), 2);
    image.SetPaletteColor(2, {0, 200, 0, 0});  // entry 2 turns green
    // The same colour as before is written on purpose: a remembered answer would still give 2,
    // while a new search finds the equal blue in entry 3.
    image.WritePixel(0, 0, MakeColour(0, 0, 200));
    EXPECT_EQ(image.GetPixelIndex(0, 0), 3);
}

TEST_F(PaletteImage, ReadsOutsideGiveTheBackground) {
    image.SetPixelIndex(0, 0, 1);
    // Until a background is set, a read outside the 4 x 2 image gives pixel (0, 0).
    // SetBackgroundIndex then replaces that for colours and for indices.
    EXPECT_EQ(image.ReadPixel(-1, 0), (RGBQuad{0, 0, 200, 0}));  // pixel (0, 0)
    EXPECT_EQ(image.ReadPixel(4, 1), (RGBQuad{0, 0, 200, 0}));
    image.SetBackgroundIndex(4);
    EXPECT_EQ(image.ReadPixel(0, 2), (RGBQuad{255, 255, 255, 0}));
    EXPECT_EQ(image.GetPixelIndex(0, 2), 4);

    CxImage rgb;
    ASSERT_NE(rgb.Create(2, 2, 24, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    rgb.WritePixel(0, 0, 0x010203);
    EXPECT_EQ(rgb.ReadPixel(2, 0), (RGBQuad{1, 2, 3, 0}));
    // With 24 bits there is no palette to take the index from, so the outside value comes from the
    // background colour.
    rgb.SetBackgroundIndex(0);
    rgb.SetBackgroundColour({9, 8, 7, 0});
    EXPECT_EQ(rgb.ReadPixel(2, 0), (RGBQuad{9, 8, 7, 0}));
    rgb.WritePixel(-1, 0, 0xFFFFFF);  // ignored
    EXPECT_EQ(rgb.ReadPixel(0, 0), (RGBQuad{1, 2, 3, 0}));
}

TEST(CxImage, EncodeFailuresLeaveTheirTexts) {
    CxImage image;
    // Holds no file, so the texts also show the order of the checks: a missing image is reported
    // first, and an unknown format before any write is tried.
    CxIOFile nowhere;
    EXPECT_FALSE(image.Encode(&nowhere, CXIMAGE_FORMAT_BMP));
    EXPECT_EQ(image.LastError(), "null image!!!");
    ASSERT_NE(image.Create(2, 2, 24, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    EXPECT_FALSE(image.Encode(nullptr, CXIMAGE_FORMAT_BMP));
    EXPECT_EQ(image.LastError(), "null file handler");
    EXPECT_FALSE(image.Encode(&nowhere, CXIMAGE_FORMAT_UNKNOWN));
    EXPECT_EQ(image.LastError(), "Encode: Unknown format");
}

TEST(CxImage, SaveToFileWritesTheFileHeaderAndTheBlock) {
    struct Case {
        int width;
        int bits;
        std::uint32_t offset;
        std::uint32_t rowBytes;
    };
    // The pixels start after 54 header bytes and 4 bytes per palette entry: 256 entries add 1024,
    // 16 add 64 and 2 add 8. The 5 x 3 image at 24 bits thus takes 54 + 3 x 16 = 102 bytes.
    for (const Case c : {Case{5, 24, 54, 16}, Case{3, 8, 54 + 1024, 4}, Case{7, 4, 54 + 64, 4},
                         Case{9, 1, 54 + 8, 4}}) {
        CxImage image;
        ASSERT_NE(image.Create(c.width, 3, c.bits, CXIMAGE_FORMAT_UNKNOWN), nullptr);
        const auto path = TempPath("layout.bmp");
        ASSERT_TRUE(image.SaveToFile(path, CXIMAGE_FORMAT_BMP));
        const std::vector<std::uint8_t> bytes = ReadFile(path);
        // Removed before the checks on the bytes, so a failing one leaves no file behind.
        std::filesystem::remove(path);

        ASSERT_EQ(bytes.size(), c.offset + c.rowBytes * 3) << c.bits;
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(Le32(bytes, 2), bytes.size());
        EXPECT_EQ(Le32(bytes, 6), 0u);
        EXPECT_EQ(Le32(bytes, 10), c.offset);
        EXPECT_EQ(Le32(bytes, 14), 40u);
        EXPECT_EQ(Le32(bytes, 18), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(Le32(bytes, 22), 3u);
    }
}

TEST(CxImage, SaveToFileReportsFilesThatCannotBeWritten) {
    CxImage image;
    ASSERT_NE(image.Create(64, 64, 24, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    EXPECT_FALSE(image.SaveToFile(TempPath("no_such_folder") / "x.bmp", CXIMAGE_FORMAT_BMP));
    // On Linux this device can be opened but refuses writes as if the disk were full, which
    // reaches the write error and not the open error above. Systems without it skip this part.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(image.SaveToFile("/dev/full", CXIMAGE_FORMAT_BMP));
        EXPECT_EQ(image.LastError(), "Encode: write failed");
    }
}

// A view of another image, the way the encoder sees it.
class Borrower : public CxImage {
public:
    using CxImage::Borrow;
};

TEST(CxImage, ABorrowerNeverFreesOrChangesTheLendersMemory) {
    CxImage lender;
    // The lender is declared before the view and so is destroyed after it, as the view reads from
    // the lender's memory.
    ASSERT_NE(lender.Create(2, 2, 24, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    lender.WritePixel(1, 1, 0x445566);
    Borrower view;
    view.Borrow(lender);
    EXPECT_EQ(view.ReadPixel(1, 1), (RGBQuad{0x44, 0x55, 0x66, 0}));
    // The memory is not the view's own, so it can neither drop it nor create a new image in its
    // place.
    EXPECT_FALSE(view.DropImage());
    EXPECT_EQ(view.Create(4, 4, 24, CXIMAGE_FORMAT_UNKNOWN), nullptr);
    view.WritePixel(1, 1, 0);
    // Reading pixels works, but a row pointer is withheld, since the lender's pixels could be
    // changed through it.
    EXPECT_EQ(view.RowPointer(0), nullptr);
    EXPECT_EQ(lender.ReadPixel(1, 1), (RGBQuad{0x44, 0x55, 0x66, 0}));
}

}  // namespace
}  // namespace dw

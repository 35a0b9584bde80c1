// Checks the BMP files of the image buffer with an independent codec, Qt's
// QImage: what SaveToFile writes must open in ordinary image viewers, and
// what other programs write must decode.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <unistd.h>
#include <filesystem>
#include <ostream>
#include <string>

#include "image_fixtures.h"
#include "vision/cx_image_bmp.h"

namespace dw {
namespace {

// Each case gives a bit depth and a width, because BMP rows are padded to whole groups of four
// bytes and the padding depends on both.
struct Case {
    int bits;
    int width;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.bits << " bits, " << c.width << " wide";
}

class WrittenBmp : public testing::TestWithParam<Case> {};

// ReadPixel supplies the expected colours, so a palette or padding mistake in the written file
// shows up as a pixel that differs in Qt's reading.
TEST_P(WrittenBmp, OpensInQtWithTheSameSizeAndPixels) {
    const auto [bits, width] = GetParam();
    const int height = 4;
    CxImage image = test::PatternImage(width, height, bits);
    // The process id, depth and width in the name keep test processes and cases that run at the
    // same time from overwriting each other's file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("daubwise_qimage_" + std::to_string(::getpid()) + "_" + std::to_string(bits) + "_" +
         std::to_string(width) + ".bmp");
    ASSERT_TRUE(image.SaveToFile(path, CXIMAGE_FORMAT_BMP)) << image.LastError();

    QImage read;
    const bool loaded = read.load(QString::fromStdString(path.string()), "BMP");
    // The file goes before the result is checked, since a failed ASSERT returns at once and would
    // leave it behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(read.width(), width);
    ASSERT_EQ(read.height(), height);
    // QImage reports 0 colours when it has no colour table, so the 24-bit cases expect no palette
    // entries.
    EXPECT_EQ(static_cast<std::uint32_t>(read.colorCount()), image.PaletteEntries());

    // The image buffer counts rows from the bottom, Qt from the top.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With height 4, Qt's row 0 is compared with row 3 of the image buffer.
            const RGBQuad ours = image.ReadPixel(x, height - 1 - y);
            const QRgb theirs = read.pixel(x, y);
            ASSERT_EQ(qRed(theirs), ours.red) << x << "," << y;
            ASSERT_EQ(qGreen(theirs), ours.green) << x << "," << y;
            ASSERT_EQ(qBlue(theirs), ours.blue) << x << "," << y;
        }
    }
}

// At 24 bits, width 5 needs 15 bytes and 1 of padding, width 7 needs 21 and 3, and width 32 fills
// 96 exactly. At 1 bit, width 33 spills one pixel into a fifth byte, padded to 8.
INSTANTIATE_TEST_SUITE_P(CxImage, WrittenBmp,
                         testing::Values(Case{1, 1}, Case{1, 9}, Case{1, 33}, Case{4, 1},
                                         Case{4, 7}, Case{4, 9}, Case{8, 3}, Case{8, 5},
                                         Case{24, 1}, Case{24, 5}, Case{24, 7}, Case{24, 32}));

TEST(CxImageBMP, DecodesBmpFilesWrittenByQt) {
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Indexed8}) {
        QImage source(7, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y) {
            // No two pixels share a colour, so swapped rows, columns or channels can't pass
            // unnoticed.
            for (int x = 0; x < 7; ++x) source.setPixel(x, y, qRgb(x * 30, y * 80, 200 - x));
        }
        const QImage converted = source.convertToFormat(format);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(converted.save(&buffer, "BMP"));

        CxImageBMP decoded;
        ASSERT_TRUE(decoded.Decode({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size())}))
            << decoded.LastError() << " (format " << format << ")";
        const PixelImage picture = decoded.ToPlatformBitmap();
        ASSERT_EQ(picture.GetSize(), (Size{7, 3}));
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 7; ++x) {
                // The expected colour comes from the converted image, not the source, so a change
                // made by Qt's own conversion isn't blamed on the decoder.
                const QRgb expected = converted.pixel(x, y);
                EXPECT_EQ(picture.ColourAt(x, y),
                          MakeColour(qRed(expected), qGreen(expected), qBlue(expected)))
                    << x << "," << y << " (format " << format << ")";
            }
        }
    }
}

}  // namespace
}  // namespace dw

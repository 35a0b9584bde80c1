/*
 * Turns screenshot files into PixelImage and back. ReadScreenshot loads the whole file under a
 * size limit, then lets the first bytes choose between DecodePng and the BMP decoder;
 * WriteScreenshot goes through EncodePng. The two PNG helpers have a second pair of bodies for
 * builds without DAUBWISE_CLI_PNG, which just report an error, so the public functions are the
 * same in both. Failure is an empty picture or false, with the reason in `error`.
 */
#include "tools/daubwise-cli/screenshot_file.h"

#ifdef DAUBWISE_CLI_PNG
#include <png.h>
#endif

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/regular_file.h"
#include "vision/cx_image_bmp.h"

namespace dw::cli {
namespace {

// The first half of PNG's eight-byte signature, enough to tell it from a BMP, which starts with
// "BM". A file damaged after these bytes still goes to DecodePng and gets a PNG error.
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};
// Larger than an uncompressed shot of two 8K screens side by side.
constexpr std::uintmax_t kLargestShotBytes = std::uintmax_t{512} << 20;

#ifdef DAUBWISE_CLI_PNG
// libpng's simplified reader, which does every conversion (palettes, grey,
// 16 bits, alpha composed over black) down to 8-bit red, green, blue.
PixelImage DecodePng(const std::vector<std::uint8_t>& bytes, std::string& error) {
    png_image image{};
    // The simplified interface needs a zeroed struct with its version set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return {};
    }
    // Must come before PNG_IMAGE_SIZE, which works from the format: 100 by 50 pixels in RGB take
    // 15,000 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return {};
    }
    PixelImage picture(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // Rows are packed without padding (stride 0 above), three bytes a pixel: in a picture
            // 100 wide, x 2, y 1 starts at byte 306.
            const std::uint8_t* p =
                rgb.data() +
                (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 3;
            picture.SetColour(x, y, MakeColour(p[0], p[1], p[2]));
        }
    return picture;
}

bool EncodePng(const PixelImage& picture, const std::filesystem::path& file, std::string& error) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(picture.Width()) *
                static_cast<std::size_t>(picture.Height()) * 3);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const PixelImage::Pixel p = picture.At(x, y);
            // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7; the casts drop
            // everything higher. 0xFF8040 becomes FF, 80, 40.
            rgb.push_back(static_cast<std::uint8_t>(p >> 16));
            rgb.push_back(static_cast<std::uint8_t>(p >> 8));
            rgb.push_back(static_cast<std::uint8_t>(p));
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    image.format = PNG_FORMAT_RGB;
    // Stride 0 again means packed rows, as the loop above pushed them.
    if (!png_image_write_to_file(&image, file.string().c_str(), 0, rgb.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    return true;
}
#else
// The Windows build is made without libpng (MinGW has none here).
PixelImage DecodePng(const std::vector<std::uint8_t>&, std::string& error) {
    error = "a PNG file, which this build cannot read; save the shot as BMP";
    return {};
}

bool EncodePng(const PixelImage&, const std::filesystem::path&, std::string& error) {
    error = "this build cannot write PNG files";
    return false;
}
#endif

}  // namespace

PixelImage ReadScreenshot(const std::filesystem::path& file, std::string& error) {
    // A folder or a device given as a shot is refused, not read.
    RegularFileContents read = ReadRegularFile(file, kLargestShotBytes);
    if (!read.problem.empty()) {
        error = read.problem;
        return {};
    }
    const std::vector<std::uint8_t> bytes = std::move(read.bytes);
    // The size test comes first, so that a file shorter than four bytes is not read past its end.
    if (bytes.size() >= sizeof kPngSignature &&
        std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
        return DecodePng(bytes, error);
    CxImageBMP bmp;
    // Whatever is not a PNG is tried as a BMP, so the message for a stray text file names both
    // formats.
    if (!bmp.Decode(bytes)) {
        error = "neither a PNG nor a BMP file Daubwise can read (" + bmp.LastError() + ")";
        return {};
    }
    return bmp.ToPlatformBitmap();
}

bool WriteScreenshot(const PixelImage& picture, const std::filesystem::path& file,
                     std::string& error) {
    // Refused before EncodePng, so the reason is the same with and without libpng.
    if (picture.IsEmpty()) {
        error = "the picture is empty";
        return false;
    }
    return EncodePng(picture, file, error);
}

}  // namespace dw::cli

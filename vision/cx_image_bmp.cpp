/*
 * Turns an image into the bytes of a BMP file and back. Encoding puts a fresh file header and
 * information header in front of the palette and rows, which already lie in memory as the file
 * wants them. Decoding checks the header fields and sizes before it creates the image, then fills
 * in the palette and copies the rows, turning them over or narrowing them where the file's layout
 * differs.
 */
#include "vision/cx_image_bmp.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "vision/byte_order.h"
#include "vision/cx_file.h"

namespace dw {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint16_t kBmpMagic = 0x4D42;  // "BM"

}  // namespace

bool CxImageBMP::Encode(CxFile* file) {
    if (file == nullptr) {
        SetLastError("null file handler");
        return false;
    }
    if (!IsValid()) {
        SetLastError("null image!!!");
        return false;
    }

    // Where the pixel rows begin: 14 + 40 = 54 for a 24-bit image, 54 + 256 * 4 = 1078 for an
    // 8-bit one.
    const std::uint32_t offBits = kFileHeaderSize + BitmapInfoHeader::kSize + PaletteBytes();
    std::array<std::uint8_t, kFileHeaderSize + BitmapInfoHeader::kSize> headers{};
    StoreLE16(headers.data(), kBmpMagic);
    StoreLE32(headers.data() + 2, offBits + Header().sizeImage);
    StoreLE32(headers.data() + 10, offBits);
    WriteBitmapInfoHeader(Header(), headers.data() + kFileHeaderSize);

    // The palette and the rows are neighbours in the block, so one write covers both.
    const std::size_t rest = PaletteBytes() + static_cast<std::size_t>(Header().sizeImage);
    if (file->Write(headers.data(), 1, headers.size()) != headers.size() ||
        file->Write(Palette(), 1, rest) != rest) {
        SetLastError(kWriteFailed);
        return false;
    }
    return true;
}

bool CxImageBMP::Decode(std::span<const std::uint8_t> file) {
    if (!DropImage()) return false;
    if (file.size() < kFileHeaderSize + BitmapInfoHeader::kSize ||
        LoadLE16(file.data()) != kBmpMagic) {
        SetLastError("BMP: not a BMP file");
        return false;
    }
    const std::uint8_t* info = file.data() + kFileHeaderSize;
    const std::uint32_t offBits = LoadLE32(file.data() + 10);
    const std::uint32_t infoSize = LoadLE32(info);
    const auto width = static_cast<std::int32_t>(LoadLE32(info + 4));
    const auto height = static_cast<std::int32_t>(LoadLE32(info + 8));
    const std::uint16_t bits = LoadLE16(info + 14);
    const std::uint32_t compression = LoadLE32(info + 16);
    const std::uint32_t colours = LoadLE32(info + 32);
    const bool knownBits = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
    // INT32_MIN is refused because std::abs has no positive int to return for it.
    if (infoSize < BitmapInfoHeader::kSize || width <= 0 || height == 0 || height == INT32_MIN ||
        LoadLE16(info + 12) != 1 || !knownBits || compression != 0) {
        SetLastError("BMP: unsupported format");
        return false;
    }

    const int rows = std::abs(height);
    const bool topDown = height < 0;
    const std::uint32_t paletteEntries = bits <= 8 ? (1u << bits) : 0;
    const std::uint64_t sourceRowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t paletteOffset = std::uint64_t{kFileHeaderSize} + infoSize;
    // A colour count of 0 stands for a full palette, and a larger one is cut to it. With 16
    // colours in an 8-bit file, entries 16 to 255 keep the zeros from Create.
    const std::uint64_t paletteInFile =
        bits <= 8 ? (colours == 0 || colours > paletteEntries ? paletteEntries : colours) : 0;
    if (paletteOffset + paletteInFile * 4 > file.size() ||
        offBits + sourceRowBytes * static_cast<std::uint64_t>(rows) > file.size()) {
        SetLastError("BMP: truncated file");
        return false;
    }
    if (Create(width, rows, bits, CXIMAGE_FORMAT_BMP) == nullptr) return false;
    SetResolution(static_cast<std::int32_t>(LoadLE32(info + 24)),
                  static_cast<std::int32_t>(LoadLE32(info + 28)));

    for (std::uint32_t i = 0; i < paletteInFile; ++i) {
        const std::uint8_t* entry = file.data() + paletteOffset + i * 4;
        SetPaletteColor(static_cast<std::uint8_t>(i), {entry[0], entry[1], entry[2], 0});
    }
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* source =
            file.data() + offBits + sourceRowBytes * static_cast<std::uint64_t>(y);
        // A top-down file starts with the top row, which is row rows - 1 here.
        std::uint8_t* target = RowPointer(topDown ? rows - 1 - y : y);
        if (bits != 32) {
            // At these depths Create pads rows to the same length as the file, so a row is copied
            // whole.
            std::memcpy(target, source, RowBytes());
            continue;
        }
        for (int x = 0; x < width; ++x, source += 4, target += 3) {
            // Drops the fourth byte of each 32-bit pixel.
            std::memcpy(target, source, 3);
        }
    }
    return true;
}

}  // namespace dw

// The device-independent image: one block of memory laid out exactly like a
// BMP file after its 14-byte file header (information header, palette, pixel
// rows bottom-up, each row padded to four bytes). The recognition code reads
// regions of the screen through it and writes unknown glyphs as BMP files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace dw {

class CxFile;

// Image format codes.
inline constexpr std::uint32_t CXIMAGE_FORMAT_UNKNOWN = 0;
inline constexpr std::uint32_t CXIMAGE_FORMAT_BMP = 1;

// The largest image block (header, palette and pixel rows) Create accepts.
// Nothing the program reads comes near it; it keeps a corrupt size from
// turning into an enormous allocation.
inline constexpr std::uint64_t CXIMAGE_MAX_MEMORY = std::uint64_t{256} << 20;

// One palette entry or pixel colour in memory order.
struct RGBQuad {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;

    friend bool operator==(const RGBQuad&, const RGBQuad&) = default;
};

// The BMP format's 40-byte information header.
struct BitmapInfoHeader {
    static constexpr std::uint32_t kSize = 40;

    std::uint32_t size = kSize;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: rows stored bottom-up
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

class CxImage {
public:
    explicit CxImage(std::uint32_t type = CXIMAGE_FORMAT_UNKNOWN);
    // Copies only: a moved-from image would keep its header without its memory.
    CxImage(const CxImage&) = default;
    CxImage& operator=(const CxImage&) = default;

    // Makes a new image of the given size. The bits per pixel are rounded up
    // to 1, 4, 8 or 24; images of 1, 4 and 8 bits get a zeroed palette of 2,
    // 16 or 256 entries. Returns the image block, or null on failure (see
    // LastError).
    std::uint8_t* Create(int width, int height, int bitsPerPixel, std::uint32_t type);
    // Frees the image; false (and nothing freed) for an image that only
    // borrows another's memory.
    bool DropImage();

    // Converts an owned 32-bit picture into a 24-bit image, and back. An
    // empty picture gives false; an empty image gives an empty picture.
    bool FromPlatformBitmap(const PixelImage& bitmap);
    PixelImage ToPlatformBitmap() const;

    bool IsValid() const { return Block() != nullptr; }
    int Width() const { return header_.width; }
    int Height() const { return header_.height; }
    int GetBpp() const { return header_.bitCount; }
    std::uint32_t GetType() const { return type_; }
    // Bytes per pixel row, padding included.
    std::uint32_t RowBytes() const { return effectiveWidth_; }
    bool HasPalette() const { return header_.clrUsed != 0; }
    std::uint32_t PaletteEntries() const { return header_.clrUsed; }
    const BitmapInfoHeader& Header() const { return header_; }

    // Row 0 is the bottom row; null for a row outside the image.
    std::uint8_t* RowPointer(int row);
    const std::uint8_t* RowPointer(int row) const;

    // Pixel access with (0, 0) at the bottom-left. ReadPixel outside the
    // image gives the background (see SetBackgroundIndex); WritePixel there
    // does nothing. On an image with a palette WritePixel stores the nearest
    // palette entry.
    RGBQuad ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, Colour colour);
    std::uint8_t GetPixelIndex(int x, int y) const;
    void SetPixelIndex(int x, int y, std::uint8_t index);

    RGBQuad GetPaletteColor(std::uint8_t index) const;
    void SetPaletteColor(std::uint8_t index, RGBQuad colour);

    // What ReadPixel gives outside the image: with index -1 (the default)
    // the pixel (0, 0); otherwise that palette entry, or on a 24-bit image
    // the background colour.
    void SetBackgroundIndex(int index) { backgroundIndex_ = index; }
    void SetBackgroundColour(RGBQuad colour) { backgroundColour_ = colour; }

    int GetXDPI() const { return xDpi_; }
    int GetYDPI() const { return yDpi_; }
    void SetXDPI(int dpi);
    void SetYDPI(int dpi);

    // Writes the image in the given format (CXIMAGE_FORMAT_BMP) to a new
    // file or through a CxFile; false on failure (see LastError).
    bool SaveToFile(const std::filesystem::path& name, std::uint32_t type);
    bool Encode(CxFile* file, std::uint32_t type);

    const std::string& LastError() const { return lastError_; }

protected:
    // The failure text of a file write that wrote short.
    static constexpr const char* kWriteFailed = "Encode: write failed";

    // Turns this (empty) image into a read-only view of another image's
    // memory, for an encoder that works on a copy of the header.
    void Borrow(const CxImage& lender);
    bool IsBorrower() const { return lender_ != nullptr; }

    // The whole block: header, palette, pixel rows; null when empty.
    const std::uint8_t* Block() const;
    const std::uint8_t* Palette() const;
    const std::uint8_t* Pixels() const;
    std::uint8_t* MutablePixels();
    std::uint32_t PaletteBytes() const { return header_.clrUsed * 4; }

    void SetLastError(std::string text) { lastError_ = std::move(text); }
    // The header's resolution fields, set from a file being read.
    void SetResolution(std::int32_t xPelsPerMeter, std::int32_t yPelsPerMeter);

private:
    bool IsInside(int x, int y) const;
    std::uint8_t NearestIndex(RGBQuad colour);

    std::vector<std::uint8_t> memory_;
    BitmapInfoHeader header_;
    std::uint32_t effectiveWidth_ = 0;
    const CxImage* lender_ = nullptr;
    std::uint32_t type_ = CXIMAGE_FORMAT_UNKNOWN;
    std::string lastError_;
    int backgroundIndex_ = -1;
    RGBQuad backgroundColour_;
    int xDpi_ = 96;
    int yDpi_ = 96;
    // The last colour looked up in the palette and its index.
    RGBQuad lastColour_;
    std::uint8_t lastIndex_ = 0;
    bool lastColourValid_ = false;
};

// Writes the information header in its little-endian file form (40 bytes).
void WriteBitmapInfoHeader(const BitmapInfoHeader& header, std::uint8_t* out);

}  // namespace dw

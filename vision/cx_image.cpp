/*
 * Keeps a picture as one block of bytes plus a decoded copy of its header, and gives access to it
 * by pixel, palette entry and row. Create sizes the block and sets the fields from which the
 * accessors work out their addresses, so it has to succeed before pixels or palette entries can be
 * stored. An image can instead borrow: reads then go through the lender to its block, while the
 * writing accessors find no memory and do nothing. Saving relies on this, since a temporary BMP
 * encoder borrows the image and writes from it without copying the pixels.
 */
#include "vision/cx_image.h"

#include <new>

#include "vision/byte_order.h"
#include "vision/cx_file.h"
#include "vision/cx_image_bmp.h"

namespace dw {
namespace {

// An inch is 254 / 10000 of a metre. Adding 127, half the divisor, does the rounding for values
// that are not negative: 960127 / 254 gives 3780.
std::int32_t DpiToPelsPerMeter(int dpi) {
    // 96 dpi is 3779.5 pixels per metre, stored rounded to the nearest: 3780.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(dpi) * 10000 + 127) / 254);
}

int PelsPerMeterToDpi(std::int32_t pelsPerMeter) {
    // The inverse, rounded the same way: 3780 * 254 + 5000 is 965120, which gives 96 again.
    return static_cast<int>((static_cast<std::int64_t>(pelsPerMeter) * 254 + 5000) / 10000);
}

}  // namespace

// The fields go out one by one at fixed offsets, so neither struct padding nor the machine's byte
// order reaches the file. out must have room for 40 bytes.
void WriteBitmapInfoHeader(const BitmapInfoHeader& header, std::uint8_t* out) {
    StoreLE32(out + 0, header.size);
    StoreLE32(out + 4, static_cast<std::uint32_t>(header.width));
    StoreLE32(out + 8, static_cast<std::uint32_t>(header.height));
    StoreLE16(out + 12, header.planes);
    StoreLE16(out + 14, header.bitCount);
    StoreLE32(out + 16, header.compression);
    StoreLE32(out + 20, header.sizeImage);
    StoreLE32(out + 24, static_cast<std::uint32_t>(header.xPelsPerMeter));
    StoreLE32(out + 28, static_cast<std::uint32_t>(header.yPelsPerMeter));
    StoreLE32(out + 32, header.clrUsed);
    StoreLE32(out + 36, header.clrImportant);
}

CxImage::CxImage(std::uint32_t type) : type_(type) {
    header_.xPelsPerMeter = DpiToPelsPerMeter(xDpi_);
    header_.yPelsPerMeter = DpiToPelsPerMeter(yDpi_);
}

std::uint8_t* CxImage::Create(int width, int height, int bitsPerPixel, std::uint32_t type) {
    // The old image goes first, so a failure further down leaves this image empty rather than
    // unchanged.
    if (!DropImage()) return nullptr;
    if (width <= 0 || height <= 0) {
        SetLastError("CxImage::Create : width and height must be greater than zero");
        return nullptr;
    }

    std::uint16_t bits = 24;
    std::uint32_t entries = 0;
    if (bitsPerPixel <= 1) {
        bits = 1;
        entries = 2;
    } else if (bitsPerPixel <= 4) {
        bits = 4;
        entries = 16;
    } else if (bitsPerPixel <= 8) {
        bits = 8;
        entries = 256;
    }

    // In 64 bits so that no width and height can wrap the size below the limit.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    // Rows are rounded up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes.
    const std::uint64_t imageSize = rowBytes * static_cast<std::uint64_t>(height);
    const std::uint64_t blockSize = BitmapInfoHeader::kSize + entries * 4 + imageSize;
    if (blockSize > CXIMAGE_MAX_MEMORY) {
        SetLastError("CXIMAGE_MAX_MEMORY exceeded");
        return nullptr;
    }

    try {
        // The zero fill also makes the palette black and clears the padding at the row ends, which
        // pixel writes do not touch.
        memory_.assign(static_cast<std::size_t>(blockSize), 0);
    } catch (const std::bad_alloc&) {
        SetLastError("CxImage::Create can't allocate memory");
        return nullptr;
    }

    header_.size = BitmapInfoHeader::kSize;
    header_.width = width;
    header_.height = height;
    header_.planes = 1;
    header_.bitCount = bits;
    header_.compression = 0;
    header_.sizeImage = static_cast<std::uint32_t>(imageSize);
    header_.clrUsed = entries;
    header_.clrImportant = 0;
    effectiveWidth_ = static_cast<std::uint32_t>(rowBytes);
    type_ = type;
    lastColourValid_ = false;
    // The block's header is written here only. Later resolution changes touch header_ alone, which
    // is why the encoder writes its header from that copy.
    WriteBitmapInfoHeader(header_, memory_.data());
    return memory_.data();
}

bool CxImage::DropImage() {
    if (IsBorrower()) return false;
    // Swapping with a temporary empty vector releases the allocation; clear() would keep the
    // capacity.
    std::vector<std::uint8_t>().swap(memory_);
    const BitmapInfoHeader empty;
    header_.width = empty.width;
    header_.height = empty.height;
    header_.bitCount = empty.bitCount;
    header_.sizeImage = empty.sizeImage;
    header_.clrUsed = empty.clrUsed;
    effectiveWidth_ = 0;
    lastColourValid_ = false;
    return true;
}

// The old image is dropped even when the picture is empty. Picture row 0 becomes image row
// Height() - 1, and a pixel 0x00112233 is stored as the bytes 33 22 11, blue first.
bool CxImage::FromPlatformBitmap(const PixelImage& bitmap) {
    if (!DropImage() || bitmap.IsEmpty()) return false;
    if (!Create(bitmap.Width(), bitmap.Height(), 32, CXIMAGE_FORMAT_UNKNOWN)) return false;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const PixelImage::Pixel* source = bitmap.Row(y);
        std::uint8_t* target = RowPointer(Height() - 1 - y);
        for (int x = 0; x < bitmap.Width(); ++x, target += 3) {
            target[0] = static_cast<std::uint8_t>(source[x]);
            target[1] = static_cast<std::uint8_t>(source[x] >> 8);
            target[2] = static_cast<std::uint8_t>(source[x] >> 16);
        }
    }
    return true;
}

PixelImage CxImage::ToPlatformBitmap() const {
    if (!IsValid()) return {};
    PixelImage bitmap(Width(), Height());
    for (int y = 0; y < Height(); ++y) {
        PixelImage::Pixel* target = bitmap.Row(Height() - 1 - y);
        for (int x = 0; x < Width(); ++x) {
            const RGBQuad c = ReadPixel(x, y);
            target[x] = (static_cast<PixelImage::Pixel>(c.red) << 16) |
                        (static_cast<PixelImage::Pixel>(c.green) << 8) | c.blue;
        }
    }
    return bitmap;
}

const std::uint8_t* CxImage::Block() const {
    // The lender is asked on each call and its block address is not kept, so the lender must
    // outlive the borrower.
    if (lender_ != nullptr) return lender_->Block();
    return memory_.empty() ? nullptr : memory_.data();
}

const std::uint8_t* CxImage::Palette() const {
    const std::uint8_t* block = Block();
    return block != nullptr ? block + BitmapInfoHeader::kSize : nullptr;
}

const std::uint8_t* CxImage::Pixels() const {
    const std::uint8_t* palette = Palette();
    return palette != nullptr ? palette + PaletteBytes() : nullptr;
}

std::uint8_t* CxImage::MutablePixels() {
    if (IsBorrower() || memory_.empty()) return nullptr;
    return memory_.data() + BitmapInfoHeader::kSize + PaletteBytes();
}

// This overload gives null for a borrower, while the const one reaches the lender's rows.
std::uint8_t* CxImage::RowPointer(int row) {
    std::uint8_t* pixels = MutablePixels();
    if (pixels == nullptr || row < 0 || row >= Height()) return nullptr;
    return pixels + static_cast<std::size_t>(row) * effectiveWidth_;
}

const std::uint8_t* CxImage::RowPointer(int row) const {
    const std::uint8_t* pixels = Pixels();
    if (pixels == nullptr || row < 0 || row >= Height()) return nullptr;
    return pixels + static_cast<std::size_t>(row) * effectiveWidth_;
}

bool CxImage::IsInside(int x, int y) const {
    return x >= 0 && y >= 0 && x < Width() && y < Height();
}

RGBQuad CxImage::ReadPixel(int x, int y) const {
    if (!IsValid()) return {};
    if (!IsInside(x, y)) {
        if (backgroundIndex_ >= 0) {
            if (GetBpp() < 24) return GetPaletteColor(static_cast<std::uint8_t>(backgroundIndex_));
            return backgroundColour_;
        }
        // Pixel (0, 0) exists in a valid image, as Create refuses empty sizes, so the recursion
        // ends after one step.
        return ReadPixel(0, 0);
    }
    if (HasPalette()) return GetPaletteColor(GetPixelIndex(x, y));
    const std::uint8_t* pixel = RowPointer(y) + static_cast<std::size_t>(x) * 3;
    return {pixel[0], pixel[1], pixel[2], 0};
}

void CxImage::WritePixel(int x, int y, Colour colour) {
    std::uint8_t* row = RowPointer(y);
    // RowPointer has already ruled out a bad y, an empty image and a borrower, so only x remains
    // to be checked.
    if (row == nullptr || x < 0 || x >= Width()) return;
    const RGBQuad quad{static_cast<std::uint8_t>(BlueOf(colour)),
                       static_cast<std::uint8_t>(GreenOf(colour)),
                       static_cast<std::uint8_t>(RedOf(colour)), 0};
    if (HasPalette()) {
        SetPixelIndex(x, y, NearestIndex(quad));
        return;
    }
    std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 3;
    pixel[0] = quad.blue;
    pixel[1] = quad.green;
    pixel[2] = quad.red;
}

std::uint8_t CxImage::GetPixelIndex(int x, int y) const {
    if (!IsValid() || !HasPalette()) return 0;
    if (!IsInside(x, y)) {
        return backgroundIndex_ >= 0 ? static_cast<std::uint8_t>(backgroundIndex_)
                                     : GetPixelIndex(0, 0);
    }
    const std::uint8_t* row = RowPointer(y);
    switch (GetBpp()) {
        case 8:
            return row[x];
        case 4:
            // The left pixel of a pair sits in the high half: for a byte 0xA3, even x gives 0xA
            // and odd x gives 3.
            return static_cast<std::uint8_t>((row[x >> 1] >> (x & 1 ? 0 : 4)) & 0x0F);
        default:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            return static_cast<std::uint8_t>((row[x >> 3] >> (7 - (x & 7))) & 0x01);
    }
}

void CxImage::SetPixelIndex(int x, int y, std::uint8_t index) {
    std::uint8_t* row = RowPointer(y);
    if (row == nullptr || !HasPalette() || x < 0 || x >= Width()) return;
    switch (GetBpp()) {
        case 8:
            row[x] = index;
            break;
        case 4: {
            const int shift = x & 1 ? 0 : 4;
            std::uint8_t& byte = row[x >> 1];
            // Clears just this pixel's four bits before setting them, so its neighbour in the byte
            // survives. Higher bits of index are cut off.
            byte = static_cast<std::uint8_t>((byte & ~(0x0F << shift)) | ((index & 0x0F) << shift));
            break;
        }
        default: {
            const int shift = 7 - (x & 7);
            std::uint8_t& byte = row[x >> 3];
            byte = static_cast<std::uint8_t>((byte & ~(1 << shift)) | ((index & 1) << shift));
            break;
        }
    }
}

RGBQuad CxImage::GetPaletteColor(std::uint8_t index) const {
    const std::uint8_t* palette = Palette();
    if (palette == nullptr || index >= PaletteEntries()) return {};
    const std::uint8_t* entry = palette + index * 4;
    return {entry[0], entry[1], entry[2], entry[3]};
}

void CxImage::SetPaletteColor(std::uint8_t index, RGBQuad colour) {
    if (IsBorrower() || memory_.empty() || index >= PaletteEntries()) return;
    std::uint8_t* entry = memory_.data() + BitmapInfoHeader::kSize + index * 4;
    entry[0] = colour.blue;
    entry[1] = colour.green;
    entry[2] = colour.red;
    entry[3] = colour.reserved;
    // After a palette change the remembered index may no longer be the nearest one.
    lastColourValid_ = false;
}

std::uint8_t CxImage::NearestIndex(RGBQuad colour) {
    // The reserved byte plays no part in the distance, so it is cleared to keep it from spoiling
    // the comparison with the remembered colour.
    colour.reserved = 0;
    if (lastColourValid_ && lastColour_ == colour) return lastIndex_;

    // The first entry of the smallest sum of squared differences; every
    // possible distance (at most 3 * 255 * 255) is below the starting best.
    long best = 200000;
    std::uint8_t nearest = 0;
    for (std::uint32_t i = 0; i < PaletteEntries(); ++i) {
        const RGBQuad entry = GetPaletteColor(static_cast<std::uint8_t>(i));
        const long db = entry.blue - colour.blue;
        const long dg = entry.green - colour.green;
        const long dr = entry.red - colour.red;
        const long distance = db * db + dg * dg + dr * dr;
        if (distance == 0) {
            nearest = static_cast<std::uint8_t>(i);
            break;
        }
        if (distance < best) {
            best = distance;
            nearest = static_cast<std::uint8_t>(i);
        }
    }
    lastColour_ = colour;
    lastIndex_ = nearest;
    lastColourValid_ = true;
    return nearest;
}

void CxImage::SetXDPI(int dpi) {
    xDpi_ = dpi;
    header_.xPelsPerMeter = DpiToPelsPerMeter(dpi);
}

void CxImage::SetYDPI(int dpi) {
    yDpi_ = dpi;
    header_.yPelsPerMeter = DpiToPelsPerMeter(dpi);
}

// Keeps the given values exactly and derives the dpi from them. Going through SetXDPI would round
// them: 3779 becomes 96 dpi and then 3780.
void CxImage::SetResolution(std::int32_t xPelsPerMeter, std::int32_t yPelsPerMeter) {
    header_.xPelsPerMeter = xPelsPerMeter;
    header_.yPelsPerMeter = yPelsPerMeter;
    xDpi_ = PelsPerMeterToDpi(xPelsPerMeter);
    yDpi_ = PelsPerMeterToDpi(yPelsPerMeter);
}

bool CxImage::SaveToFile(const std::filesystem::path& name, std::uint32_t type) {
    CxIOFile file;
    if (!file.Open(name, "wb")) return false;
    const bool encoded = Encode(&file, type);
    // Buffered bytes reach the disk only now; a full disk shows up here.
    if (!file.Close() && encoded) {
        // An encoding failure keeps its own text; this one is set only when closing alone failed.
        SetLastError(kWriteFailed);
        return false;
    }
    return encoded;
}

bool CxImage::Encode(CxFile* file, std::uint32_t type) {
    if (type != CXIMAGE_FORMAT_BMP) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    CxImageBMP encoder;
    encoder.Borrow(*this);
    if (!encoder.Encode(file)) {
        // The encoder is a local object, so its error text has to be copied out before it goes.
        SetLastError(encoder.LastError());
        return false;
    }
    return true;
}

void CxImage::Borrow(const CxImage& lender) {
    // Has to come before lender_ is set, as DropImage refuses to work on a borrower.
    DropImage();
    // The header and row size are a snapshot while the block is looked up live, so the lender must
    // not be recreated or dropped during the loan.
    header_ = lender.header_;
    effectiveWidth_ = lender.effectiveWidth_;
    backgroundIndex_ = lender.backgroundIndex_;
    backgroundColour_ = lender.backgroundColour_;
    xDpi_ = lender.xDpi_;
    yDpi_ = lender.yDpi_;
    lender_ = &lender;
}

}  // namespace dw

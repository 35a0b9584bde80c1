// The BMP codec of the image buffer.
#pragma once

#include <cstdint>
#include <span>

#include "vision/cx_image.h"

namespace dw {

class CxImageBMP : public CxImage {
public:
    CxImageBMP() : CxImage(CXIMAGE_FORMAT_BMP) {}

    using CxImage::Encode;
    // Writes the image as a BMP file: the 14-byte file header, then the
    // image block (information header, palette, pixel rows).
    bool Encode(CxFile* file);

    // Reads a BMP file held in memory (the form in which the program carries
    // its bitmap resources). Accepted: uncompressed 1-, 4-, 8-, 24- and
    // 32-bit images with an information header of 40 bytes or more, rows
    // bottom-up or top-down; 32-bit images become 24-bit ones.
    bool Decode(std::span<const std::uint8_t> file);
};

}  // namespace dw

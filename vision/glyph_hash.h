// The fingerprint by which the unknown-glyph dump recognises a glyph it has
// already saved.
#pragma once

#include <cstdint>

#include "platform/pixel_image.h"

namespace dw {

// A CRC-32 variant over the blue, green and red bytes of every pixel, rows
// from the top: h starts at 0xFFFFFFFF and each byte b makes
// h = ~(T[(h ^ b) & 0xFF] ^ (h >> 8)) with the standard reflected CRC-32
// table T. The inversion after every byte (and none at the end) is what sets
// it apart from the usual CRC-32; the values are written into the debug log
// beside each dumped glyph, so they must stay as they are.
std::uint32_t HashPixels(const PixelImage& bitmap);

}  // namespace dw

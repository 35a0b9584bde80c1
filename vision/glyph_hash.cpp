/*
 * Reduces a bitmap's colour bytes to one 32-bit value through a lookup table built at compile
 * time. The image's size is not mixed in, and an empty bitmap yields the start value 0xFFFFFFFF.
 */
#include "vision/glyph_hash.h"

#include <array>

namespace dw {
namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // One step per bit, lowest first: n = 128 is shifted down to 1 in seven steps, and the
        // eighth makes it 0xEDB88320.
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

std::uint32_t HashPixels(const PixelImage& bitmap) {
    std::uint32_t h = 0xFFFFFFFFu;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const PixelImage::Pixel* row = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            // 0x00RRGGBB: blue, green, red in the order a 24-bit row stores them.
            for (const int shift : {0, 8, 16}) {
                const std::uint32_t byte = (row[x] >> shift) & 0xFFu;
                h = ~(kCrcTable[(h ^ byte) & 0xFFu] ^ (h >> 8));
            }
        }
    }
    return h;
}

}  // namespace dw

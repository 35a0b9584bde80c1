#include "platform/x11/image_conversion.h"

#include <X11/Xutil.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace dw::x11 {
namespace {

// One colour channel of a true-colour pixel, scaled to 0..255 so that the
// channel's full value becomes 255 (white stays white on a 16-bit display).
unsigned int Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    const unsigned long value = (pixel & mask) >> shift;
    return static_cast<unsigned int>((value * 255 + maximum / 2) / maximum);
}

bool IsNativeXrgb(const XImage& image) {
    constexpr int kHostOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == kHostOrder &&
           image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
}

void CopyNativeXrgb(const XImage& image, PixelImage& target, int left, int top) {
    for (int y = 0; y < image.height; ++y) {
        const char* source = image.data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_line;
        PixelImage::Pixel* row = target.Row(top + y) + left;
        // One pass: the byte above depth 24, which the server leaves
        // undefined, is cleared on the way, four pixels at a time where
        // SSE2 is there (the compiler leaves this loop scalar at -O2).
        int x = 0;
#if defined(__SSE2__)
        const __m128i colourBits = _mm_set1_epi32(0x00FFFFFF);
        for (; x + 4 <= image.width; x += 4) {
            const __m128i four = _mm_loadu_si128(
                reinterpret_cast<const __m128i*>(source + static_cast<std::ptrdiff_t>(x) * 4));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_and_si128(four, colourBits));
        }
#endif
        for (; x < image.width; ++x) {
            PixelImage::Pixel pixel;
            std::memcpy(&pixel, source + static_cast<std::ptrdiff_t>(x) * 4, sizeof(pixel));
            row[x] = pixel & 0x00FFFFFF;
        }
    }
}

void CopyTrueColour(XImage& image, PixelImage& target, int left, int top) {
    for (int y = 0; y < image.height; ++y) {
        PixelImage::Pixel* row = target.Row(top + y) + left;
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(&image, x, y);
            row[x] = (Channel(pixel, image.red_mask) << 16) |
                     (Channel(pixel, image.green_mask) << 8) | Channel(pixel, image.blue_mask);
        }
    }
}

// Pseudo-colour and the other colormapped visuals: each pixel value is an
// index into the colormap, looked up once per distinct value.
void CopyColormapped(XImage& image, Display* display, Colormap colormap, PixelImage& target,
                     int left, int top) {
    std::unordered_map<unsigned long, PixelImage::Pixel> colours;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) colours.emplace(XGetPixel(&image, x, y), 0);
    }
    std::vector<XColor> query;
    query.reserve(colours.size());
    for (const auto& entry : colours) {
        XColor colour{};
        colour.pixel = entry.first;
        query.push_back(colour);
    }
    XQueryColors(display, colormap, query.data(), static_cast<int>(query.size()));
    for (const XColor& colour : query) {
        colours[colour.pixel] = (static_cast<PixelImage::Pixel>(colour.red >> 8) << 16) |
                                (static_cast<PixelImage::Pixel>(colour.green >> 8) << 8) |
                                static_cast<PixelImage::Pixel>(colour.blue >> 8);
    }
    for (int y = 0; y < image.height; ++y) {
        PixelImage::Pixel* row = target.Row(top + y) + left;
        for (int x = 0; x < image.width; ++x) row[x] = colours[XGetPixel(&image, x, y)];
    }
}

}  // namespace

void CopyImage(XImage& image, Visual* visual, Display* display, Colormap colormap,
               PixelImage& target, int left, int top) {
    if (visual->c_class == TrueColor && IsNativeXrgb(image)) {
        CopyNativeXrgb(image, target, left, top);
    } else if (visual->c_class == TrueColor) {
        CopyTrueColour(image, target, left, top);
    } else {
        CopyColormapped(image, display, colormap, target, left, top);
    }
}

}  // namespace dw::x11

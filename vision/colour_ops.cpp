#include "vision/colour_ops.h"

#include <algorithm>
#include <utility>

namespace dw {

// The pixels of a PixelImage are 0x00RRGGBB, a game colour 0x00BBGGRR.
// ColourNear treats the three channels alike, so it compares two pixels just
// as well as two colours: the target colour is converted once, not every pixel.

int CountColour(const PixelImage& bitmap, Colour colour, int tolerance) {
    const PixelImage::Pixel target = PixelImage::FromColour(colour);
    const PixelImage::Pixel* begin = bitmap.Data();
    const PixelImage::Pixel* end = begin + static_cast<std::ptrdiff_t>(bitmap.Width()) *
                                               static_cast<std::ptrdiff_t>(bitmap.Height());
    return static_cast<int>(std::count_if(
        begin, end, [&](PixelImage::Pixel p) { return ColourNear(p, target, tolerance); }));
}

bool ThresholdColour(const PixelImage& bitmap, Colour colour, Colour other, PixelImage& out,
                     int tolerance) {
    const PixelImage::Pixel target = PixelImage::FromColour(colour & 0xFFFFFFu);
    const PixelImage::Pixel otherPixel = PixelImage::FromColour(other & 0xFFFFFFu);
    PixelImage result(bitmap.Width(), bitmap.Height());
    bool found = false;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const PixelImage::Pixel* source = bitmap.Row(y);
        PixelImage::Pixel* row = result.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const bool near = ColourNear(source[x], target, tolerance);
            row[x] = near ? target : otherPixel;
            found = found || near;
        }
    }
    // Built aside first, so that out may be the bitmap being read.
    out = std::move(result);
    return found;
}

}  // namespace dw

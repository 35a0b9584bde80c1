// Colour counting and two-colour thresholding of region bitmaps, the generic
// pixel operations under the game-area search and the glyph reader.
#pragma once

#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace dw {

// True when red, green and blue of a each lie within +-tolerance of b's,
// both bounds included.
constexpr bool ColourNear(Colour a, Colour b, int tolerance) {
    const int dr = RedOf(a) - RedOf(b);
    const int dg = GreenOf(a) - GreenOf(b);
    const int db = BlueOf(a) - BlueOf(b);
    return dr <= tolerance && -dr <= tolerance && dg <= tolerance && -dg <= tolerance &&
           db <= tolerance && -db <= tolerance;
}

// The number of pixels of the bitmap near the colour.
int CountColour(const PixelImage& bitmap, Colour colour, int tolerance);

// Makes out a copy of the bitmap in which every pixel near the colour is
// exactly the colour and every other pixel exactly the other colour; true
// when at least one pixel was near. out may be the bitmap itself.
bool ThresholdColour(const PixelImage& bitmap, Colour colour, Colour other, PixelImage& out,
                     int tolerance);

}  // namespace dw

// A game drawn at another scale than one screen pixel per game pixel (a
// browser zoom other than 100 %, or a display scale factor other than 1)
// can never be matched pixel for pixel. Finding the anchor patch enlarged or
// shrunk as browsers draw it tells why the game is not found.
#pragma once

#include <array>

#include "platform/pixel_image.h"

namespace dw {

// The scales tried, in percent. With the search's tolerance each also
// catches its neighbours: these cover browsers' zoom steps and desktops'
// scale factors from 90 % to 200 %.
inline constexpr auto kScalesTried = std::to_array<int>({125, 150, 80});

// The pattern resampled (bilinear) to `percent` of its size, with the
// source grid shifted by `phaseX`, `phaseY` (in source pixels, 0 to 1) as a
// picture that does not start on a whole screen pixel is drawn.
PixelImage ResamplePattern(const PixelImage& pattern, int percent, double phaseX, double phaseY);

// The scale in percent at which the pattern is found in the image, or 0.
// The search skips the pattern's border, where resampling differs most.
int FindScaledPattern(const PixelImage& image, const PixelImage& pattern, int tolerance);

}  // namespace dw

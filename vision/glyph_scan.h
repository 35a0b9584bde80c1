// Column and colour scans that cut a thresholded line of text into glyphs.
// Pixels are compared with the exact colour: the bitmaps scanned here hold
// only the text colour and the other colour.
#pragma once

#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace dw {

inline constexpr Point kColourNotFound{-1, -1};

// The last blank column before the next glyph, searching from column `from`:
// a blank column (no pixel of `colour`) must be seen first, so ink in the
// start column is passed over up to the next blank column. -1 when the
// columns run out.
int FindGlyphStart(const PixelImage& bitmap, int from, Colour colour);

// The first blank column at or after `from`; -1 when there is none.
int FindGlyphEnd(const PixelImage& bitmap, int from, Colour colour);

// The first pixel whose red, green and blue each lie within ± tolerance of
// `colour`, in rows y0 .. y1 - 1 (from the top, or from the bottom when
// `fromBottom`), each row from column x0 to x1 - 1. x1 and y1 are cut down to
// the bitmap's size. kColourNotFound when there is no such pixel; `unsearched`
// when the start lies outside the bitmap.
Point FindColour(const PixelImage& bitmap, Colour colour, int x0, int y0, int x1, int y1,
                 bool fromBottom, int tolerance, Point unsearched = {0, 0});

}  // namespace dw

/*
 * Finds where glyphs begin and end by testing whole columns for a colour, and finds single pixels
 * near a colour inside a rectangle.
 */
#include "vision/glyph_scan.h"

#include <algorithm>

#include "vision/colour_ops.h"

namespace dw {
namespace {

bool ColumnHolds(const PixelImage& bitmap, int x, Colour colour) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        if (bitmap.ColourAt(x, y) == colour) return true;
    }
    return false;
}

}  // namespace

int FindGlyphStart(const PixelImage& bitmap, int from, Colour colour) {
    bool blankSeen = false;
    for (int x = std::max(from, 0); x < bitmap.Width(); ++x) {
        const bool ink = ColumnHolds(bitmap, x, colour);
        // With ink in columns 3 to 5 and a search from 0, this returns 2, the blank column before
        // the ink. FindGlyphEnd called with 2 would stop there at once; from 3 it returns 6.
        if (blankSeen && ink) return x - 1;
        if (!ink) blankSeen = true;
    }
    return -1;
}

int FindGlyphEnd(const PixelImage& bitmap, int from, Colour colour) {
    for (int x = std::max(from, 0); x < bitmap.Width(); ++x) {
        if (!ColumnHolds(bitmap, x, colour)) return x;
    }
    return -1;
}

Point FindColour(const PixelImage& bitmap, Colour colour, int x0, int y0, int x1, int y1,
                 bool fromBottom, int tolerance, Point unsearched) {
    // Only a start beyond the right or bottom edge counts as unsearched. A negative start is
    // raised to 0 below, and an empty rectangle gives kColourNotFound.
    if (x0 >= bitmap.Width() || y0 >= bitmap.Height()) return unsearched;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, bitmap.Width());
    y1 = std::min(y1, bitmap.Height());
    for (int row = 0; row < y1 - y0; ++row) {
        const int y = fromBottom ? y1 - 1 - row : y0 + row;
        for (int x = x0; x < x1; ++x) {
            if (ColourNear(bitmap.ColourAt(x, y), colour, tolerance)) return {x, y};
        }
    }
    return kColourNotFound;
}

}  // namespace dw

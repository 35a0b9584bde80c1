// The virtual screen: the rectangle that holds every monitor, in physical
// pixels. Its top-left corner is negative when a monitor stands left of or
// above the primary one.
#pragma once

#include "platform/geometry.h"

namespace dw::win32 {

Rect VirtualScreenRect();

// The normalised absolute position (0 to 65535 across the virtual screen)
// that Windows maps back to the pixel: the smallest value at or right of
// the pixel's left edge, ceil((x - left) * 65536 / width). Windows turns a
// position back into a pixel by dx * width / 65536, truncated or rounded
// depending on the version; both give the pixel back from this value, which
// lies in the first half of the pixel. The scaling 65535 / (width - 1) * x
// would not: truncation sends x = 1 to pixel 0, and rounding sends the
// right half of the screen one pixel too far.
struct NormalisedPoint {
    int dx = 0;
    int dy = 0;
    friend bool operator==(const NormalisedPoint&, const NormalisedPoint&) = default;
};
NormalisedPoint ToNormalised(Point screen, const Rect& virtualScreen);

}  // namespace dw::win32

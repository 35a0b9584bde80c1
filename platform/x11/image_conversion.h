// Turns an XImage of the screen, in whatever pixel format the display uses,
// into the 0x00RRGGBB pixels of a PixelImage.
#pragma once

#include <X11/Xlib.h>

#include "platform/pixel_image.h"

namespace dw::x11 {

// Copies the whole image into target with its top-left corner at
// (left, top); the target must be large enough. Colormapped displays need the
// display and colormap to look the colours up (call within a session).
void CopyImage(XImage& image, Visual* visual, Display* display, Colormap colormap,
               PixelImage& target, int left, int top);

}  // namespace dw::x11

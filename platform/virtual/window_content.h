// What a window of the virtual desktop shows and how it reacts to input.
#pragma once

#include "platform/pixel_image.h"
#include "platform/platform.h"

namespace dw {

// A live content provider: the virtual desktop asks it for the window's
// picture whenever the screen is copied, and hands it the input that lands on
// the window. Coordinates are relative to the window's top-left corner.
// Called with the desktop's lock held: a provider must not call back into the
// desktop from these functions.
class WindowContent {
public:
    virtual ~WindowContent() = default;

    // Paints the whole window; the canvas has the window's current size.
    virtual void Paint(PixelImage& canvas) = 0;

    // False when Paint would paint just what it painted last time: the
    // desktop then shows that picture again without asking. By default every
    // screen copy asks for a fresh picture.
    virtual bool PictureChanged() { return true; }

    // A mouse button went down or up while the cursor was over the window.
    virtual void OnButton(MouseButton /*button*/, bool /*down*/, Point /*windowPoint*/) {}

    // A key went down or up while the window was in the foreground.
    virtual void OnKey(Key /*key*/, bool /*down*/) {}
};

}  // namespace dw

// The Win32 screen: its metrics, and copies of what the user sees, taken
// from the screen's device context with BitBlt into a 32-bit DIB section.
#pragma once

#include "platform/platform.h"

namespace dw::win32 {

class Win32Screen final : public Screen {
public:
    // The primary monitor's size in physical pixels.
    Size ScreenSize() const override;
    // Colour planes times bits per plane of the screen's device context.
    int BitsPerPixel() const override;
    // The screen device context's logical pixels per inch (96 at 100 %).
    int DotsPerInch() const override;
    // Layered windows included (CAPTUREBLT); parts of the rectangle outside
    // every monitor read black.
    PixelImage Capture(const Rect& screenRect) override;
};

}  // namespace dw::win32

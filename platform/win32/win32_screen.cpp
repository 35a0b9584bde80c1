#include "platform/win32/win32_screen.h"

#include <windows.h>

#include <cstring>

#include "platform/win32/dib_info.h"
#include "platform/win32/virtual_screen.h"
#include "platform/win32/win32_handles.h"

namespace dw::win32 {

Size Win32Screen::ScreenSize() const {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

int Win32Screen::BitsPerPixel() const {
    const WindowDc screen(nullptr);
    if (!screen) return 0;
    return GetDeviceCaps(screen.Get(), PLANES) * GetDeviceCaps(screen.Get(), BITSPIXEL);
}

int Win32Screen::DotsPerInch() const {
    const WindowDc screen(nullptr);
    if (!screen) return 0;
    return GetDeviceCaps(screen.Get(), LOGPIXELSX);
}

PixelImage Win32Screen::Capture(const Rect& screenRect) {
    if (screenRect.IsEmpty()) return {};
    const int width = screenRect.Width();
    const int height = screenRect.Height();

    const WindowDc screen(nullptr);
    if (!screen) return {};
    const MemoryDc memory(CreateCompatibleDC(screen.Get()));
    if (!memory) return {};

    // A new DIB section is all zero, which is the black of whatever lies
    // outside the monitors.
    const BITMAPINFO info = TopDownDib32(width, height);
    void* bits = nullptr;
    const BitmapHandle section(
        CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section || bits == nullptr) return {};

    const Rect visible = Intersect(screenRect, VirtualScreenRect());
    if (!visible.IsEmpty()) {
        const SelectedObject selected(memory.get(), section.get());
        if (!selected) return {};
        if (!BitBlt(memory.get(), visible.left - screenRect.left, visible.top - screenRect.top,
                    visible.Width(), visible.Height(), screen.Get(), visible.left, visible.top,
                    SRCCOPY | CAPTUREBLT)) {
            return {};
        }
    }
    // The copy may still be queued; the pixels are read only once it is done.
    GdiFlush();

    PixelImage image(width, height);
    std::memcpy(image.Data(), bits, static_cast<std::size_t>(width) * height * 4);
    // The unused top byte holds whatever the driver left there.
    for (PixelImage::Pixel *p = image.Data(), *end = p + static_cast<std::size_t>(width) * height;
         p != end; ++p) {
        *p &= 0x00FFFFFFu;
    }
    return image;
}

}  // namespace dw::win32

/*
 * Reads the bounds of the whole desktop and turns a pixel into the absolute position that mouse
 * input takes, each axis on its own.
 */
#include "platform/win32/virtual_screen.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace dw::win32 {
namespace {

int NormaliseAxis(int pixel, int origin, int extent) {
    // Also keeps the clamp's upper bound from falling below its lower one.
    if (extent <= 0) return 0;
    const std::int64_t offset = std::clamp(pixel - origin, 0, extent - 1);
    // Rounds up: pixel 1 of 1920 gives 67455 / 1920 = 35, and 35 * 1920 / 65536 truncates back to
    // 1.
    return static_cast<int>((offset * 65536 + extent - 1) / extent);
}

}  // namespace

Rect VirtualScreenRect() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
            top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

NormalisedPoint ToNormalised(Point screen, const Rect& virtualScreen) {
    return {NormaliseAxis(screen.x, virtualScreen.left, virtualScreen.Width()),
            NormaliseAxis(screen.y, virtualScreen.top, virtualScreen.Height())};
}

}  // namespace dw::win32

// The header of a 32-bit device-independent bitmap with top-down rows, blue
// first: the layout of PixelImage, so its memory is drawn or filled as it is.
#pragma once

#include <windows.h>

namespace dw::win32 {

inline BITMAPINFO TopDownDib32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: the first row is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace dw::win32

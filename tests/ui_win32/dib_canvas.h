// A 32-bit top-down DIB section selected into a memory device context: a
// canvas that GDI paints on and a test reads pixel by pixel.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/geometry.h"
#include "platform/win32/dib_info.h"
#include "platform/win32/win32_handles.h"

namespace dw::testing {

class DibCanvas {
public:
    DibCanvas(int width, int height, Colour fill)
        : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
        const BITMAPINFO info = win32::TopDownDib32(width, height);
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        bits_ = static_cast<std::uint32_t*>(bits);
        previous_ = SelectObject(dc_.get(), bitmap_.get());
        const win32::BrushHandle brush(CreateSolidBrush(fill));
        RECT all{0, 0, width, height};
        FillRect(dc_.get(), &all, brush.get());
    }
    ~DibCanvas() { SelectObject(dc_.get(), previous_); }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC Dc() const { return dc_.get(); }
    // The pixel as a colour, 0x00BBGGRR.
    Colour At(int x, int y) const {
        GdiFlush();
        const std::uint32_t pixel = bits_[y * width_ + x] & 0xFFFFFFu;
        return MakeColour(static_cast<int>((pixel >> 16) & 0xFF),
                          static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF));
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    win32::MemoryDc dc_;
    win32::BitmapHandle bitmap_;
    std::uint32_t* bits_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace dw::testing

// A read-only view of 32-bit pixels that belong to someone else: a region of
// an image searched or read where it lies, without a copy.
#pragma once

#include <cstddef>

#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace dw {

// Rows run top-down, `stride` pixels apart; pixels are 0x00RRGGBB like a
// PixelImage's. The viewed memory must outlive the view and stay unchanged
// while it is read.
struct PixelView {
    const PixelImage::Pixel* pixels = nullptr;  // the top-left pixel
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    static PixelView Of(const PixelImage& image) {
        return {image.Data(), image.Width(), image.Height(), image.Width()};
    }
    // The part `r` of the view, which must lie inside it.
    PixelView Sub(const Rect& r) const {
        return {pixels + r.top * stride + r.left, r.Width(), r.Height(), stride};
    }
    const PixelImage::Pixel* Row(int y) const { return pixels + y * stride; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace dw

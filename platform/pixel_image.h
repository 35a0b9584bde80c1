// An owned 32-bit pixel image: the form in which the platform hands out
// screen copies and in which the practice table paints its picture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace dw {

// Rows run top-down without padding. Each pixel is one 32-bit word laid out
// 0x00RRGGBB, so in memory on a little-endian machine the bytes are blue,
// green, red, unused: the layout of a 32-bit device-independent bitmap and of
// an X11 ZPixmap of depth 24/32.
class PixelImage {
public:
    using Pixel = std::uint32_t;

    PixelImage() = default;
    PixelImage(int width, int height, Pixel fill = 0)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

    // A new size; the memory is kept when it is large enough, so an image
    // resized to the size it had is not reallocated. The pixels' content is
    // then undefined.
    void Resize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Size GetSize() const { return {width_, height_}; }
    bool IsEmpty() const { return pixels_.empty(); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Unchecked access; callers check with Contains where needed.
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }

    Pixel* Row(int y) { return pixels_.data() + Index(0, y); }
    const Pixel* Row(int y) const { return pixels_.data() + Index(0, y); }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }

    // Conversions between the stored pixel and a game colour (0x00BBGGRR).
    static constexpr Pixel FromColour(Colour c) {
        return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
    static constexpr Colour ToColour(Pixel p) {
        return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
    }

    Colour ColourAt(int x, int y) const { return Contains(x, y) ? ToColour(At(x, y)) : 0; }
    void SetColour(int x, int y, Colour c) {
        if (Contains(x, y)) At(x, y) = FromColour(c);
    }

    friend bool operator==(const PixelImage&, const PixelImage&) = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace dw

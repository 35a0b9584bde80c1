// Frames and templates: 32-bit pictures read pixel by pixel with direct
// memory access and compared with one another under a colour tolerance.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/pixel_image.h"
#include "platform/platform.h"

namespace dw {

// The Euclidean distance between the (red, green, blue) triples of two colours.
double ColourDistance(Colour a, Colour b);

// A bitmap resource as a pixel image: the user's template pack's picture
// of the id when it has one (vision/user_template_pack.h), else the
// compiled-in one; empty when the id does not exist.
PixelImage LoadTemplateImage(int resourceId);

// The compiled-in bitmap of an id, whatever the user's pack holds.
PixelImage LoadCompiledImage(int resourceId);

// A captured frame or a template. Its pixels are its own, or a view of
// pixels that belong to someone else (a frame read where the window
// snapshot holds it). Reads outside the picture follow the rule of a
// bottom-up bitmap whose bounds check is a check of the linear position in
// its memory (see PixelAt), wherever the pixels lie.
class CExtBitmap {
public:
    CExtBitmap() = default;
    CExtBitmap(const CExtBitmap& other);
    CExtBitmap& operator=(const CExtBitmap& other);
    CExtBitmap(CExtBitmap&& other) noexcept;
    CExtBitmap& operator=(CExtBitmap&& other) noexcept;
    ~CExtBitmap() = default;

    // Fills the bitmap with the screen content of a rectangle. Negative
    // coordinates are cut to 0 (right and bottom are not cut to the screen);
    // false and an empty bitmap for a rectangle that is then empty or when the
    // copy fails. Reports the display's bits per pixel whenever it copies.
    // The bitmap's own memory is reused from one capture to the next.
    bool CaptureScreen(Screen& screen, const Rect& rect, int& bitsPerPixel);

    // Fills the bitmap with a bitmap resource (LoadTemplateImage); false and
    // an empty bitmap (which never matches) when the id does not exist.
    bool LoadFromResource(int id);

    // Fills the bitmap with a copy of a picture.
    void Assign(const PixelImage& picture);

    // Shows pixels that belong to someone else without copying them: the
    // picture's top-left pixel, its size, and the distance between its rows
    // in pixels (0x00RRGGBB). They must stay as they are while it is read.
    void View(const PixelImage::Pixel* topLeft, int width, int height, std::ptrdiff_t stride);

    // The colour (0x00BBGGRR) at (x, y), y counted from the top; 0 outside.
    // Only the linear position in a bottom-up memory is checked: an x past
    // the end of a row reads the start of the row above it, an x below 0 the
    // end of the row below.
    Colour PixelAt(int x, int y) const {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(height_)) {
            return PixelImage::ToColour(top_[y * stride_ + x]);
        }
        return PixelOutside(x, y);
    }

    // True when this template, its top-left pixel laid on (x, y) of the
    // frame, matches it: every template pixel not of the key colour lies
    // within the tolerance (ColourDistance, the bound included) of the frame
    // pixel under it, and at least one pixel was compared.
    bool MatchesAt(const CExtBitmap& frame, int x, int y, Colour key, double tolerance) const;

    // Draws the bitmap with its top-left at (x, y) of the target; pixels of
    // the key colour leave the target as it was. Without useGivenKey the key
    // is the bitmap's own top-left pixel.
    void DrawTransparent(PixelImage& target, int x, int y, Colour key, bool useGivenKey) const;

    // The bitmap's pixels into `out`, resized to the bitmap's size.
    void CopyTo(PixelImage& out) const;

    Size GetSize() const { return {width_, height_}; }
    bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }

private:
    void Clear();
    void ShowOwn();
    Colour PixelOutside(int x, int y) const;
    bool MatchesInside(const CExtBitmap& frame, int x, int y, Colour key, double tolerance) const;

    int width_ = 0;
    int height_ = 0;
    const PixelImage::Pixel* top_ = nullptr;  // the top-left pixel
    std::ptrdiff_t stride_ = 0;               // pixels from one row to the next
    PixelImage own_;                          // the pixels, when they are the bitmap's own
};

}  // namespace dw

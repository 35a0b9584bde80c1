// Frames and templates: 32-bit pictures read pixel by pixel with direct
// memory access and compared with one another under a colour tolerance.
#pragma once

#include <cstdint>
#include <vector>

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

// A captured frame or a template. Rows are kept bottom-up, the first row in
// memory being the picture's bottom row, because PixelAt's bounds check is a
// check of the linear position in that memory (see PixelAt).
class CExtBitmap {
public:
    // Fills the bitmap with the screen content of a rectangle. Negative
    // coordinates are cut to 0 (right and bottom are not cut to the screen);
    // false and an empty bitmap for a rectangle that is then empty or when the
    // copy fails. Reports the display's bits per pixel whenever it copies.
    bool CaptureScreen(Screen& screen, const Rect& rect, int& bitsPerPixel);

    // Fills the bitmap with a bitmap resource (LoadTemplateImage); false and
    // an empty bitmap (which never matches) when the id does not exist.
    bool LoadFromResource(int id);

    // Fills the bitmap with a copy of a picture.
    void Assign(const PixelImage& picture);

    // The colour (0x00BBGGRR) at (x, y), y counted from the top; 0 outside.
    // Only the linear position in memory is checked: an x past the end of a
    // row reads the start of the row above it, an x below 0 the end of the
    // row below.
    Colour PixelAt(int x, int y) const {
        const std::int64_t offset =
            std::int64_t{x} + std::int64_t{width_} * (std::int64_t{height_} - 1 - y);
        if (offset < 0 || offset >= static_cast<std::int64_t>(pixels_.size())) return 0;
        return PixelImage::ToColour(pixels_[static_cast<std::size_t>(offset)]);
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

    Size GetSize() const { return {width_, height_}; }
    bool IsEmpty() const { return pixels_.empty(); }

private:
    void Clear();

    int width_ = 0;
    int height_ = 0;
    std::vector<PixelImage::Pixel> pixels_;  // bottom-up rows, no padding
};

}  // namespace dw

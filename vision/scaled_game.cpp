/*
 * Tells whether a pattern appears in an image at another size, and at which. FindScaledPattern
 * resamples the pattern for each scale and for four sub-pixel shifts, and FindInner slides each
 * result over the image until one place agrees. Pixels are blended by Mix, which takes fractional
 * source coordinates.
 */
#include "vision/scaled_game.h"

#include <algorithm>
#include <cmath>

#include "vision/colour_ops.h"

namespace dw {
namespace {

// Sub-pixel shifts of the source grid tried at each scale.
constexpr std::array<double, 2> kPhases{0.0, 0.5};

int Channel(PixelImage::Pixel p, int shift) {
    return static_cast<int>((p >> shift) & 0xFF);
}

// Coordinates outside the image take the nearest edge pixel: x = -0.1 gives x0 = 0 and a weight fx
// of 0, and in the last column x1 equals x0. The image must not be empty, or the clamps would have
// an upper bound below 0.
PixelImage::Pixel Mix(const PixelImage& image, double x, double y) {
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, image.Width() - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, image.Height() - 1);
    const int x1 = std::min(x0 + 1, image.Width() - 1);
    const int y1 = std::min(y0 + 1, image.Height() - 1);
    const double fx = std::clamp(x - x0, 0.0, 1.0);
    const double fy = std::clamp(y - y0, 0.0, 1.0);
    PixelImage::Pixel out = 0;
    for (const int shift : {0, 8, 16}) {
        const double top =
            Channel(image.At(x0, y0), shift) * (1 - fx) + Channel(image.At(x1, y0), shift) * fx;
        const double bottom =
            Channel(image.At(x0, y1), shift) * (1 - fx) + Channel(image.At(x1, y1), shift) * fx;
        const int value = static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
        out |= static_cast<PixelImage::Pixel>(std::clamp(value, 0, 255)) << shift;
    }
    return out;
}

// FindTemplate's test without the pattern's outer ring of pixels.
bool FindInner(const PixelImage& image, const PixelImage& pattern, int tolerance) {
    const int w = pattern.Width();
    const int h = pattern.Height();
    // A pattern under 3 pixels either way has no inner pixels, so without this test it would agree
    // at the first position.
    if (w < 3 || h < 3 || w > image.Width() || h > image.Height()) return false;
    for (int y = 0; y <= image.Height() - h; ++y) {
        for (int x = 0; x <= image.Width() - w; ++x) {
            bool agrees = true;
            for (int row = 1; row < h - 1 && agrees; ++row) {
                const PixelImage::Pixel* imageRow = image.Row(y + row) + x;
                const PixelImage::Pixel* patternRow = pattern.Row(row);
                for (int col = 1; col < w - 1; ++col) {
                    if (!ColourNear(imageRow[col], patternRow[col], tolerance)) {
                        agrees = false;
                        break;
                    }
                }
            }
            if (agrees) return true;
        }
    }
    return false;
}

}  // namespace

PixelImage ResamplePattern(const PixelImage& pattern, int percent, double phaseX, double phaseY) {
    const double scale = percent / 100.0;
    const int w = std::max(1, static_cast<int>(std::lround(pattern.Width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(pattern.Height() * scale)));
    PixelImage out(w, h);
    // Mix cannot read an empty pattern; the result is then an image of one pixel, which FindInner
    // refuses as too small.
    if (pattern.IsEmpty()) return out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The centre of the output pixel, in source pixels.
            out.At(x, y) =
                Mix(pattern, (x + 0.5) / scale - 0.5 + phaseX, (y + 0.5) / scale - 0.5 + phaseY);
        }
    }
    return out;
}

// Returns the first scale that fits in the order of kScalesTried, not the best fit. A pattern that
// is nowhere to be found costs twelve full searches, three scales with four shifts each.
int FindScaledPattern(const PixelImage& image, const PixelImage& pattern, int tolerance) {
    for (const int percent : kScalesTried) {
        for (const double phaseY : kPhases) {
            for (const double phaseX : kPhases) {
                if (FindInner(image, ResamplePattern(pattern, percent, phaseX, phaseY), tolerance))
                    return percent;
            }
        }
    }
    return 0;
}

}  // namespace dw

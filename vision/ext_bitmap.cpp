#include "vision/ext_bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "resources/bitmap_resources.h"
#include "vision/cx_image_bmp.h"
#include "vision/user_template_pack.h"

namespace dw {

namespace {

int SquaredColourDistance(Colour a, Colour b) {
    const int dr = RedOf(a) - RedOf(b);
    const int dg = GreenOf(a) - GreenOf(b);
    const int db = BlueOf(a) - BlueOf(b);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

double ColourDistance(Colour a, Colour b) {
    return std::sqrt(static_cast<double>(SquaredColourDistance(a, b)));
}

void CExtBitmap::Clear() {
    width_ = 0;
    height_ = 0;
    pixels_.clear();
}

bool CExtBitmap::CaptureScreen(Screen& screen, const Rect& rect, int& bitsPerPixel) {
    Clear();
    if (rect.IsEmpty()) return false;
    const Rect clamped{std::max(rect.left, 0), std::max(rect.top, 0), std::max(rect.right, 0),
                       std::max(rect.bottom, 0)};
    if (clamped.IsEmpty()) return false;
    bitsPerPixel = screen.BitsPerPixel();
    const PixelImage copy = screen.Capture(clamped);
    if (copy.GetSize() != Size{clamped.Width(), clamped.Height()}) return false;
    Assign(copy);
    return true;
}

PixelImage LoadCompiledImage(int id) {
    const std::span<const std::uint8_t> file = FindBitmapResource(id);
    CxImageBMP image;
    if (file.empty() || !image.Decode(file)) return {};
    return image.ToPlatformBitmap();
}

PixelImage LoadTemplateImage(int id) {
    if (const PixelImage* user = InstalledUserPack().Find(id)) return *user;
    return LoadCompiledImage(id);
}

bool CExtBitmap::LoadFromResource(int id) {
    Clear();
    const PixelImage image = LoadTemplateImage(id);
    if (image.IsEmpty()) return false;
    Assign(image);
    return true;
}

void CExtBitmap::Assign(const PixelImage& picture) {
    width_ = picture.Width();
    height_ = picture.Height();
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        std::memcpy(pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * width_,
                    picture.Row(y), static_cast<std::size_t>(width_) * sizeof(PixelImage::Pixel));
    }
}

bool CExtBitmap::MatchesAt(const CExtBitmap& frame, int x, int y, Colour key,
                           double tolerance) const {
    // No distance is negative; past that, squared distances compare the same
    // as distances and spare a square root per pixel.
    if (tolerance < 0) return false;
    const double limit = tolerance * tolerance;
    bool compared = false;
    for (int i = 0; i < height_; ++i) {
        // The template's own rows are read straight from memory: row i from
        // the top is memory row height - 1 - i.
        const PixelImage::Pixel* row =
            pixels_.data() + static_cast<std::size_t>(height_ - 1 - i) * width_;
        for (int j = 0; j < width_; ++j) {
            const Colour t = PixelImage::ToColour(row[j]);
            if (t == key) continue;
            if (SquaredColourDistance(frame.PixelAt(x + j, y + i), t) > limit) return false;
            compared = true;
        }
    }
    return compared;
}

void CExtBitmap::DrawTransparent(PixelImage& target, int x, int y, Colour key,
                                 bool useGivenKey) const {
    if (!useGivenKey) key = PixelAt(0, 0);
    for (int i = 0; i < height_; ++i) {
        for (int j = 0; j < width_; ++j) {
            const Colour c = PixelAt(j, i);
            if (c != key) target.SetColour(x + j, y + i, c);
        }
    }
}

}  // namespace dw

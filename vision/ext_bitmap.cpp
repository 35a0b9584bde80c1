/*
 * Reads frames and templates as 32-bit pixels and tests whether a template lies on a frame within
 * a colour tolerance. Readers go through top_, stride_ and the size, so they need not know whether
 * the pixels sit in own_ or were lent through View. CaptureScreen and Assign fill own_ first and
 * then call ShowOwn to make it the picture shown. MatchesAt hands a template wholly inside the
 * frame to the faster MatchesInside and reads through PixelAt otherwise; both paths must give the
 * same verdict for the same pixels.
 */
#include "vision/ext_bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "resources/bitmap_resources.h"
#include "vision/cx_image_bmp.h"
#include "vision/user_template_pack.h"

namespace dw {

namespace {

// Differences of 3 in red and 4 in green give 25, the square of distance 5.
int SquaredColourDistance(Colour a, Colour b) {
    const int dr = RedOf(a) - RedOf(b);
    const int dg = GreenOf(a) - GreenOf(b);
    const int db = BlueOf(a) - BlueOf(b);
    return dr * dr + dg * dg + db * db;
}

// No two colours lie further apart than this, squared.
constexpr int kLargestSquaredDistance = 3 * 255 * 255;

#if defined(__SSE2__)
// The squared distances of four pixel pairs (0x00RRGGBB, top bytes clear).
__m128i SquaredDistances(__m128i a, __m128i b) {
    const __m128i zero = _mm_setzero_si128();
    // Bytes are widened to 16 bits before subtracting, so a difference from -255 to 255 keeps its
    // sign.
    const __m128i low = _mm_sub_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
    const __m128i high = _mm_sub_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
    // Per pixel: blue² + green² in one lane, red² (+ 0²) in the next.
    const __m128 lowSums = _mm_castsi128_ps(_mm_madd_epi16(low, low));
    const __m128 highSums = _mm_castsi128_ps(_mm_madd_epi16(high, high));
    // The shuffles take the even lanes, then the odd ones, of both halves, which keeps the four
    // pixels in order. The casts to float only change the type; no value is converted.
    const __m128i blueGreen =
        _mm_castps_si128(_mm_shuffle_ps(lowSums, highSums, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i red =
        _mm_castps_si128(_mm_shuffle_ps(lowSums, highSums, _MM_SHUFFLE(3, 1, 3, 1)));
    return _mm_add_epi32(blueGreen, red);
}
#endif

}  // namespace

double ColourDistance(Colour a, Colour b) {
    return std::sqrt(static_cast<double>(SquaredColourDistance(a, b)));
}

CExtBitmap::CExtBitmap(const CExtBitmap& other)
    : width_(other.width_),
      height_(other.height_),
      top_(other.top_),
      stride_(other.stride_),
      own_(other.own_) {
    // The copied own_ has its own memory, so a pointer into the other's pixels must be moved over
    // to it. A view keeps pointing at the lent pixels.
    if (other.top_ != nullptr && other.top_ == other.own_.Data()) top_ = own_.Data();
}

CExtBitmap& CExtBitmap::operator=(const CExtBitmap& other) {
    // The copy is made in full before anything here changes, so a failed allocation leaves this
    // bitmap as it was.
    if (this != &other) *this = CExtBitmap(other);
    return *this;
}

// top_ is taken over unchanged, which relies on a moved PixelImage handing on its pixels at the
// same address. The source is left with no size and no pointer.
CExtBitmap::CExtBitmap(CExtBitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      top_(std::exchange(other.top_, nullptr)),
      stride_(std::exchange(other.stride_, 0)),
      own_(std::move(other.own_)) {}

CExtBitmap& CExtBitmap::operator=(CExtBitmap&& other) noexcept {
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        top_ = std::exchange(other.top_, nullptr);
        stride_ = std::exchange(other.stride_, 0);
        own_ = std::move(other.own_);
    }
    return *this;
}

// own_ is left alone, so that its memory can serve the next capture.
void CExtBitmap::Clear() {
    width_ = 0;
    height_ = 0;
    top_ = nullptr;
    stride_ = 0;
}

// Must follow every resize of own_, which may move the pixels top_ points at.
void CExtBitmap::ShowOwn() {
    width_ = own_.Width();
    height_ = own_.Height();
    top_ = own_.IsEmpty() ? nullptr : own_.Data();
    stride_ = own_.Width();
}

bool CExtBitmap::CaptureScreen(Screen& screen, const Rect& rect, int& bitsPerPixel) {
    Clear();
    if (rect.IsEmpty()) return false;
    // A rectangle from -10 to 30 across becomes 0 to 30: the capture is 30 wide, and its first
    // column is screen column 0.
    const Rect clamped{std::max(rect.left, 0), std::max(rect.top, 0), std::max(rect.right, 0),
                       std::max(rect.bottom, 0)};
    if (clamped.IsEmpty()) return false;
    bitsPerPixel = screen.BitsPerPixel();
    own_.Resize(clamped.Width(), clamped.Height());
    if (!screen.CaptureInto(clamped, own_, {0, 0})) return false;
    ShowOwn();
    return true;
}

PixelImage LoadCompiledImage(int id) {
    const std::span<const std::uint8_t> file = FindBitmapResource(id);
    // A missing resource and one that cannot be decoded both give an empty image.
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
    own_.Resize(picture.Width(), picture.Height());
    // The pixel count is multiplied as ptrdiff_t, so a large picture does not overflow int.
    std::copy(picture.Data(),
              picture.Data() + static_cast<std::ptrdiff_t>(picture.Width()) * picture.Height(),
              own_.Data());
    ShowOwn();
}

void CExtBitmap::View(const PixelImage::Pixel* topLeft, int width, int height,
                      std::ptrdiff_t stride) {
    if (topLeft == nullptr || width <= 0 || height <= 0) {
        Clear();
        return;
    }
    width_ = width;
    height_ = height;
    top_ = topLeft;
    stride_ = stride;
}

// In a 10 x 5 picture, (10, 2) has offset 10 + 10 * 2 = 30, which is row 1, column 0; (-1, 2) has
// offset 19, which is row 3, column 9. The sum is 64-bit so that far-off coordinates cannot wrap
// into range.
Colour CExtBitmap::PixelOutside(int x, int y) const {
    // The position in a bottom-up memory of width x height pixels, and the
    // picture's pixel that lies there.
    const std::int64_t offset =
        std::int64_t{x} + std::int64_t{width_} * (std::int64_t{height_} - 1 - y);
    // The empty test also keeps the divisions below from dividing by a zero width.
    if (IsEmpty() || offset < 0 || offset >= std::int64_t{width_} * height_) return 0;
    const auto row = static_cast<std::ptrdiff_t>(height_ - 1 - offset / width_);
    const auto column = static_cast<std::ptrdiff_t>(offset % width_);
    return PixelImage::ToColour(top_[row * stride_ + column]);
}

bool CExtBitmap::MatchesAt(const CExtBitmap& frame, int x, int y, Colour key,
                           double tolerance) const {
    // No distance is negative; past that, squared distances compare the same
    // as distances and spare a square root per pixel.
    if (tolerance < 0 || IsEmpty()) return false;
    // A template larger than the frame makes the right-hand side negative, so it takes the slow
    // path.
    if (x >= 0 && y >= 0 && x <= frame.width_ - width_ && y <= frame.height_ - height_) {
        return MatchesInside(frame, x, y, key, tolerance);
    }
    // Partly outside the frame: pixel by pixel, by the frame's rule for
    // reads outside it.
    const double limit = tolerance * tolerance;
    // Stays false when every pixel has the key colour, so such a template matches nowhere.
    bool compared = false;
    for (int i = 0; i < height_; ++i) {
        for (int j = 0; j < width_; ++j) {
            const Colour t = PixelAt(j, i);
            if (t == key) continue;
            if (SquaredColourDistance(frame.PixelAt(x + j, y + i), t) > limit) return false;
            compared = true;
        }
    }
    return compared;
}

// The template wholly inside the frame: both read row by row in place, four
// pixels at a time where SSE2 is there.
bool CExtBitmap::MatchesInside(const CExtBitmap& frame, int x, int y, Colour key,
                               double tolerance) const {
    // Distances squared are whole numbers: d² > t² exactly when d² > ⌊t²⌋.
    const double limit = tolerance * tolerance;
    // A tolerance of 2.5 gives 6.25, hence 6: a squared distance of 6 passes and 7 fails. Capping
    // first keeps a huge tolerance from overflowing the cast.
    const int whole = limit >= kLargestSquaredDistance ? kLargestSquaredDistance
                                                       : static_cast<int>(std::floor(limit));
    bool compared = false;
#if defined(__SSE2__)
    // Clears the top bytes, which would otherwise upset the key comparison and the distance sums.
    const __m128i colourBits = _mm_set1_epi32(0x00FFFFFF);
    // A key with a top byte is no pixel's colour: nothing is skipped.
    const __m128i keyPixel =
        _mm_set1_epi32(key > 0xFFFFFFu ? -1 : static_cast<int>(PixelImage::FromColour(key)));
    const __m128i limitFour = _mm_set1_epi32(whole);
#endif
    for (int i = 0; i < height_; ++i) {
        const PixelImage::Pixel* seen = frame.top_ + (y + i) * frame.stride_ + x;
        const PixelImage::Pixel* wanted = top_ + i * stride_;
        int j = 0;
#if defined(__SSE2__)
        // A width of 10 takes two blocks here and leaves two pixels to the loop below, so nothing
        // is read past the row's end.
        for (; j + 4 <= width_; j += 4) {
            const __m128i t = _mm_and_si128(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(wanted + j)), colourBits);
            const __m128i f = _mm_and_si128(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(seen + j)), colourBits);
            const __m128i isKey = _mm_cmpeq_epi32(t, keyPixel);
            const __m128i tooFar =
                _mm_andnot_si128(isKey, _mm_cmpgt_epi32(SquaredDistances(f, t), limitFour));
            if (_mm_movemask_epi8(tooFar) != 0) return false;
            // The mask has four bits per pixel; anything but 0xFFFF means at least one of the four
            // was not the key.
            compared = compared || _mm_movemask_epi8(isKey) != 0xFFFF;
        }
#endif
        for (; j < width_; ++j) {
            const Colour t = PixelImage::ToColour(wanted[j]);
            if (t == key) continue;
            if (SquaredColourDistance(PixelImage::ToColour(seen[j]), t) > whole) return false;
            compared = true;
        }
    }
    return compared;
}

void CExtBitmap::DrawTransparent(PixelImage& target, int x, int y, Colour key,
                                 bool useGivenKey) const {
    // The given key is ignored here, even if the caller set one.
    if (!useGivenKey) key = PixelAt(0, 0);
    for (int i = 0; i < height_; ++i) {
        for (int j = 0; j < width_; ++j) {
            const Colour c = PixelAt(j, i);
            if (c != key) target.SetColour(x + j, y + i, c);
        }
    }
}

void CExtBitmap::CopyTo(PixelImage& out) const {
    out.Resize(width_, height_);
    for (int y = 0; y < height_; ++y) {
        // Copied row by row because a view's stride can be larger than its width.
        std::copy(top_ + y * stride_, top_ + y * stride_ + width_, out.Row(y));
    }
}

}  // namespace dw

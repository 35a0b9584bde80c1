#include "vision/anchor_search.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "vision/colour_ops.h"

namespace dw {
namespace {

constexpr PixelImage::Pixel kColourBits = 0x00FFFFFF;

// Positions tried at once: four pixels fill one SSE2 register. Without SSE2
// the same loop runs one position at a time.
#if defined(__SSE2__)
constexpr int kBlock = 4;

// ColourNear for four pixel pairs at once: the absolute byte differences,
// less the tolerance with saturation, are zero exactly where a channel lies
// within it. The top byte's "tolerance" is 255, so it never counts.
class NearFour {
public:
    explicit NearFour(int tolerance)
        : tolerance_(_mm_set1_epi32(static_cast<int>(
              0xFF000000u | 0x010101u * static_cast<unsigned>(std::clamp(tolerance, 0, 255))))) {}

    // Bit i is set when pixel i of a lies within the tolerance of pixel i of b.
    unsigned Mask(__m128i a, __m128i b) const {
        const __m128i difference = _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
        const __m128i beyond = _mm_subs_epu8(difference, tolerance_);
        return static_cast<unsigned>(
            _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(beyond, _mm_setzero_si128()))));
    }

private:
    __m128i tolerance_;
};

__m128i LoadFour(const PixelImage::Pixel* pixels) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}
#else
constexpr int kBlock = 1;
#endif

// One template's part in a pass: where it fits and its first pixel, which
// every position is tested on before the whole template.
struct Searched {
    const SearchTemplate* pattern = nullptr;
    int tolerance = 0;
    int lastX = -1;  // the last position at which the template fits
    int lastY = -1;
    PixelImage::Pixel first = 0;

    Searched(const SearchTemplate* t, int tol, const PixelView& view) : pattern(t), tolerance(tol) {
        if (t == nullptr || t->IsEmpty() || tol < 0) return;
        lastX = view.width - t->Width();
        lastY = view.height - t->Height();
        first = t->Image().At(0, 0);
    }
    bool Fits(int y) const { return lastX >= 0 && y <= lastY; }
    // The positions x .. x + kBlock - 1 at which the template fits, as bits.
    unsigned FittingBits(int x) const {
        const int count = std::clamp(lastX - x + 1, 0, kBlock);
        return (1u << count) - 1u;
    }
    Point Centre(int x, int y) const {
        return {x + pattern->Width() / 2, y + pattern->Height() / 2};
    }
};

}  // namespace

SearchTemplate::SearchTemplate(const PixelImage& picture) : image_(picture) {
    for (int y = 0; y < image_.Height(); ++y) {
        PixelImage::Pixel* row = image_.Row(y);
        for (int x = 0; x < image_.Width(); ++x) row[x] &= kColourBits;
    }
}

bool SearchTemplate::MatchesAt(const PixelView& view, int x, int y, int tolerance) const {
    if (tolerance < 0) return false;
    const int width = image_.Width();
#if defined(__SSE2__)
    const NearFour near(tolerance);
#endif
    for (int row = 0; row < image_.Height(); ++row) {
        const PixelImage::Pixel* seen = view.Row(y + row) + x;
        const PixelImage::Pixel* wanted = image_.Row(row);
        int column = 0;
#if defined(__SSE2__)
        for (; column + 4 <= width; column += 4) {
            if (near.Mask(LoadFour(seen + column), LoadFour(wanted + column)) != 0xFu) return false;
        }
#endif
        for (; column < width; ++column) {
            if (!ColourNear(seen[column], wanted[column], tolerance)) return false;
        }
    }
    return true;
}

AnchorFinds FindAnchors(const PixelView& view, const SearchTemplate* patch, int patchTolerance,
                        const SearchTemplate& edge, const SearchTemplate& otherEdge,
                        int edgeTolerance) {
    AnchorFinds finds;
    const Searched p(patch, patchTolerance, view);
    const Searched e(&edge, edgeTolerance, view);
    const Searched o(&otherEdge, edgeTolerance, view);
#if defined(__SSE2__)
    const NearFour nearPatch(patchTolerance);
    const NearFour nearEdge(edgeTolerance);
    const __m128i patchFirst = _mm_set1_epi32(static_cast<int>(p.first));
    const __m128i edgeFirst = _mm_set1_epi32(static_cast<int>(e.first));
    const __m128i otherFirst = _mm_set1_epi32(static_cast<int>(o.first));
#endif
    for (int y = 0; y < view.height; ++y) {
        const bool patchOn = p.Fits(y);
        bool edgeOn = !finds.edge && e.Fits(y);
        bool otherOn = !finds.edge && !finds.otherEdge && o.Fits(y);
        if (!patchOn && !edgeOn && !otherOn) break;
        const int lastX =
            std::max({patchOn ? p.lastX : -1, edgeOn ? e.lastX : -1, otherOn ? o.lastX : -1});
        const PixelImage::Pixel* row = view.Row(y);
        for (int x = 0; x <= lastX; x += kBlock) {
            // Which positions of the block pass each template's first pixel.
            unsigned patchBits = 0;
            unsigned edgeBits = 0;
            unsigned otherBits = 0;
#if defined(__SSE2__)
            if (x + 4 <= view.width) {
                const __m128i seen = LoadFour(row + x);
                if (patchOn) patchBits = nearPatch.Mask(seen, patchFirst) & p.FittingBits(x);
                if (edgeOn) edgeBits = nearEdge.Mask(seen, edgeFirst) & e.FittingBits(x);
                if (otherOn) otherBits = nearEdge.Mask(seen, otherFirst) & o.FittingBits(x);
            } else
#endif
            {
                for (int i = 0; i < kBlock && x + i < view.width; ++i) {
                    const unsigned bit = 1u << i;
                    const PixelImage::Pixel seen = row[x + i];
                    if (patchOn && x + i <= p.lastX && ColourNear(seen, p.first, patchTolerance))
                        patchBits |= bit;
                    if (edgeOn && x + i <= e.lastX && ColourNear(seen, e.first, edgeTolerance))
                        edgeBits |= bit;
                    if (otherOn && x + i <= o.lastX && ColourNear(seen, o.first, edgeTolerance))
                        otherBits |= bit;
                }
            }
            // The positions that passed, in order, each tested whole.
            for (unsigned left = patchBits | edgeBits | otherBits; left != 0; left &= left - 1) {
                const int i = std::countr_zero(left);
                const unsigned bit = 1u << i;
                const int at = x + i;
                if ((patchBits & bit) && patch->MatchesAt(view, at, y, patchTolerance)) {
                    finds.patch = p.Centre(at, y);
                    return finds;
                }
                if (edgeOn && (edgeBits & bit) && edge.MatchesAt(view, at, y, edgeTolerance)) {
                    finds.edge = e.Centre(at, y);
                    if (!patchOn) return finds;
                    edgeOn = false;
                    otherOn = false;
                }
                if (otherOn && (otherBits & bit) &&
                    otherEdge.MatchesAt(view, at, y, edgeTolerance)) {
                    finds.otherEdge = o.Centre(at, y);
                    otherOn = false;
                }
            }
        }
    }
    return finds;
}

}  // namespace dw

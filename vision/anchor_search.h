// The anchor search: templates found by per-channel colour tolerance in a
// region of the window snapshot, in place and in one pass for all of them.
#pragma once

#include <optional>

#include "platform/geometry.h"
#include "platform/pixel_image.h"
#include "vision/pixel_view.h"

namespace dw {

// A template prepared for the search: its pixels with the top byte cleared.
class SearchTemplate {
public:
    SearchTemplate() = default;
    explicit SearchTemplate(const PixelImage& picture);

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    bool IsEmpty() const { return image_.IsEmpty(); }
    const PixelImage& Image() const { return image_; }

    // Every pixel of the template lies within the tolerance of the view's
    // pixel under it, in each of red, green and blue (the template placed
    // with its top-left on (x, y), wholly inside the view).
    bool MatchesAt(const PixelView& view, int x, int y, int tolerance) const;

private:
    PixelImage image_;
};

// What one pass found: the centre (x + w / 2, y + h / 2, halves rounded
// toward zero) of each template's first match in the scan order, in the
// view's coordinates.
struct AnchorFinds {
    std::optional<Point> patch;
    std::optional<Point> edge;       // the second template
    std::optional<Point> otherEdge;  // the third template
};

// Searches the view once for up to three templates. Positions are visited as
// FindTemplate visits them (rows from the top, each row from the left) and
// every template is tried at each position where it fits wholly in the view.
// The pass ends at the first match of `patch`, or, without a patch, at the
// first match of `edge`; `otherEdge` is tried only until `edge` has matched.
// So each find is the one FindTemplate gives for that template alone,
// wherever the caller still needs it: the patch first, else the edge, else
// the other edge. An empty template never matches.
AnchorFinds FindAnchors(const PixelView& view, const SearchTemplate* patch, int patchTolerance,
                        const SearchTemplate& edge, const SearchTemplate& otherEdge,
                        int edgeTolerance);

}  // namespace dw

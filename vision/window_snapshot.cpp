/*
 * Keeps a copy of the screen under one window and answers pixel reads from it, fetching from the
 * screen only on demand. BeginWindowArea fixes the origin and the image size and empties the list
 * of copied parts. Reads of the snapshot then go through Prepare to CopyRegion, which captures
 * what that list does not cover yet and adds it. Regions arrive with inclusive edges and are
 * turned into exclusive ones before any clipping. The mutex is recursive because these methods
 * lock it again while calling one another.
 */
#include "vision/window_snapshot.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "vision/colour_ops.h"

namespace dw {

namespace {

// A region (inclusive) as a rectangle with exclusive edges; false when its
// edges cannot be told in an int or it is inverted.
bool ExclusiveRect(int left, int top, int right, int bottom, Rect& rect) {
    // Worked out in 64 bits, since right - left can overflow an int: -2000000000 to 2000000000
    // gives 4000000001, which is then refused.
    const std::int64_t width = std::int64_t{right} - left + 1;
    const std::int64_t height = std::int64_t{bottom} - top + 1;
    // The edges need their own test: left = right = INT_MAX has width 1, yet right + 1 would
    // overflow.
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX || right == INT_MAX ||
        bottom == INT_MAX) {
        return false;
    }
    rect = {left, top, right + 1, bottom + 1};
    return true;
}

}  // namespace

void WindowSnapshot::BeginWindowArea(WindowId window) {
    const Rect rect = windows_.WindowRect(window);
    std::scoped_lock lock(mutex_);
    // This list alone tells which pixels of image_ belong to the current snapshot, so emptying it
    // is what makes the old ones stale.
    copied_.clear();
    if (rect.IsEmpty()) {
        image_.Resize(0, 0);
        return;
    }
    origin_ = {rect.left, rect.top};
    image_.Resize(rect.Width() + 1, rect.Height() + 1);
}

void WindowSnapshot::CaptureWindowArea(WindowId window) {
    std::scoped_lock lock(mutex_);
    BeginWindowArea(window);
    // For an empty snapshot this passes 0 to -1, a width of 0, and CopyRegion returns without
    // touching the screen.
    CopyRegion(0, 0, image_.Width() - 1, image_.Height() - 1);
}

bool WindowSnapshot::CopyRegion(int left, int top, int right, int bottom) {
    std::scoped_lock lock(mutex_);
    Rect wanted;
    if (!ExclusiveRect(left, top, right, bottom, wanted)) return true;
    wanted = Intersect(wanted, {0, 0, image_.Width(), image_.Height()});
    if (wanted.IsEmpty()) return true;
    // What is left of the region once the parts already copied are taken out.
    pieces_.clear();
    pieces_.push_back(wanted);
    // With columns 0 to 10 already copied, a wanted 0 to 20 shrinks to 10 to 20 (exclusive edges).
    for (const Rect& done : copied_) SubtractFromAll(pieces_, done);
    bool copied = true;
    for (const Rect& piece : pieces_) {
        // Pieces are in snapshot coordinates; with the origin at x = 100, a piece starting at 10
        // is captured from screen column 110.
        const Rect onScreen{origin_.x + piece.left, origin_.y + piece.top, origin_.x + piece.right,
                            origin_.y + piece.bottom};
        if (!screen_.CaptureInto(onScreen, image_, {piece.left, piece.top})) {
            // What could not be copied reads black, as outside the snapshot.
            for (int y = piece.top; y < piece.bottom; ++y) {
                std::fill(image_.Row(y) + piece.left, image_.Row(y) + piece.right,
                          PixelImage::Pixel{0});
            }
            copied = false;
        }
        // Recorded even when the capture failed, so the black part is not tried again and later
        // calls over it return true.
        copied_.push_back(piece);
    }
    return copied;
}

// Takes no lock itself, so callers must already hold the mutex.
bool WindowSnapshot::Prepare(int left, int top, int right, int bottom, Rect& inSnapshot) {
    Rect region;
    if (!ExclusiveRect(left, top, right, bottom, region)) return false;
    // The result can be dropped because a failed part has been blacked out and is still readable.
    CopyRegion(left, top, right, bottom);
    inSnapshot = Intersect(region, {0, 0, image_.Width(), image_.Height()});
    return true;
}

PixelImage WindowSnapshot::CropRegion(WindowId window, int left, int top, int right, int bottom) {
    Rect region;
    if (!ExclusiveRect(left, top, right, bottom, region)) return {};
    if (window == windows_.DesktopWindow()) return screen_.Capture(region);

    std::scoped_lock lock(mutex_);
    Rect inside;
    // Cannot return false here, as the same edges passed ExclusiveRect above.
    Prepare(left, top, right, bottom, inside);
    PixelImage cropped(region.Width(), region.Height());
    if (inside.IsEmpty()) return cropped;
    for (int y = inside.top; y < inside.bottom; ++y) {
        // A region starting at column -5 has inside.left = 0, so its pixels land from column 5 of
        // the result.
        std::memcpy(cropped.Row(y - top) + (inside.left - left), image_.Row(y) + inside.left,
                    static_cast<std::size_t>(inside.Width()) * sizeof(PixelImage::Pixel));
    }
    return cropped;
}

PixelView WindowSnapshot::RegionView(int left, int top, int right, int bottom) {
    std::scoped_lock lock(mutex_);
    Rect region;
    if (!ExclusiveRect(left, top, right, bottom, region)) return {};
    Rect inside;
    Prepare(left, top, right, bottom, inside);
    if (inside == region) return PixelView::Of(image_).Sub(region);
    // Partly outside: black there, as CropRegion gives it.
    cropped_.Resize(region.Width(), region.Height());
    // The buffer is reused between calls, so pixels of an earlier region must be wiped first.
    std::fill(cropped_.Data(),
              cropped_.Data() + static_cast<std::ptrdiff_t>(cropped_.Width()) * cropped_.Height(),
              PixelImage::Pixel{0});
    if (inside.IsEmpty()) return PixelView::Of(cropped_);
    for (int y = inside.top; y < inside.bottom; ++y) {
        std::memcpy(cropped_.Row(y - top) + (inside.left - left), image_.Row(y) + inside.left,
                    static_cast<std::size_t>(inside.Width()) * sizeof(PixelImage::Pixel));
    }
    return PixelView::Of(cropped_);
}

int WindowSnapshot::CountColourInRegion(WindowId window, Colour colour, int left, int top,
                                        int right, int bottom, int tolerance) {
    if (window == windows_.DesktopWindow()) {
        return CountColour(CropRegion(window, left, top, right, bottom), colour, tolerance);
    }
    std::scoped_lock lock(mutex_);
    Rect inside;
    if (!Prepare(left, top, right, bottom, inside)) return 0;
    const PixelImage::Pixel target = PixelImage::FromColour(colour);
    std::int64_t count = 0;
    if (!inside.IsEmpty()) {
        for (int y = inside.top; y < inside.bottom; ++y) {
            const PixelImage::Pixel* row = image_.Row(y);
            count += std::count_if(row + inside.left, row + inside.right, [&](PixelImage::Pixel p) {
                return ColourNear(p, target, tolerance);
            });
        }
    }
    // The region's part outside the snapshot reads black.
    if (ColourNear(0, target, tolerance)) {
        const std::int64_t area =
            (std::int64_t{right} - left + 1) * (std::int64_t{bottom} - top + 1);
        const std::int64_t insideArea =
            inside.IsEmpty() ? 0 : std::int64_t{inside.Width()} * inside.Height();
        count += area - insideArea;
    }
    return static_cast<int>(count);
}

// CountColourInRegion does not consult this value; it goes by its own parameter.
int WindowSnapshot::ColourTolerance() const {
    std::scoped_lock lock(mutex_);
    return colourTolerance_;
}

void WindowSnapshot::SetColourTolerance(int tolerance) {
    std::scoped_lock lock(mutex_);
    colourTolerance_ = tolerance;
}

}  // namespace dw

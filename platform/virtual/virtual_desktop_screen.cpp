// The screen of the virtual desktop: copies of screen rectangles, composited
// from the shown windows in stacking order over the desktop colour.
#include "platform/virtual/virtual_desktop.h"

#include <algorithm>
#include <array>

namespace dw {
namespace {

// Fills the part of `area` (screen coordinates) that lies in `out`, whose
// top-left pixel is at `outOrigin` on the screen.
void Fill(PixelImage& out, Point outOrigin, const Rect& area, PixelImage::Pixel pixel) {
    for (int y = area.top; y < area.bottom; ++y) {
        PixelImage::Pixel* row = out.Row(y - outOrigin.y);
        std::fill(row + (area.left - outOrigin.x), row + (area.right - outOrigin.x), pixel);
    }
}

// Copies the part of `area` that `source` (top-left pixel at `sourceOrigin`)
// covers into `out`.
void Copy(const PixelImage& source, Point sourceOrigin, PixelImage& out, Point outOrigin,
          Rect area) {
    area = Intersect(area, {sourceOrigin.x, sourceOrigin.y, sourceOrigin.x + source.Width(),
                            sourceOrigin.y + source.Height()});
    // Beside the source the intersection is inverted: nothing to copy.
    if (area.IsEmpty()) return;
    for (int y = area.top; y < area.bottom; ++y) {
        const PixelImage::Pixel* from =
            source.Row(y - sourceOrigin.y) + (area.left - sourceOrigin.x);
        std::copy(from, from + area.Width(), out.Row(y - outOrigin.y) + (area.left - outOrigin.x));
    }
}

// Fills the part of `area` that `covered` leaves free.
void FillAround(PixelImage& out, Point outOrigin, const Rect& area, const Rect& covered,
                PixelImage::Pixel pixel) {
    std::array<Rect, 4> free;
    const int count = Difference(area, covered, free);
    for (int i = 0; i < count; ++i) Fill(out, outOrigin, free[static_cast<std::size_t>(i)], pixel);
}

}  // namespace

Size VirtualDesktop::ScreenSize() const {
    return screenSize_;
}

int VirtualDesktop::BitsPerPixel() const {
    const std::lock_guard lock(mutex_);
    return bitsPerPixel_;
}

int VirtualDesktop::DotsPerInch() const {
    const std::lock_guard lock(mutex_);
    return dotsPerInch_;
}

PixelImage VirtualDesktop::Capture(const Rect& screenRect) {
    if (screenRect.IsEmpty()) return {};
    PixelImage out(screenRect.Width(), screenRect.Height(), 0);
    CaptureInto(screenRect, out, {0, 0});
    return out;
}

bool VirtualDesktop::CaptureInto(const Rect& screenRect, PixelImage& target, Point at) {
    if (screenRect.IsEmpty()) return false;
    const auto lock = Enter();
    // The target's pixel `at` shows the rectangle's top-left corner.
    const Point origin{screenRect.left - at.x, screenRect.top - at.y};
    const Rect visible = Intersect(screenRect, {0, 0, screenSize_.width, screenSize_.height});
    if (visible != screenRect) FillAround(target, origin, screenRect, visible, 0);
    if (visible.IsEmpty()) return true;
    // Windows are opaque: only those above the topmost one that covers the
    // whole rectangle can show in it.
    auto from = stack_.rbegin();
    bool covered = false;
    for (auto it = stack_.begin(); it != stack_.end() && !covered; ++it) {
        if (IsShown(*it) && Encloses(ScreenRectOf(*it), visible)) {
            from = std::make_reverse_iterator(std::next(it));
            covered = true;
        }
    }
    if (!covered) Fill(target, origin, visible, PixelImage::FromColour(desktopColour_));
    for (auto it = from; it != stack_.rend(); ++it) Paint(target, origin, *it, visible);
    return true;
}

// Paints a window and its children into the part `clip` of `out`; children
// are clipped to their parent, as on a real desktop.
void VirtualDesktop::Paint(PixelImage& out, Point outOrigin, WindowId window,
                           const Rect& clip) const {
    const Window& w = *Find(window);
    if (!w.spec.visible || w.spec.minimised) return;
    const Rect rect = ScreenRectOf(window);
    const Rect area = Intersect(rect, clip);
    if (area.IsEmpty()) return;

    const Point windowOrigin{rect.left, rect.top};
    const PixelImage::Pixel background = PixelImage::FromColour(w.spec.background);
    if (w.spec.content) {
        // The window's picture is kept and painted again only when it may
        // have changed; only the part asked for is copied out.
        PixelImage& canvas = w.canvas;
        if (!w.painted || canvas.Width() != rect.Width() || canvas.Height() != rect.Height() ||
            w.spec.content->PictureChanged()) {
            canvas.Resize(rect.Width(), rect.Height());
            std::fill(canvas.Data(),
                      canvas.Data() + static_cast<std::ptrdiff_t>(canvas.Width()) * canvas.Height(),
                      background);
            Copy(w.spec.image, {0, 0}, canvas, {0, 0}, {0, 0, canvas.Width(), canvas.Height()});
            w.spec.content->Paint(canvas);
            w.painted = true;
        }
        Copy(canvas, windowOrigin, out, outOrigin, area);
    } else {
        const Rect image{rect.left, rect.top, rect.left + w.spec.image.Width(),
                         rect.top + w.spec.image.Height()};
        FillAround(out, outOrigin, area, Intersect(image, area), background);
        Copy(w.spec.image, windowOrigin, out, outOrigin, area);
    }
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
        Paint(out, outOrigin, *it, area);
    }
}

}  // namespace dw

// The screen of the virtual desktop: copies of screen rectangles, composited
// from the shown windows in stacking order over the desktop colour.
#include "platform/virtual/virtual_desktop.h"

#include <algorithm>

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
    for (int y = area.top; y < area.bottom; ++y) {
        const PixelImage::Pixel* from =
            source.Row(y - sourceOrigin.y) + (area.left - sourceOrigin.x);
        std::copy(from, from + area.Width(), out.Row(y - outOrigin.y) + (area.left - outOrigin.x));
    }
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
    const auto lock = Enter();
    PixelImage out(screenRect.Width(), screenRect.Height(), 0);
    const Point origin{screenRect.left, screenRect.top};
    const Rect visible = Intersect(screenRect, {0, 0, screenSize_.width, screenSize_.height});
    if (visible.IsEmpty()) return out;
    Fill(out, origin, visible, PixelImage::FromColour(desktopColour_));
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) Paint(out, origin, *it, visible);
    return out;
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
        PixelImage canvas(rect.Width(), rect.Height(), background);
        Copy(w.spec.image, {0, 0}, canvas, {0, 0}, {0, 0, canvas.Width(), canvas.Height()});
        w.spec.content->Paint(canvas);
        Copy(canvas, windowOrigin, out, outOrigin, area);
    } else {
        Fill(out, outOrigin, area, background);
        Copy(w.spec.image, windowOrigin, out, outOrigin, area);
    }
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
        Paint(out, outOrigin, *it, area);
    }
}

}  // namespace dw

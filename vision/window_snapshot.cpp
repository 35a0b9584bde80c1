#include "vision/window_snapshot.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "vision/colour_ops.h"

namespace dw {

void WindowSnapshot::CaptureWindowArea(WindowId window) {
    const Rect rect = windows_.WindowRect(window);
    PixelImage image;
    if (!rect.IsEmpty()) {
        image = screen_.Capture({rect.left, rect.top, rect.right + 1, rect.bottom + 1});
    }
    std::scoped_lock lock(mutex_);
    image_ = std::move(image);
}

PixelImage WindowSnapshot::CropRegion(WindowId window, int left, int top, int right,
                                      int bottom) const {
    // In 64 bits: a region given with extreme coordinates must not overflow.
    const std::int64_t width = std::int64_t{right} - left + 1;
    const std::int64_t height = std::int64_t{bottom} - top + 1;
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX || right == INT_MAX ||
        bottom == INT_MAX) {
        return {};
    }

    if (window == windows_.DesktopWindow()) {
        return screen_.Capture({left, top, right + 1, bottom + 1});
    }

    std::scoped_lock lock(mutex_);
    PixelImage region(static_cast<int>(width), static_cast<int>(height));
    const std::int64_t firstColumn = std::max<std::int64_t>(left, 0);
    const std::int64_t endColumn = std::min<std::int64_t>(std::int64_t{right} + 1, image_.Width());
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t endRow = std::min<std::int64_t>(std::int64_t{bottom} + 1, image_.Height());
    if (firstColumn >= endColumn) return region;
    const auto columns = static_cast<std::size_t>(endColumn - firstColumn);
    for (std::int64_t y = firstRow; y < endRow; ++y) {
        std::memcpy(region.Row(static_cast<int>(y - top)) + (firstColumn - left),
                    image_.Row(static_cast<int>(y)) + firstColumn,
                    columns * sizeof(PixelImage::Pixel));
    }
    return region;
}

int WindowSnapshot::CountColourInRegion(WindowId window, Colour colour, int left, int top,
                                        int right, int bottom, int tolerance) const {
    return CountColour(CropRegion(window, left, top, right, bottom), colour, tolerance);
}

int WindowSnapshot::ColourTolerance() const {
    std::scoped_lock lock(mutex_);
    return colourTolerance_;
}

void WindowSnapshot::SetColourTolerance(int tolerance) {
    std::scoped_lock lock(mutex_);
    colourTolerance_ = tolerance;
}

}  // namespace dw

// The window snapshot: one copy of the screen content under the game
// window's rectangle, from which the game-area search and the glyph reader
// cut their regions, and the colour tolerance those searches share.
#pragma once

#include <mutex>

#include "platform/geometry.h"
#include "platform/pixel_image.h"
#include "platform/platform.h"

namespace dw {

// The user-interface thread and the play thread both search the snapshot.
// Every operation locks Mutex() itself; a caller that captures, searches and
// then reads regions of what it found holds Mutex() for the whole sequence so
// that the other thread cannot replace the snapshot or change the tolerance
// in between.
class WindowSnapshot {
public:
    WindowSnapshot(WindowSystem& windows, Screen& screen) : windows_(windows), screen_(screen) {}
    WindowSnapshot(const WindowSnapshot&) = delete;
    WindowSnapshot& operator=(const WindowSnapshot&) = delete;

    // Replaces the snapshot with the screen content under the window's
    // rectangle, one column and one row larger than the rectangle. What the
    // user sees there is copied, including any window covering the game. A
    // window that does not exist leaves an empty snapshot.
    void CaptureWindowArea(WindowId window);

    // A copy of the region (left, top)-(right, bottom), inclusive on all
    // sides, in the window's coordinates: (right - left + 1) x (bottom - top
    // + 1) pixels, black where the region leaves the snapshot. For the
    // desktop window the region is read live from the screen. An inverted
    // region gives an empty image.
    PixelImage CropRegion(WindowId window, int left, int top, int right, int bottom) const;

    // CountColour over CropRegion.
    int CountColourInRegion(WindowId window, Colour colour, int left, int top, int right,
                            int bottom, int tolerance) const;

    // The snapshot itself; valid only while Mutex() is held.
    const PixelImage& Image() const { return image_; }

    // The tolerance of the searches in progress: 0 at rest, raised by a
    // search while it runs.
    int ColourTolerance() const;
    void SetColourTolerance(int tolerance);

    std::recursive_mutex& Mutex() const { return mutex_; }

private:
    WindowSystem& windows_;
    Screen& screen_;
    PixelImage image_;
    int colourTolerance_ = 0;
    mutable std::recursive_mutex mutex_;
};

}  // namespace dw

// The window snapshot: one copy of the screen content under the game
// window's rectangle, from which the game-area search and the glyph reader
// cut their regions, and the colour tolerance those searches share.
#pragma once

#include <mutex>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_image.h"
#include "platform/platform.h"
#include "vision/pixel_view.h"

namespace dw {

// The user-interface thread and the play thread both search the snapshot.
// Every operation locks Mutex() itself; a caller that captures, searches and
// then reads regions of what it found holds Mutex() for the whole sequence so
// that the other thread cannot replace the snapshot or change the tolerance
// in between.
//
// A snapshot is copied from the screen only where it is read: a search reads
// one part of the window, and copying the rest would be wasted. Each part is
// copied the first time it is read and never again until the next snapshot,
// so what was read once stays as it was. The memory is kept from one
// snapshot to the next.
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

    // Starts a new snapshot of the window, as CaptureWindowArea, of which
    // nothing is copied yet: each region is copied when it is first read.
    void BeginWindowArea(WindowId window);

    // Copies the part of the region (left, top)-(right, bottom), inclusive,
    // that lies in the snapshot and was not copied yet. False when a copy
    // failed.
    bool CopyRegion(int left, int top, int right, int bottom);

    // A copy of the region (left, top)-(right, bottom), inclusive on all
    // sides, in the window's coordinates: (right - left + 1) x (bottom - top
    // + 1) pixels, black where the region leaves the snapshot. For the
    // desktop window the region is read live from the screen. An inverted
    // region gives an empty image.
    PixelImage CropRegion(WindowId window, int left, int top, int right, int bottom);

    // The region as CropRegion gives it, read in place where it lies wholly in
    // the snapshot, else from a copy kept for the purpose. Valid while
    // Mutex() is held, until the next call or snapshot. Empty for an empty
    // or inverted region.
    PixelView RegionView(int left, int top, int right, int bottom);

    // CountColour over CropRegion, counted in place.
    int CountColourInRegion(WindowId window, Colour colour, int left, int top, int right,
                            int bottom, int tolerance);

    // The snapshot's memory; valid only while Mutex() is held, and only where
    // CopyRegion copied it.
    const PixelImage& Image() const { return image_; }

    // The tolerance of the searches in progress: 0 at rest, raised by a
    // search while it runs.
    int ColourTolerance() const;
    void SetColourTolerance(int tolerance);

    std::recursive_mutex& Mutex() const { return mutex_; }

private:
    // The region's part in the snapshot (exclusive edges), after copying it;
    // false when the region is too large to describe.
    bool Prepare(int left, int top, int right, int bottom, Rect& inSnapshot);

    WindowSystem& windows_;
    Screen& screen_;
    PixelImage image_;
    Point origin_;              // the window's top-left corner on the screen
    std::vector<Rect> copied_;  // parts of image_ copied for this snapshot
    std::vector<Rect> pieces_;  // scratch of CopyRegion
    PixelImage cropped_;        // RegionView's copy of a region partly outside
    int colourTolerance_ = 0;
    mutable std::recursive_mutex mutex_;
};

}  // namespace dw

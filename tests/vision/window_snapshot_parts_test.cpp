// A snapshot copied part by part as it is read holds what a whole copy
// holds, and copies no pixel twice.
#include <gtest/gtest.h>

#include "fake_desktop.h"
#include "vision/colour_ops.h"
#include "vision/window_snapshot.h"

namespace dw {
namespace {

constexpr WindowId kGame{7};

// All four edges are inclusive, in window coordinates: {7, 7, 7, 7} is a single pixel.
struct Region {
    int left, top, right, bottom;
};
// The second region overlaps the first and the third covers the whole window, so the later ones
// have nothing new to copy. Some reach past the edges, and {30, 30, 33, 31} lies wholly outside.
constexpr Region kRegions[] = {
    {3, 4, 9, 8},     {5, 6, 20, 15},   {0, 0, 20, 15}, {-4, -2, 3, 3},
    {18, 12, 25, 19}, {30, 30, 33, 31}, {7, 7, 7, 7},   {-10, 5, 40, 5},
};

// Copies a view into an image of its own, so that it can be compared with a cropped region.
PixelImage Of(const PixelView& view) {
    PixelImage image(view.width, view.height);
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) image.At(x, y) = view.Row(y)[x];
    return image;
}

TEST(WindowSnapshotParts, RegionsReadAsFromAWholeCopyAndNoPixelIsCopiedTwice) {
    test::FakeWindows windows;
    // The edges are inclusive here too: 30 - 10 + 1 = 21 columns and 35 - 20 + 1 = 16 rows.
    windows.rects[kGame] = {10, 20, 30, 35};  // a 21 x 16 snapshot
    test::FakeScreen screen(test::CoordinatePicture(64, 48));
    WindowSnapshot whole(windows, screen);
    whole.CaptureWindowArea(kGame);
    WindowSnapshot parts(windows, screen);
    parts.BeginWindowArea(kGame);
    // The whole copy above has already been counted, so the counter restarts to measure the
    // partial reads alone.
    screen.capturedPixels = 0;
    for (const Region& r : kRegions) {
        SCOPED_TRACE(r.left);
        EXPECT_EQ(parts.CropRegion(kGame, r.left, r.top, r.right, r.bottom),
                  whole.CropRegion(kGame, r.left, r.top, r.right, r.bottom));
        EXPECT_EQ(Of(parts.RegionView(r.left, r.top, r.right, r.bottom)),
                  whole.CropRegion(kGame, r.left, r.top, r.right, r.bottom));
        for (const Colour colour : {MakeColour(12, 22, 7), Colour{0}}) {
            for (const int tolerance : {0, 3, 40}) {
                EXPECT_EQ(parts.CountColourInRegion(kGame, colour, r.left, r.top, r.right, r.bottom,
                                                    tolerance),
                          CountColour(whole.CropRegion(kGame, r.left, r.top, r.right, r.bottom),
                                      colour, tolerance));
            }
        }
    }
    // Exactly 336 pixels: more would mean that overlapping regions were copied again, fewer that
    // part of the window was never read.
    EXPECT_EQ(screen.capturedPixels, 21 * 16);
}

// Once read, a part stays as it was read until the next snapshot, even when
// the screen changes under it.
TEST(WindowSnapshotParts, WhatWasReadStaysUntilTheNextSnapshot) {
    test::FakeWindows windows;
    windows.rects[kGame] = {0, 0, 10, 10};
    test::FakeScreen screen(test::CoordinatePicture(20, 20));
    WindowSnapshot snapshot(windows, screen);
    snapshot.BeginWindowArea(kGame);
    EXPECT_EQ(snapshot.CropRegion(kGame, 2, 2, 4, 4).ColourAt(0, 0), MakeColour(2, 2, 7));
    // The first pixel changed has already been read, the second has not.
    screen.picture.SetColour(2, 2, 0x123456);
    screen.picture.SetColour(6, 6, 0x654321);
    // This region takes in both, so it must join the kept old pixel at (2, 2) with the fresh one
    // at (6, 6).
    const PixelImage wider = snapshot.CropRegion(kGame, 0, 0, 8, 8);
    EXPECT_EQ(wider.ColourAt(2, 2), MakeColour(2, 2, 7));
    EXPECT_EQ(wider.ColourAt(6, 6), 0x654321u);
    // Beginning again drops what was kept, so the same pixel now shows the changed screen.
    snapshot.BeginWindowArea(kGame);
    EXPECT_EQ(snapshot.CropRegion(kGame, 2, 2, 2, 2).ColourAt(0, 0), 0x123456u);
}

}  // namespace
}  // namespace dw

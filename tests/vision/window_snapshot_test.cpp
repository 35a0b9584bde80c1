/*
 * Checks how a captured window area is stored, cropped and counted, using a fake desktop whose
 * pixels encode their own position. The fixture captures one 20 x 15 window before every test, so
 * a test starts with a filled snapshot and can tell from a colour which screen pixel it came from.
 * Later changes to the fake screen reach the window's regions only after another capture, while
 * the desktop window is read live.
 */
#include "vision/window_snapshot.h"

#include <gtest/gtest.h>

#include <climits>

#include "fake_desktop.h"

namespace dw {
namespace {

using test::CoordinatePicture;
using test::kDesktop;

constexpr WindowId kGame{7};
constexpr WindowId kGone{8};

class WindowSnapshotTest : public testing::Test {
protected:
    WindowSnapshotTest() : screen(CoordinatePicture(64, 48)), snapshot(windows, screen) {
        windows.rects[kGame] = {10, 20, 30, 35};  // 20 x 15
        snapshot.CaptureWindowArea(kGame);
    }

    // The snapshot is built from both fakes, so they are declared before it: members are
    // constructed in this order and destroyed in reverse.
    test::FakeWindows windows;
    test::FakeScreen screen;
    WindowSnapshot snapshot;
};

TEST_F(WindowSnapshotTest, SnapshotStartsAtTheWindowCornerAndIsOnePixelLarger) {
    EXPECT_EQ(snapshot.Image().GetSize(), (Size{21, 16}));
    EXPECT_EQ(snapshot.Image().ColourAt(0, 0), MakeColour(10, 20, 7));
    // The window's right and bottom edges, 30 and 35, are captured too: 30 - 10 + 1 = 21 columns
    // and 35 - 20 + 1 = 16 rows.
    EXPECT_EQ(snapshot.Image().ColourAt(20, 15), MakeColour(30, 35, 7));
}

TEST_F(WindowSnapshotTest, CropRegionIsInclusiveAndBlackOutsideTheSnapshot) {
    struct Case {
        int left, top, right, bottom;
        Size size;
        Point probe;  // in the region
        Colour colour;
    };
    const Colour black = 0;
    // Bounds are relative to the window and both ends count. For 19,14 to 22,16 the region is 4 x
    // 3, and probe 1,1 is snapshot pixel 20,15, the last one captured; one step right or down is
    // already black. A negative left shifts the picture: with left -2, probe 2,0 is snapshot pixel
    // 0,0.
    const Case cases[] = {
        {3, 4, 3, 4, {1, 1}, {0, 0}, MakeColour(13, 24, 7)},
        {0, 0, 20, 15, {21, 16}, {20, 15}, MakeColour(30, 35, 7)},
        {2, 3, 5, 9, {4, 7}, {3, 6}, MakeColour(15, 29, 7)},
        {-2, 0, 1, 0, {4, 1}, {0, 0}, black},
        {-2, 0, 1, 0, {4, 1}, {2, 0}, MakeColour(10, 20, 7)},
        {19, 14, 22, 16, {4, 3}, {1, 1}, MakeColour(30, 35, 7)},
        {19, 14, 22, 16, {4, 3}, {2, 1}, black},
        {19, 14, 22, 16, {4, 3}, {1, 2}, black},
        {30, 30, 31, 31, {2, 2}, {1, 1}, black},
    };
    for (const Case& c : cases) {
        const PixelImage region = snapshot.CropRegion(kGame, c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(region.GetSize(), c.size) << c.left << "," << c.top;
        EXPECT_EQ(region.ColourAt(c.probe.x, c.probe.y), c.colour)
            << c.left << "," << c.top << " at " << c.probe.x << "," << c.probe.y;
    }
}

TEST_F(WindowSnapshotTest, InvertedRegionsAreEmpty) {
    EXPECT_TRUE(snapshot.CropRegion(kGame, 5, 5, 4, 9).IsEmpty());
    EXPECT_TRUE(snapshot.CropRegion(kGame, 5, 5, 9, 4).IsEmpty());
    // The width of this region, 2^32, does not fit in an int, and the result must still be empty.
    EXPECT_TRUE(snapshot.CropRegion(kGame, INT_MIN, 0, INT_MAX, 0).IsEmpty());
    // A tolerance of 255 would accept any colour, so the zero comes from the region alone.
    EXPECT_EQ(snapshot.CountColourInRegion(kGame, 0, 5, 5, 4, 9, 255), 0);
}

TEST_F(WindowSnapshotTest, TheDesktopWindowReadsTheLiveScreen) {
    screen.picture.SetColour(12, 22, 0xABCDEF);
    EXPECT_EQ(snapshot.CropRegion(kDesktop, 12, 22, 12, 22).ColourAt(0, 0), 0xABCDEFu);
    // The window's region still shows the colour from the fixture's capture, although the screen
    // has changed at that very pixel.
    EXPECT_EQ(snapshot.CropRegion(kGame, 2, 2, 2, 2).ColourAt(0, 0), MakeColour(12, 22, 7));
    snapshot.CaptureWindowArea(kGame);
    EXPECT_EQ(snapshot.CropRegion(kGame, 2, 2, 2, 2).ColourAt(0, 0), 0xABCDEFu);
}

TEST_F(WindowSnapshotTest, CountColourInRegionCountsTheWholeInclusiveRegion) {
    // Blue 7 everywhere; red and green vary with the position.
    EXPECT_EQ(snapshot.CountColourInRegion(kGame, MakeColour(12, 22, 7), 0, 0, 4, 4, 0), 1);
    // The region covers screen columns 10 to 14 and rows 20 to 24. With tolerance 1, red 11 to 13
    // and green 21 to 23 match, 3 x 3 = 9 pixels; the corners count because each channel is
    // compared by itself.
    EXPECT_EQ(snapshot.CountColourInRegion(kGame, MakeColour(12, 22, 7), 0, 0, 4, 4, 1), 9);
    EXPECT_EQ(snapshot.CountColourInRegion(kGame, MakeColour(12, 22, 7), 0, 0, 4, 4, 255), 25);
    // The black border outside the snapshot counts too.
    EXPECT_EQ(snapshot.CountColourInRegion(kGame, 0, -3, 0, 0, 0, 0), 3);
}

TEST_F(WindowSnapshotTest, AWindowThatIsGoneLeavesAnEmptySnapshot) {
    snapshot.CaptureWindowArea(kGone);
    EXPECT_TRUE(snapshot.Image().IsEmpty());
    // The region keeps its requested size even when nothing was captured: 0 to 1 inclusive gives 2
    // x 2.
    EXPECT_EQ(snapshot.CropRegion(kGone, 0, 0, 1, 1), PixelImage(2, 2));
}

TEST_F(WindowSnapshotTest, ColourToleranceRestsAtZero) {
    EXPECT_EQ(snapshot.ColourTolerance(), 0);
    snapshot.SetColourTolerance(35);
    EXPECT_EQ(snapshot.ColourTolerance(), 35);
}

}  // namespace
}  // namespace dw

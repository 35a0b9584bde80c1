/*
 * Pins the pixel figures that turn a called number into a panel position, and a game-area point
 * into a click and then a screen position.
 */
#include "engine/board_layout.h"

#include <gtest/gtest.h>

#include "engine/game_coordinates.h"

namespace dw {
namespace {

TEST(BoardLayout, CalledPanelHoldsFiveRowsOfFifteen) {
    struct Case {
        int number;
        Point glyph;
    };
    // Columns are 24 pixels apart and rows 21: 75 is column 14 of row 4, counted from 0, so x is
    // 102 + 14 * 24 = 438 and y is 10 + 4 * 21 = 94.
    const Case cases[] = {
        {1, {102, 10}}, {2, {126, 10}}, {15, {438, 10}}, {16, {102, 31}}, {75, {438, 94}},
    };
    for (const Case& c : cases) EXPECT_EQ(CalledPanelPoint(c.number), c.glyph) << c.number;
}

TEST(GameCoordinates, GameAreaLiesAtTheAnchorOrIsTheWholeWindowWhenNotLocated) {
    const Rect window{100, 200, 1300, 1000};
    EXPECT_EQ(GameAreaRect(window, {0, 0}), window);
    // Window corner plus anchor is (400, 350); the area starts 56 pixels left of it and 37 above.
    EXPECT_EQ(GameAreaRect(window, {300, 150}), (Rect{344, 313, 879, 802}));
}

TEST(GameCoordinates, ClickPlaneIsTheGameAreaShiftedThirteenPixels) {
    const Rect window{100, 200, 1300, 1000};
    const Point anchor{300, 150};
    const Point click = GameToClick({5, 324});
    EXPECT_EQ(click, (Point{18, 324}));

    // The click lands on the game-area point it was made from.
    const Rect area = GameAreaRect(window, anchor);
    EXPECT_EQ(ClickToScreen(click, window, anchor), (Point{area.left + 5, area.top + 324}));
    EXPECT_EQ(ClickToScreen({0, 0}, window, anchor), (Point{331, 313}));
}

}  // namespace
}  // namespace dw

// The three coordinate planes of the game and the conversions between them.
//
// Screen coordinates are the desktop's. Game-area coordinates are relative
// to the 535 x 489 rectangle in which the game draws itself; its position is
// fixed by the anchor that the game-area locator finds, relative to the
// browser window's top-left corner. Click coordinates, the plane in which
// every click is stored, lie 13 pixels left of the game-area plane, so a
// click meant for game-area point (x, y) is stored as (x + 13, y).
#pragma once

#include "platform/geometry.h"

namespace dw {

inline constexpr Size kGameAreaSize{535, 489};
// Where the game area lies relative to the anchor.
inline constexpr Point kGameAreaFromAnchor{-56, -37};
inline constexpr int kClickPlaneShift = 13;

inline constexpr Point GameToClick(Point game) {
    return {game.x + kClickPlaneShift, game.y};
}

// The screen rectangle of the game area in a window. An anchor of (0, 0)
// means the game was not located, and the whole window stands for it.
inline constexpr Rect GameAreaRect(const Rect& window, Point anchor) {
    if (anchor == Point{}) return window;
    const int left = window.left + anchor.x + kGameAreaFromAnchor.x;
    const int top = window.top + anchor.y + kGameAreaFromAnchor.y;
    return {left, top, left + kGameAreaSize.width, top + kGameAreaSize.height};
}

// The screen point of a point in click coordinates.
inline constexpr Point ClickToScreen(Point click, const Rect& window, Point anchor) {
    return {window.left + anchor.x + kGameAreaFromAnchor.x - kClickPlaneShift + click.x,
            window.top + anchor.y + kGameAreaFromAnchor.y + click.y};
}

// The rectangle of game-area points a button's face of the size covers
// around its centre (click coordinates).
inline constexpr Rect ButtonFaceRect(Point clickCentre, Size size) {
    const Point c{clickCentre.x - kClickPlaneShift, clickCentre.y};
    return {c.x - size.width / 2, c.y - size.height / 2, c.x + (size.width + 1) / 2,
            c.y + (size.height + 1) / 2};
}

}  // namespace dw

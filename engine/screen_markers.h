// Where board reading looks: the markers that tell the screens, the card
// count and the round's pattern apart, each a template laid at a fixed
// game-area point, and the strip of the tokens won. The template cutter
// cuts the user's templates at the same places.
#pragma once

#include <array>
#include <utility>

#include "engine/board_templates.h"
#include "engine/board_types.h"
#include "engine/screen_kind.h"

namespace dw {

inline constexpr MarkerTest kThreeCards{5091, {1, 287}, 35};
inline constexpr MarkerTest kSixCards{5031, {3, 345}, 35};

struct PatternMarker {
    MarkerTest test;
    TargetPattern pattern;
};
// Tried in this order; the first that matches names the round's pattern.
inline constexpr std::array<PatternMarker, 12> kPatternMarkers = {{
    {{5081, {493, 90}, 35}, TargetPattern::Block4x4},
    {{5089, {500, 95}, 35}, TargetPattern::BigCorner},
    {{5078, {493, 108}, 35}, TargetPattern::AnyColumn},
    {{5086, {490, 92}, 35}, TargetPattern::Rect3x2},
    {{5079, {507, 95}, 45}, TargetPattern::Square3x3},
    {{5085, {505, 107}, 45}, TargetPattern::Cross},
    {{5088, {500, 108}, 45}, TargetPattern::AnyRow},
    {{5087, {502, 107}, 45}, TargetPattern::AnyLine},
    {{5090, {500, 92}, 45}, TargetPattern::Plus},
    {{5083, {495, 92}, 45}, TargetPattern::CornerTriangle},
    {{5077, {502, 91}, 45}, TargetPattern::SmallX},
    {{5094, {490, 108}, 45}, TargetPattern::Diagonal},
}};

// The screens between boards.
struct DialogScreen {
    MarkerTest test;
    Point button;  // click coordinates of its centre
    int picture;   // resource id of the button's picture
    ScreenKind kind;
    Size size;  // of the button, as its picture
};
inline constexpr std::array<DialogScreen, 2> kDialogs = {{
    {{5032, {238, 201}, 28}, {281, 206}, 5055, ScreenKind::ResumeDialog, {79, 29}},
    {{5026, {251, 218}, 28}, {281, 223}, 5056, ScreenKind::OkDialog, {34, 29}},
}};
inline constexpr MarkerTest kBusyScreen{587, {160, 58}, 28};
inline constexpr std::array<std::array<MarkerTest, 2>, 2> kEndOfRoundPairs = {{
    {{{138, {196, 178}, 105}, {5066, {166, 230}, 105}}},
    {{{614, {198, 192}, 105}, {5065, {164, 229}, 105}}},
}};
inline constexpr MarkerTest kEndOfRoundSingle{593, {163, 228}, 28};
inline constexpr std::array<MarkerTest, 4> kInterludes = {{
    {5053, {249, 92}, 28},
    {5054, {189, 42}, 28},
    {5050, {173, 42}, 28},
    {5052, {438, 169}, 28},
}};
inline constexpr std::array<MarkerTest, 3> kBoardScreens = {{
    {130, {64, 270}, 28},
    {617, {162, 328}, 28},
    {5099, {161, 302}, 86},
}};

// The tokens won are read from a strip this long that starts in this
// column, at one of these rows.
inline constexpr int kTokenStripLeft = 300;
inline constexpr int kTokenStripLength = 80;
inline constexpr std::pair<int, int> kTokenStripTops{170, 197};
// The rows the end-of-round looks write the count at, the most common
// first: a digit's picture is its 13 rows from there, whatever the rows
// its own ink begins at.
inline constexpr std::array<int, 3> kTokenRows = {174, 187, 181};
// The token digits are light yellow; ink lies this close to that colour.
inline constexpr Colour kTokenInk = MakeColour(255, 255, 102);
inline constexpr double kTokenInkDistance = 80;
inline constexpr int kTokenDigitHeight = 13;

}  // namespace dw

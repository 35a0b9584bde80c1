// Draws the game picture of a TableView: the screen it names, in the game's
// colours, with every element where the assistant looks for it.
#pragma once

#include "platform/pixel_image.h"
#include "practice/table_view.h"

namespace dw::practice {

// Paints the whole 535 x 489 picture (the image must have that size).
void PaintTable(const TableView& view, PixelImage& picture);

// The game's palette where other code needs the same colours.
namespace palette {
inline constexpr Colour kCellPlain = MakeColour(204, 193, 220);    // lavender
inline constexpr Colour kCellPattern = MakeColour(237, 234, 225);  // cream
inline constexpr Colour kCellCentre = MakeColour(198, 195, 202);   // grey
inline constexpr Colour kDaub = MakeColour(228, 64, 150);
inline constexpr Colour kCellInk = MakeColour(40, 30, 64);
inline constexpr Colour kTokenDigit = MakeColour(255, 255, 102);
inline constexpr Colour kWhite = MakeColour(255, 255, 255);
}  // namespace palette

}  // namespace dw::practice

// The board view as a list of drawing operations: what goes where, in what
// colour and font, worked out from the model alone. A toolkit paints the
// list in order; tests read positions and colours from it exactly.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace dw {

class CRazurerIdoruBoard;

// Bitmap resources of the board view.
inline constexpr int kSkinBitmap = 577;
inline constexpr int kDaubMarkBitmap = 150;
inline constexpr int kCrossMarkBitmap = 573;
inline constexpr int kHintArrowBitmap = 574;
inline constexpr int kBingoArrowBitmap = 5045;
inline constexpr int kBingoPictureBitmap = 5059;

inline constexpr Colour kCardBackgroundColour = MakeColour(239, 213, 169);
inline constexpr Colour kCellPlainColour = MakeColour(74, 57, 3);
// A cell the game highlights as part of the round's pattern.
inline constexpr Colour kCellPatternColour = MakeColour(0, 0, 128);
inline constexpr Colour kCellUnreadColour = MakeColour(255, 0, 0);
inline constexpr Colour kCounterColour = MakeColour(50, 0, 32);

enum class FontRole {
    Cell,     // "MS Sans Serif" 8 points, normal
    Counter,  // "Arial" 10 points, bold
};

// One drawing operation. Pictures are drawn with their top-left at `at`;
// keyed ones leave the pixels of their own top-left pixel's colour undrawn
// (the skin is not keyed). A card is `rect` outlined in black and filled
// with `colour`. A text is one line in `colour` on a transparent
// background, centred both ways in `rect` or at its top-left.
struct DrawItem {
    enum class Kind {
        Picture,  // the bitmap resource `resourceId`
        Image,    // `image`, a picture held by the model, keyed
        Card,
        Text,
    };

    static DrawItem Picture(int resourceId, Point at, bool keyed = true);
    static DrawItem Image(PixelImage image, Point at);
    static DrawItem Card(Rect rect);
    static DrawItem Text(Rect box, std::string text, Colour colour, FontRole font, bool centred);

    Kind kind = Kind::Picture;
    int resourceId = 0;
    bool keyed = false;
    PixelImage image;
    Point at;
    Rect rect;
    Colour colour = 0;
    std::string text;
    FontRole font = FontRole::Cell;
    bool centred = false;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// The pixel height of a font of this many points at a fixed 96 dots per
// inch, whatever the screen's resolution.
int FontPixelHeight(int points);

// The cell point of a card's top-left cell in the view.
Point CardViewOrigin(int cardCount, int card);

// Everything the board view shows, in painting order, read under the
// board's lock.
std::vector<DrawItem> DrawBoardView(const CRazurerIdoruBoard& board);

}  // namespace dw

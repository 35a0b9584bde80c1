// Where things are on the 535 x 489 game picture. The positions are those
// at which the assistant samples and clicks, so the picture is built around
// them: every cell's number glyph has its top-left corner at the cell's
// sample point, and every button's centre is its click point.
#pragma once

#include "platform/geometry.h"

namespace dw::practice {

inline constexpr int kGameWidth = 535;
inline constexpr int kGameHeight = 489;

// The top-left corner of the game's logo patch that the assistant searches
// for; the game area's origin lies 56 left of and 37 above its centre.
inline constexpr Point kLogoPatch{51, 32};

inline constexpr int kColumns = 5;
inline constexpr int kRows = 5;
inline constexpr int kCellsPerCard = kColumns * kRows;
inline constexpr int kCentreCell = 2 * kRows + 2;
inline constexpr int kMaxCards = 6;

// Index of a cell within a card: column-major, like the assistant's model.
constexpr int CellIndex(int column, int row) {
    return column * kRows + row;
}

struct CardLayout {
    Point origin;  // sample point of column 0, row 0
    int pitch;
};

// Screen position of card slot `card` when `cardCount` cards are in play.
// With one card the card sits in slot 1.
constexpr CardLayout LayoutOf(int cardCount, int card) {
    if (cardCount == 6) {
        if (card < 4) return {{5 + 136 * card, 372}, 25};
        return {{card == 4 ? 5 : 413, 217}, 25};
    }
    return {{5 + 184 * card, 324}, 35};
}

constexpr Point SamplePoint(int cardCount, int card, int column, int row) {
    const CardLayout l = LayoutOf(cardCount, card);
    return {l.origin.x + l.pitch * column, l.origin.y + l.pitch * row};
}

// The slots that hold a card: slot 1 alone with one card.
constexpr bool SlotInPlay(int cardCount, int slot) {
    return cardCount == 1 ? slot == 1 : slot < cardCount;
}

// A cell's square: the number glyph sits in it with its top-left corner at
// the sample point, 5 pixels from the square's left edge.
constexpr Rect CellBox(int cardCount, int card, int column, int row) {
    const Point p = SamplePoint(cardCount, card, column, row);
    if (cardCount == 6) return {p.x - 5, p.y - 7, p.x + 18, p.y + 15};
    return {p.x - 5, p.y - 9, p.x + 23, p.y + 19};
}

// Centre of the bingo button (game picture coordinates) and its face.
constexpr Point BingoButtonCentre(int cardCount) {
    return cardCount == 6 ? Point{175, 300} : Point{75, 210};
}
constexpr Rect BingoButtonRect(int cardCount) {
    const Point c = BingoButtonCentre(cardCount);
    return cardCount == 6 ? Rect{c.x - 44, c.y - 20, c.x + 45, c.y + 21}
                          : Rect{c.x - 55, c.y - 22, c.x + 56, c.y + 23};
}

// Top-left corner of number n's glyph in the called-numbers panel.
constexpr Point PanelPoint(int n) {
    return {102 + 24 * ((n - 1) % 15), 10 + 21 * ((n - 1) / 15)};
}

// Dialog buttons: the Resume button is 79 x 29, the OK button 34 x 29.
inline constexpr Rect kResumeButton{229, 192, 308, 221};
inline constexpr Rect kOkButton{251, 209, 285, 238};

// The end-of-game screen. The end button's left edge (the part the
// assistant searches for) has its top-left corner here; the white token
// number stands in a box up and to the left of it.
inline constexpr Point kEndButtonEdge{300, 330};
inline constexpr int kEndButtonWidth = 150;
inline constexpr int kEndButtonFaceHeight = 23;
inline constexpr int kEndButtonLipHeight = 10;
inline constexpr Rect kEndButton{kEndButtonEdge.x, kEndButtonEdge.y - 3,
                                 kEndButtonEdge.x + kEndButtonWidth,
                                 kEndButtonEdge.y + kEndButtonFaceHeight + kEndButtonLipHeight};
// The assistant's anchor on this screen: the centre of the 7 x 23 edge.
inline constexpr Point kEndAnchor{kEndButtonEdge.x + 3, kEndButtonEdge.y + 11};
// Box of the white token number (inclusive corners as the reader gives them).
inline constexpr Rect kEndNumberBox{kEndAnchor.x - 176, kEndAnchor.y - 146, kEndAnchor.x - 106,
                                    kEndAnchor.y - 125};

// Where the end-of-round screens write the tokens won, one row per variant.
inline constexpr int kTokenDigitsX = 300;
inline constexpr int kTokenDigitsY[3] = {174, 187, 181};

}  // namespace dw::practice

// Where things are: the cards, the bingo button and the called-numbers panel
// in the game area, and where the board view marks moves. Positions depend
// on the number of cards in play (1, 3 or 6).
#pragma once

#include <array>
#include <span>

#include "engine/board_types.h"
#include "platform/geometry.h"

namespace dw {

// The card indexes that are played, checked and drawn: card 1 alone with one
// card (it sits in the middle slot of the three-card layout), cards 0 to 2
// with three, all six with six. Any other count has no card in play.
std::span<const int> CardsInPlay(int cardCount);

// The game-area point at which the number glyph of a cell is matched (its
// top-left corner). With 1 or 3 cards only cards 0 to 2 have a place.
Point CellSamplePoint(int cardCount, int card, int column, int row);

// Click coordinates of the game's bingo button.
Point BingoButtonClickPoint(int cardCount);
// The size of the bingo button's face around that point: with 1 or 3 cards
// ([0]) and with 6 ([1]).
inline constexpr std::array<Size, 2> kBingoButtonSize = {{{111, 45}, {89, 41}}};

// Where the board view marks a daub move on a cell.
Point CellViewPoint(int cardCount, int card, int column, int row);

// Where the board view marks a bingo move.
inline constexpr Point kBingoViewPoint{44, 48};

// Top-left corner of the glyph of number 1 to 75 in the called-numbers panel
// (5 rows of 15).
constexpr Point CalledPanelPoint(int number) {
    return {102 + 24 * ((number - 1) % 15), 10 + 21 * ((number - 1) / 15)};
}

}  // namespace dw

// A board of the practice table's other look for the learner's tests: each
// card shows in every column five of that column's numbers, from `shift` on.
#pragma once

#include "practice/table_view.h"

namespace dw::practice {

inline TableView OtherLookBoard(int cards, int shift = 0) {
    TableView view;
    view.screen = Screen::Board;
    view.theme = Theme::Alt;
    view.cardCount = cards;
    for (Card& card : view.cards)
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row)
                card.numbers[CellIndex(column, row)] =
                    column == 2 && row == 2 ? 0 : column * 15 + 1 + (row + shift) % 15;
    return view;
}

}  // namespace dw::practice

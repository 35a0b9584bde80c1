// Cards drawn as five strings of five characters, top row first, for tests
// of the pattern and move rules.
#pragma once

#include <array>
#include <string_view>

#include "engine/board_types.h"

namespace dw::board_test {

using CardPicture = std::array<std::string_view, kRows>;

// '.' plain cell, 'X' daubed cell, '!' a cell that looks daubed although its
// number was never called (inconsistent), 'M' plain but highlighted as part
// of the pattern, '#' daubed and highlighted.
inline void PaintCard(CardArray& cards, int card, const CardPicture& picture) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const char mark =
                picture[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            CardCell& cell = cards.At(column, row, card);
            cell.undaubed = mark == '.' || mark == 'M';
            cell.consistent = mark != '!';
            cell.inPattern = mark == 'M' || mark == '#';
        }
    }
}

inline constexpr CardPicture kEmptyCard{".....", ".....", ".....", ".....", "....."};
inline constexpr CardPicture kFullCard{"XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"};

}  // namespace dw::board_test

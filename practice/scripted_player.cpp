#include "practice/scripted_player.h"

namespace dw::practice {
namespace {

Point Centre(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

std::optional<Point> NextMove(const TableView& v) {
    switch (v.screen) {
        case Screen::ResumeDialog:
            return Centre(kResumeButton);
        case Screen::OkDialog:
            return Centre(kOkButton);
        case Screen::EndOfGame:
            return Centre(kEndButton);
        case Screen::Board:
            break;
        default:
            return std::nullopt;
    }
    for (int slot = 0; slot < kMaxCards; ++slot) {
        if (!SlotInPlay(v.cardCount, slot)) continue;
        const Card& card = v.cards[slot];
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const int n = card.numbers[CellIndex(column, row)];
                const bool called = n == 0 || v.lit[n] != LitStyle::Unlit;
                if (called && !(card.daubed & CellBit(column, row)))
                    return SamplePoint(v.cardCount, slot, column, row);
            }
        if (PatternComplete(v.pattern, card.daubed, v.highlighted))
            return BingoButtonCentre(v.cardCount);
    }
    return std::nullopt;
}

bool PlayOneStep(PracticeTable& table) {
    const std::optional<Point> move = NextMove(table.View());
    if (move) table.Click(*move);
    return move.has_value();
}

}  // namespace dw::practice

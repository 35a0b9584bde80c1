#include "practice/scripted_player.h"

namespace dw::practice {
namespace {

Point Centre(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// What a click at the point hits on the screen the view shows: a cell
// (slot * 100 + cell index), the bingo button, or a dialog or end button.
std::optional<int> TargetOf(const TableView& v, Point p) {
    switch (v.screen) {
        case Screen::ResumeDialog:
            return kResumeButton.Contains(p) ? std::optional(1001) : std::nullopt;
        case Screen::OkDialog:
            return kOkButton.Contains(p) ? std::optional(1002) : std::nullopt;
        case Screen::EndOfGame:
            return kEndButton.Contains(p) ? std::optional(1003) : std::nullopt;
        case Screen::Board:
            break;
        default:
            return std::nullopt;
    }
    for (int slot = 0; slot < kMaxCards; ++slot) {
        if (!SlotInPlay(v.cardCount, slot)) continue;
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row)
                if (CellBox(v.cardCount, slot, column, row).Contains(p))
                    return slot * 100 + CellIndex(column, row);
    }
    return BingoButtonRect(v.cardCount).Contains(p) ? std::optional(1000) : std::nullopt;
}

}  // namespace

bool IsFirstMove(const TableView& view, Point click) {
    const std::optional<Point> move = NextMove(view);
    if (!move) return false;
    const std::optional<int> target = TargetOf(view, click);
    return target && target == TargetOf(view, *move);
}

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

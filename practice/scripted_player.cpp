/*
 * Chooses one click from a TableView and tells whether some other click would have the same
 * effect. PlayOneStep clicks what NextMove returns, while IsFirstMove compares targets instead of
 * coordinates, so two different points inside one cell or button count as the same move. Nothing
 * is remembered between calls: each choice rests on the view alone.
 */
#include "practice/scripted_player.h"

namespace dw::practice {
namespace {

Point Centre(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The one button of a screen other than the board, if it has one.
std::optional<Rect> ScreenButton(Screen screen) {
    switch (screen) {
        case Screen::ResumeDialog:
            return kResumeButton;
        case Screen::OkDialog:
            return kOkButton;
        case Screen::EndOfGame:
            return kEndButton;
        default:
            return std::nullopt;
    }
}

// What a click at the point hits on the screen the view shows: a cell
// (slot * 100 + cell index), the bingo button, or the screen's button.
std::optional<int> TargetOf(const TableView& v, Point p) {
    if (v.screen != Screen::Board) {
        const std::optional<Rect> button = ScreenButton(v.screen);
        if (!button || !button->Contains(p)) return std::nullopt;
        // Cell codes end at 5 * 100 + 24 = 524 and the bingo button is 999, so screen buttons
        // start above both.
        return 1000 + static_cast<int>(v.screen);
    }
    for (int slot = 0; slot < kMaxCards; ++slot) {
        if (!SlotInPlay(v.cardCount, slot)) continue;
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row)
                if (CellBox(v.cardCount, slot, column, row).Contains(p))
                    return slot * 100 + CellIndex(column, row);
    }
    return BingoButtonRect(v.cardCount).Contains(p) ? std::optional(999) : std::nullopt;
}

}  // namespace

bool IsFirstMove(const TableView& view, Point click) {
    const std::optional<Point> move = NextMove(view);
    if (!move) return false;
    const std::optional<int> target = TargetOf(view, click);
    // A click that hits nothing must fail first, because two empty optionals compare equal.
    return target && target == TargetOf(view, *move);
}

std::optional<Point> NextMove(const TableView& v) {
    if (v.screen != Screen::Board) {
        const std::optional<Rect> button = ScreenButton(v.screen);
        if (!button) return std::nullopt;
        return Centre(*button);
    }
    for (int slot = 0; slot < kMaxCards; ++slot) {
        if (!SlotInPlay(v.cardCount, slot)) continue;
        const Card& card = v.cards[slot];
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const int n = card.numbers[CellIndex(column, row)];
                // Number 0 needs no ball: such a cell can be daubed at once.
                const bool called = n == 0 || v.lit[n] != LitStyle::Unlit;
                if (called && !(card.daubed & CellBit(column, row)))
                    return SamplePoint(v.cardCount, slot, column, row);
            }
        // Reached only when this card has nothing left to daub. Its bingo still goes before any
        // daub on a higher slot.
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

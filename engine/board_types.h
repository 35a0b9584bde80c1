// The value types of the board model: cells, the card array, the tables of
// called numbers, the round's pattern and the moves worked out from them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dw {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 5;
inline constexpr int kMaxCards = 6;
inline constexpr int kHighestNumber = 75;
// The free space sits at this column and row of every card.
inline constexpr int kFreeColumn = 2;
inline constexpr int kFreeRow = 2;

// Called-number flags indexed by the number itself; index 0 is never set.
using CalledTable = std::array<bool, kHighestNumber + 1>;

inline constexpr bool IsBingoNumber(int number) {
    return number >= 1 && number <= kHighestNumber;
}

// One cell of one card as last read from the game.
struct CardCell {
    // 1 to 75; 0 for the free space; -1 while unread or unrecognised.
    std::int32_t number = -1;
    // The cell shows one of the plain card colours.
    bool undaubed = true;
    // The game highlights the cell as part of the round's pattern.
    bool inPattern = false;
    // False when the cell looks daubed with a number that was never called:
    // such a look (an animation, a misread colour) must not count as a daub.
    bool consistent = true;
    // The cell was wholly on view (on the screen, inside the game window,
    // under no other window) and looked plainly daubed or plainly undaubed.
    // An unknown cell is neither daubed nor daubable.
    bool known = true;

    bool IsDaubed() const { return known && !undaubed && consistent; }

    // The cell may be daubed now: it is plain and holds the free space or a
    // called number. An unread cell (-1) never qualifies.
    bool IsDaubCandidate(const CalledTable& calledNow) const {
        if (!known || !undaubed) return false;
        if (number == 0) return true;
        return IsBingoNumber(number) && calledNow[static_cast<std::size_t>(number)];
    }

    friend bool operator==(const CardCell&, const CardCell&) = default;
};

// Every cell of all six card slots, indexed [column][row][card] with the
// card index varying fastest.
class CardArray {
public:
    static constexpr int kSize = kColumns * kRows * kMaxCards;

    static constexpr int IndexOf(int column, int row, int card) {
        return card + kMaxCards * row + kMaxCards * kRows * column;
    }

    CardCell& At(int column, int row, int card) {
        return cells_[static_cast<std::size_t>(IndexOf(column, row, card))];
    }
    const CardCell& At(int column, int row, int card) const {
        return cells_[static_cast<std::size_t>(IndexOf(column, row, card))];
    }

    void Fill(const CardCell& cell) { cells_.fill(cell); }

    friend bool operator==(const CardArray&, const CardArray&) = default;

private:
    std::array<CardCell, kSize> cells_{};
};

// The pattern that completes a card in the current round.
enum class TargetPattern {
    Block4x4,
    Rect3x2,
    Square3x3,
    SmallX,
    CornerTriangle,
    Plus,
    Cross,
    Diagonal,
    AnyRow,
    AnyColumn,
    BigCorner,
    AnyLine,
    // Whatever cells the game highlights; the fallback when no pattern
    // picture was recognised.
    MarkedCells,
};

enum class MoveKind : std::int32_t { Daub = 0, Bingo = 1 };

// One action on the game. View positions are in the board view's own
// plane; click positions are click coordinates (see game_coordinates.h).
struct Move {
    MoveKind kind = MoveKind::Daub;
    std::int32_t card = 0;
    std::int32_t viewX = 0;
    std::int32_t viewY = 0;
    std::int32_t clickX = 0;
    std::int32_t clickY = 0;
    // The daubed cell's number (0 for the free space); -1 for a bingo.
    std::int32_t number = -1;

    friend bool operator==(const Move&, const Move&) = default;
};

}  // namespace dw

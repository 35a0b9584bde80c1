#include "engine/patterns.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace dw {
namespace {

// A set of cells of one card, bit (column + 5 x row).
using CellSet = std::uint32_t;

struct Cell {
    int column;
    int row;
};

constexpr CellSet Bit(int column, int row) {
    return CellSet{1} << (column + kColumns * row);
}

CellSet SetOf(const std::vector<Cell>& cells, int columnShift = 0, int rowShift = 0) {
    CellSet set = 0;
    for (const Cell& cell : cells) set |= Bit(cell.column + columnShift, cell.row + rowShift);
    return set;
}

// The shape placed at every position (c0, r0) with c0 <= lastColumn and
// r0 <= lastRow; the shape's cells are given relative to (c0, r0).
std::vector<CellSet> Placements(const std::vector<Cell>& shape, int lastColumn, int lastRow) {
    std::vector<CellSet> sets;
    for (int r0 = 0; r0 <= lastRow; ++r0) {
        for (int c0 = 0; c0 <= lastColumn; ++c0) sets.push_back(SetOf(shape, c0, r0));
    }
    return sets;
}

// Every placement of a solid rectangle that fits on the card.
std::vector<CellSet> Rectangles(int width, int height) {
    std::vector<Cell> shape;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) shape.push_back({c, r});
    }
    return Placements(shape, kColumns - width, kRows - height);
}

std::vector<CellSet> Rows() {
    return Rectangles(kColumns, 1);
}
std::vector<CellSet> Columns() {
    return Rectangles(1, kRows);
}
std::vector<CellSet> Diagonals() {
    return {SetOf({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}),
            SetOf({{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}})};
}

std::vector<CellSet> Joined(std::initializer_list<std::vector<CellSet>> parts) {
    std::vector<CellSet> sets;
    for (const auto& part : parts) sets.insert(sets.end(), part.begin(), part.end());
    return sets;
}

// Every set that completes a card, per pattern (MarkedCells excepted, whose
// set is read from the card itself).
std::vector<CellSet> BuildCompletingSets(TargetPattern pattern) {
    switch (pattern) {
        case TargetPattern::Block4x4:
            return Rectangles(4, 4);
        case TargetPattern::Rect3x2:
            return Rectangles(3, 2);
        case TargetPattern::Square3x3:
            return Rectangles(3, 3);
        case TargetPattern::SmallX:
            return Placements({{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}, 2, 2);
        case TargetPattern::CornerTriangle:
            return {SetOf({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}),
                    SetOf({{2, 0}, {3, 0}, {4, 0}, {3, 1}, {4, 1}, {4, 2}}),
                    SetOf({{0, 2}, {0, 3}, {1, 3}, {0, 4}, {1, 4}, {2, 4}}),
                    SetOf({{4, 2}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}})};
        case TargetPattern::Plus:
            return Placements({{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}, 2, 2);
        case TargetPattern::Cross:
            return Placements({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 1}, {2, 1}}, 2, 1);
        case TargetPattern::Diagonal:
            return Diagonals();
        case TargetPattern::AnyRow:
            return Rows();
        case TargetPattern::AnyColumn:
            return Columns();
        case TargetPattern::BigCorner: {
            // The game's two left-column corners stop one cell short of the
            // far corner; they are 8 cells, the other two 9.
            const CellSet leftColumn = Columns()[0];
            const CellSet rightColumn = Columns()[4];
            const CellSet topRow = Rows()[0];
            return {topRow | SetOf({{4, 1}, {4, 2}, {4, 3}, {4, 4}}),
                    rightColumn | SetOf({{0, 4}, {1, 4}, {2, 4}, {3, 4}}),
                    leftColumn | SetOf({{1, 4}, {2, 4}, {3, 4}}),
                    leftColumn | SetOf({{1, 0}, {2, 0}, {3, 0}})};
        }
        case TargetPattern::AnyLine:
            return Joined({Rows(), Columns(), Diagonals()});
        case TargetPattern::MarkedCells:
            break;
    }
    return {};
}

constexpr int kPatternCount = static_cast<int>(TargetPattern::MarkedCells) + 1;

std::span<const CellSet> CompletingSets(TargetPattern pattern) {
    static const auto table = [] {
        std::array<std::vector<CellSet>, kPatternCount> sets;
        for (int p = 0; p < kPatternCount; ++p) {
            sets[static_cast<std::size_t>(p)] = BuildCompletingSets(static_cast<TargetPattern>(p));
        }
        return sets;
    }();
    return table[static_cast<std::size_t>(pattern)];
}

template <typename Predicate>
CellSet CellsWhere(const CardArray& cards, int card, Predicate predicate) {
    CellSet set = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (predicate(cards.At(column, row, card))) set |= Bit(column, row);
        }
    }
    return set;
}

}  // namespace

bool IsPatternComplete(const CardArray& cards, int card, TargetPattern pattern) {
    // What could not be seen may be what the pattern needs, or what tells
    // which cells it needs: such a card is not claimed.
    if (CellsWhere(cards, card, [](const CardCell& c) { return !c.known; }) != 0) return false;
    const CellSet daubed = CellsWhere(cards, card, [](const CardCell& c) { return c.IsDaubed(); });
    const auto covered = [daubed](CellSet set) { return (set & daubed) == set; };
    if (pattern == TargetPattern::MarkedCells) {
        // A card with nothing highlighted has not been read; calling bingo
        // on it would be a false claim.
        const CellSet marked =
            CellsWhere(cards, card, [](const CardCell& c) { return c.inPattern; });
        return marked != 0 && covered(marked);
    }
    return std::ranges::any_of(CompletingSets(pattern), covered);
}

}  // namespace dw

/*
 * Turns each round pattern into bit sets of card cells and tests a card's daubs against them with
 * bit operations. Placements builds the sets a pattern accepts from Of and Rectangle;
 * PatternComplete looks for one that is fully daubed, and CellsToGo counts what the nearest one
 * still lacks. MarkedCells has no placements, so both functions answer it from the highlighted set
 * before they ask for any. Nothing is kept between calls: the placements are built anew each time.
 */
#include "practice/pattern_rules.h"

#include "practice/table_geometry.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dw::practice {
namespace {

using Cells = std::initializer_list<std::pair<int, int>>;

// Cells are (column, row) pairs, moved by dc columns and dr rows. The caller must keep the moved
// shape on the 5 x 5 card: CellBit(0, 5) is the same bit as CellBit(1, 0), so a row too far lands
// at the top of the next column.
constexpr CellSet Of(Cells cells, int dc = 0, int dr = 0) {
    CellSet set = 0;
    for (auto [c, r] : cells) set |= CellBit(c + dc, r + dr);
    return set;
}

constexpr CellSet Rectangle(int c0, int r0, int width, int height) {
    CellSet set = 0;
    for (int c = c0; c < c0 + width; ++c)
        for (int r = r0; r < r0 + height; ++r) set |= CellBit(c, r);
    return set;
}

// Every placement of a shape that the pattern accepts.
std::vector<CellSet> Placements(RoundPattern pattern) {
    std::vector<CellSet> sets;
    // Slides a shape drawn at the top-left corner over the card. Both limits are inclusive and
    // equal 5 minus the shape's size: the 3 x 3 shapes pass 2 and 2, which gives 3 * 3 = 9
    // placements.
    auto shifted = [&](Cells shape, int maxColumn, int maxRow) {
        for (int c = 0; c <= maxColumn; ++c)
            for (int r = 0; r <= maxRow; ++r) sets.push_back(Of(shape, c, r));
    };
    auto rows = [&] {
        for (int r = 0; r < 5; ++r) sets.push_back(Rectangle(0, r, 5, 1));
    };
    auto columns = [&] {
        for (int c = 0; c < 5; ++c) sets.push_back(Rectangle(c, 0, 1, 5));
    };
    auto diagonals = [&] {
        sets.push_back(Of({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
        sets.push_back(Of({{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}));
    };
    switch (pattern) {
        case RoundPattern::Block4x4:
            for (int c = 0; c <= 1; ++c)
                for (int r = 0; r <= 1; ++r) sets.push_back(Rectangle(c, r, 4, 4));
            break;
        case RoundPattern::Rect3x2:
            for (int c = 0; c <= 2; ++c)
                for (int r = 0; r <= 3; ++r) sets.push_back(Rectangle(c, r, 3, 2));
            break;
        case RoundPattern::Square3x3:
            for (int c = 0; c <= 2; ++c)
                for (int r = 0; r <= 2; ++r) sets.push_back(Rectangle(c, r, 3, 3));
            break;
        case RoundPattern::SmallX:
            shifted({{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}, 2, 2);
            break;
        case RoundPattern::CornerTriangle:
            sets.push_back(Of({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}));
            sets.push_back(Of({{2, 0}, {3, 0}, {4, 0}, {3, 1}, {4, 1}, {4, 2}}));
            sets.push_back(Of({{0, 2}, {0, 3}, {1, 3}, {0, 4}, {1, 4}, {2, 4}}));
            sets.push_back(Of({{4, 2}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}));
            break;
        case RoundPattern::Plus:
            shifted({{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}, 2, 2);
            break;
        case RoundPattern::Cross:
            // Three columns wide but four rows tall, so it can move down by one row only: 3 * 2 =
            // 6 placements.
            shifted({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 1}, {2, 1}}, 2, 1);
            break;
        case RoundPattern::Diagonal:
            diagonals();
            break;
        case RoundPattern::AnyRow:
            rows();
            break;
        case RoundPattern::AnyColumn:
            columns();
            break;
        case RoundPattern::BigCorner:
            sets.push_back(Rectangle(0, 0, 5, 1) | Rectangle(4, 1, 1, 4));
            sets.push_back(Rectangle(4, 0, 1, 5) | Rectangle(0, 4, 4, 1));
            sets.push_back(Rectangle(0, 0, 1, 5) | Rectangle(1, 4, 3, 1));
            sets.push_back(Rectangle(0, 0, 1, 5) | Rectangle(1, 0, 3, 1));
            break;
        case RoundPattern::AnyLine:
            rows();
            columns();
            diagonals();
            break;
        case RoundPattern::MarkedCells:
            break;
    }
    return sets;
}

}  // namespace

std::string_view PatternName(RoundPattern pattern) {
    switch (pattern) {
        case RoundPattern::Block4x4:
            return "4x4 Block";
        case RoundPattern::Rect3x2:
            return "Small Box";
        case RoundPattern::Square3x3:
            return "3x3 Square";
        case RoundPattern::SmallX:
            return "Small X";
        case RoundPattern::CornerTriangle:
            return "Triangle";
        case RoundPattern::Plus:
            return "Plus";
        case RoundPattern::Cross:
            return "Cross";
        case RoundPattern::Diagonal:
            return "Diagonal";
        case RoundPattern::AnyRow:
            return "Any Row";
        case RoundPattern::AnyColumn:
            return "Any Column";
        case RoundPattern::BigCorner:
            return "Big Corner";
        case RoundPattern::AnyLine:
            return "Any Line";
        case RoundPattern::MarkedCells:
            return "Marked Cells";
    }
    return "";
}

// A MarkedCells round with no highlighted cells counts as complete at once, since any daubs
// contain the empty set. For the other patterns extra daubs do no harm; only the cells of one
// placement have to be there.
bool PatternComplete(RoundPattern pattern, CellSet daubed, CellSet highlighted) {
    if (pattern == RoundPattern::MarkedCells) return (daubed & highlighted) == highlighted;
    for (CellSet set : Placements(pattern))
        if ((daubed & set) == set) return true;
    return false;
}

// Zero exactly when PatternComplete is true for the same arguments. With only the centre daubed,
// AnyLine gives 4, because a line through the centre already has one of its five cells.
int CellsToGo(RoundPattern pattern, CellSet daubed, CellSet highlighted) {
    if (pattern == RoundPattern::MarkedCells) return std::popcount(highlighted & ~daubed);
    int best = kColumns * kRows;
    for (CellSet set : Placements(pattern)) best = std::min(best, std::popcount(set & ~daubed));
    return best;
}

// The table also takes these shapes as the highlighted cells of MarkedCells rounds, so a change
// here changes what those rounds ask for.
CellSet PatternExample(RoundPattern pattern) {
    switch (pattern) {
        case RoundPattern::Block4x4:
            return Rectangle(0, 0, 4, 4);
        case RoundPattern::Rect3x2:
            return Rectangle(0, 0, 3, 2);
        case RoundPattern::Square3x3:
            return Rectangle(1, 1, 3, 3);
        case RoundPattern::SmallX:
            return Of({{1, 0}, {3, 0}, {2, 1}, {1, 2}, {3, 2}});
        case RoundPattern::CornerTriangle:
            return Of({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}});
        case RoundPattern::Plus:
            return Of({{2, 0}, {1, 1}, {2, 1}, {3, 1}, {2, 2}});
        case RoundPattern::Cross:
            return Of({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {1, 1}, {3, 1}});
        case RoundPattern::Diagonal:
            return Of({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
        case RoundPattern::AnyRow:
            return Rectangle(0, 2, 5, 1);
        case RoundPattern::AnyColumn:
            return Rectangle(2, 0, 1, 5);
        case RoundPattern::BigCorner:
            return Rectangle(0, 0, 5, 1) | Rectangle(4, 1, 1, 4);
        // The middle row and the middle column together, nine cells. PatternComplete needs only
        // one line, so this example is more than a single placement.
        case RoundPattern::AnyLine:
            return Rectangle(0, 2, 5, 1) | Rectangle(2, 0, 1, 5);
        case RoundPattern::MarkedCells:
            return 0;
    }
    return 0;
}

}  // namespace dw::practice

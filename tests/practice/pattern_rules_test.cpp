/*
 * Checks the pattern rules on sets of daubed cells, without a table or a clock. Small helpers
 * build the sets from column and row pairs, and the tests hand them to PatternComplete and
 * CellsToGo. The third argument of those calls carries the highlighted cells; it is 0 except in
 * the MarkedCells test, the one pattern that is tested with it.
 */
#include "practice/pattern_rules.h"

#include <gtest/gtest.h>

#include <bit>

namespace dw::practice {
namespace {

// Pairs are column first, then row. The bits are or-ed, so naming a cell twice changes nothing.
CellSet Cells(std::initializer_list<std::pair<int, int>> cells) {
    CellSet set = 0;
    for (auto [c, r] : cells) set |= CellBit(c, r);
    return set;
}

CellSet Row(int r) {
    return Cells({{0, r}, {1, r}, {2, r}, {3, r}, {4, r}});
}

CellSet Column(int c) {
    return Cells({{c, 0}, {c, 1}, {c, 2}, {c, 3}, {c, 4}});
}

// Each example completes its pattern, and loses it without any one cell.
TEST(PatternRules, ExamplesCompleteAndNeedEveryCell) {
    for (RoundPattern pattern : kAllPatterns) {
        // MarkedCells has no fixed shape to take an example from; its own test below supplies the
        // cells.
        if (pattern == RoundPattern::MarkedCells) continue;
        SCOPED_TRACE(std::string(PatternName(pattern)));
        const CellSet example = PatternExample(pattern);
        EXPECT_TRUE(PatternComplete(pattern, example, 0));
        EXPECT_EQ(CellsToGo(pattern, example, 0), 0);
        // Each pass takes the lowest set bit out of the example and then drops it from the rest:
        // 1010 in binary is tested without 0010, then without 1000.
        for (CellSet rest = example; rest; rest &= rest - 1) {
            const CellSet without = example & ~(rest & -rest);
            // Any Line's example is a row and a column: one cell less may
            // still leave a whole line.
            if (pattern != RoundPattern::AnyLine) {
                EXPECT_FALSE(PatternComplete(pattern, without, 0));
            }
        }
    }
}

struct Case {
    RoundPattern pattern;
    CellSet daubed;
    bool complete;
};

TEST(PatternRules, PlacementsAcrossTheCard) {
    using P = RoundPattern;
    // The false rows hold near misses. Six cells that do not form a 3 by 2 block fail, and a full
    // column is no row. The big corner may be flipped from bottom to top along the left edge, but
    // its mirror image on the right edge is refused.
    const Case cases[] = {
        {P::Block4x4,
         Cells({{1, 1},
                {2, 1},
                {3, 1},
                {4, 1},
                {1, 2},
                {2, 2},
                {3, 2},
                {4, 2},
                {1, 3},
                {2, 3},
                {3, 3},
                {4, 3},
                {1, 4},
                {2, 4},
                {3, 4},
                {4, 4}}),
         true},
        {P::Rect3x2, Cells({{2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}), true},
        {P::Rect3x2, Cells({{3, 3}, {4, 3}, {3, 4}, {4, 4}, {2, 3}, {2, 2}}), false},
        {P::SmallX, Cells({{2, 2}, {4, 2}, {3, 3}, {2, 4}, {4, 4}}), true},
        {P::CornerTriangle, Cells({{4, 2}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}), true},
        {P::CornerTriangle, Cells({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}}), false},
        {P::Plus, Cells({{3, 2}, {2, 3}, {3, 3}, {4, 3}, {3, 4}}), true},
        {P::Cross, Cells({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 2}, {4, 2}}), true},
        {P::Diagonal, Cells({{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}), true},
        {P::AnyRow, Row(4), true},
        {P::AnyRow, Column(4), false},
        {P::AnyColumn, Column(0), true},
        {P::BigCorner, Column(0) | Cells({{1, 4}, {2, 4}, {3, 4}}), true},
        {P::BigCorner, Column(0) | Cells({{1, 0}, {2, 0}, {3, 0}}), true},
        {P::BigCorner, Column(4) | Cells({{1, 4}, {2, 4}, {3, 4}}), false},
        {P::AnyLine, Column(3), true},
        {P::AnyLine, Cells({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternComplete(c.pattern, c.daubed, 0), c.complete)
            << PatternName(c.pattern) << " " << c.daubed;
}

TEST(PatternRules, MarkedCellsNeedEveryHighlightedCell) {
    const CellSet marked = Cells({{0, 0}, {2, 2}, {4, 4}});
    EXPECT_FALSE(PatternComplete(RoundPattern::MarkedCells, Cells({{0, 0}, {4, 4}}), marked));
    // Three cells are marked and one of them is daubed, which leaves two to go.
    EXPECT_EQ(CellsToGo(RoundPattern::MarkedCells, Cells({{0, 0}}), marked), 2);
    // Daubed cells outside the marked ones do no harm: row 1 holds none of the three.
    EXPECT_TRUE(PatternComplete(RoundPattern::MarkedCells, marked | Row(1), marked));
}

}  // namespace
}  // namespace dw::practice

/*
 * Checks the pattern test on cards drawn as pictures. One list holds cards that just complete a
 * pattern and the other holds near misses; both feed parameterised tests through CardsWith, which
 * paints the picture among full cards. Each complete card is tried as drawn at every card index,
 * then with one daub after another removed or made inconsistent. A last test runs through the
 * patterns by value on a full and on an empty card.
 */
#include "engine/patterns.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/card_pictures.h"

namespace dw::board_test {
namespace {

struct PatternCase {
    // Becomes the end of the test name, so it must be unique within its list and hold nothing but
    // letters, digits and underscores.
    const char* name;
    TargetPattern pattern;
    CardPicture card;
};

// Each picture is exactly one cell set that completes its pattern, nothing
// more, so that removing any one of its daubs must break it. Where a pattern
// is placed at several positions, the first and the last position are drawn.
const std::vector<PatternCase> kCompleteCards = {
    {"Block4x4TopLeft", TargetPattern::Block4x4, {"XXXX.", "XXXX.", "XXXX.", "XXXX.", "....."}},
    {"Block4x4BottomRight", TargetPattern::Block4x4, {".....", ".XXXX", ".XXXX", ".XXXX", ".XXXX"}},
    {"Rect3x2TopLeft", TargetPattern::Rect3x2, {"XXX..", "XXX..", ".....", ".....", "....."}},
    {"Rect3x2BottomRight", TargetPattern::Rect3x2, {".....", ".....", ".....", "..XXX", "..XXX"}},
    {"Square3x3TopLeft", TargetPattern::Square3x3, {"XXX..", "XXX..", "XXX..", ".....", "....."}},
    {"Square3x3BottomRight",
     TargetPattern::Square3x3,
     {".....", ".....", "..XXX", "..XXX", "..XXX"}},
    {"SmallXTopLeft", TargetPattern::SmallX, {"X.X..", ".X...", "X.X..", ".....", "....."}},
    {"SmallXBottomRight", TargetPattern::SmallX, {".....", ".....", "..X.X", "...X.", "..X.X"}},
    {"TriangleTopLeft",
     TargetPattern::CornerTriangle,
     {"XXX..", "XX...", "X....", ".....", "....."}},
    {"TriangleTopRight",
     TargetPattern::CornerTriangle,
     {"..XXX", "...XX", "....X", ".....", "....."}},
    {"TriangleBottomLeft",
     TargetPattern::CornerTriangle,
     {".....", ".....", "X....", "XX...", "XXX.."}},
    {"TriangleBottomRight",
     TargetPattern::CornerTriangle,
     {".....", ".....", "....X", "...XX", "..XXX"}},
    {"PlusTopLeft", TargetPattern::Plus, {".X...", "XXX..", ".X...", ".....", "....."}},
    {"PlusBottomRight", TargetPattern::Plus, {".....", ".....", "...X.", "..XXX", "...X."}},
    {"CrossTopLeft", TargetPattern::Cross, {".X...", "XXX..", ".X...", ".X...", "....."}},
    {"CrossBottomRight", TargetPattern::Cross, {".....", "...X.", "..XXX", "...X.", "...X."}},
    {"DiagonalDown", TargetPattern::Diagonal, {"X....", ".X...", "..X..", "...X.", "....X"}},
    {"DiagonalUp", TargetPattern::Diagonal, {"....X", "...X.", "..X..", ".X...", "X...."}},
    {"TopRow", TargetPattern::AnyRow, {"XXXXX", ".....", ".....", ".....", "....."}},
    {"BottomRow", TargetPattern::AnyRow, {".....", ".....", ".....", ".....", "XXXXX"}},
    {"LeftColumn", TargetPattern::AnyColumn, {"X....", "X....", "X....", "X....", "X...."}},
    {"RightColumn", TargetPattern::AnyColumn, {"....X", "....X", "....X", "....X", "....X"}},
    {"BigCornerTopRight", TargetPattern::BigCorner, {"XXXXX", "....X", "....X", "....X", "....X"}},
    {"BigCornerBottomRight",
     TargetPattern::BigCorner,
     {"....X", "....X", "....X", "....X", "XXXXX"}},
    {"BigCornerBottomLeftWithoutFarCorner",
     TargetPattern::BigCorner,
     {"X....", "X....", "X....", "X....", "XXXX."}},
    {"BigCornerTopLeftWithoutFarCorner",
     TargetPattern::BigCorner,
     {"XXXX.", "X....", "X....", "X....", "X...."}},
    {"AnyLineRow", TargetPattern::AnyLine, {".....", ".....", "XXXXX", ".....", "....."}},
    {"AnyLineColumn", TargetPattern::AnyLine, {"...X.", "...X.", "...X.", "...X.", "...X."}},
    {"AnyLineDiagonal", TargetPattern::AnyLine, {"....X", "...X.", "..X..", ".X...", "X...."}},
    {"MarkedCentreOnly", TargetPattern::MarkedCells, {".....", ".....", "..#..", ".....", "....."}},
    {"MarkedCorners", TargetPattern::MarkedCells, {"#...#", ".....", "..#..", ".....", "#...#"}},
};

// Near misses: shapes that resemble the pattern but are not among its sets.
const std::vector<PatternCase> kIncompleteCards = {
    {"Rect3x2Upright", TargetPattern::Rect3x2, {"XX...", "XX...", "XX...", ".....", "....."}},
    {"TriangleOffTheCorner",
     TargetPattern::CornerTriangle,
     {".XXX.", ".XX..", ".X...", ".....", "....."}},
    {"CrossBarOnThirdCell", TargetPattern::Cross, {".X...", ".X...", "XXX..", ".X...", "....."}},
    {"RowForColumn", TargetPattern::AnyColumn, {"XXXXX", ".....", ".....", ".....", "....."}},
    {"ColumnForRow", TargetPattern::AnyRow, {"X....", "X....", "X....", "X....", "X...."}},
    {"BrokenDiagonal", TargetPattern::AnyLine, {"X....", ".X...", "..X..", "...X.", "...X."}},
    {"BigCornerTopRightShort",
     TargetPattern::BigCorner,
     {"XXXXX", "....X", "....X", "....X", "....."}},
    {"MarkedCellLeftPlain",
     TargetPattern::MarkedCells,
     {"XXXXX", "XXXXX", "XXMXX", "XXXXX", "XXXXX"}},
    {"NothingMarkedOnAFullCard", TargetPattern::MarkedCells, kFullCard},
    {"EmptyCard", TargetPattern::AnyLine, kEmptyCard},
};

// Prints the name of a failing case; without it GoogleTest would fall back to dumping the bytes of
// the struct.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives names such as Patterns/CompleteCard.OneDaubShortIsIncomplete/PlusTopLeft; without it the
// cases would be numbered by position, and the numbers would shift when a case is inserted.
std::string CaseName(const testing::TestParamInfo<PatternCase>& info) {
    return info.param.name;
}

// The card under test sits among fully daubed cards, so that a test looking
// at the wrong card index would find them complete.
CardArray CardsWith(int card, const CardPicture& picture) {
    CardArray cards;
    for (int other = 0; other < kMaxCards; ++other) PaintCard(cards, other, kFullCard);
    // Must follow the loop, which fills this card too. PaintCard sets the three flags of all 25
    // cells, so nothing of the full card shows through; the numbers keep their default, as
    // completeness goes by the flags.
    PaintCard(cards, card, picture);
    return cards;
}

class CompleteCard : public testing::TestWithParam<PatternCase> {};

TEST_P(CompleteCard, IsCompleteOnEveryCardIndex) {
    for (int card = 0; card < kMaxCards; ++card) {
        EXPECT_TRUE(IsPatternComplete(CardsWith(card, GetParam().card), card, GetParam().pattern))
            << "card " << card;
    }
}

// The pictures are minimal, so each daub is needed: PlusTopLeft is tried five times, once without
// each of its cells. The left big corners have 8 daubs where the right ones have 9, because their
// far cell is not required; drawing it would make this test fail.
TEST_P(CompleteCard, OneDaubShortIsIncomplete) {
    const int card = 4;
    const CardArray complete = CardsWith(card, GetParam().card);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (!complete.At(column, row, card).IsDaubed()) continue;
            // A new copy for each cell keeps the changes from adding up, so exactly one daub is
            // missing at a time.
            CardArray cards = complete;
            // For a marked cell this turns # into M: the pattern still asks for it, but it is no
            // longer daubed.
            cards.At(column, row, card).undaubed = true;
            EXPECT_FALSE(IsPatternComplete(cards, card, GetParam().pattern))
                << "without (" << column << ", " << row << ")";
        }
    }
}

// The cell keeps its daubed look while IsDaubed() turns false, so a daub whose number was never
// called cannot help to complete a pattern.
TEST_P(CompleteCard, IsIncompleteWhenOneDaubIsInconsistent) {
    const int card = 1;
    const CardArray complete = CardsWith(card, GetParam().card);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (!complete.At(column, row, card).IsDaubed()) continue;
            CardArray cards = complete;
            cards.At(column, row, card).consistent = false;
            EXPECT_FALSE(IsPatternComplete(cards, card, GetParam().pattern))
                << "through (" << column << ", " << row << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, CompleteCard, testing::ValuesIn(kCompleteCards), CaseName);

class IncompleteCard : public testing::TestWithParam<PatternCase> {};

// The neighbours are full, so for patterns other than MarkedCells a slip in the card index would
// turn the result true. The full card without marks holds another rule: with no cell marked,
// MarkedCells is incomplete, not fulfilled for want of anything to check.
TEST_P(IncompleteCard, IsIncomplete) {
    const int card = 2;
    EXPECT_FALSE(IsPatternComplete(CardsWith(card, GetParam().card), card, GetParam().pattern));
}

INSTANTIATE_TEST_SUITE_P(Patterns, IncompleteCard, testing::ValuesIn(kIncompleteCards), CaseName);

TEST(Patterns, FullCardCompletesEveryPatternAndEmptyCardNone) {
    CardArray full;
    // The centre is marked because MarkedCells could not be completed without a mark, even on a
    // full card.
    PaintCard(full, 0, {"XXXXX", "XXXXX", "XX#XX", "XXXXX", "XXXXX"});
    CardArray empty;
    // With the centre marked but plain, MarkedCells fails here through a missing daub and not
    // through a lack of marks.
    PaintCard(empty, 0, {".....", ".....", "..M..", ".....", "....."});
    // Relies on the enumerators being consecutive from 0 with MarkedCells last; a pattern added
    // after it would not be covered.
    for (int p = 0; p <= static_cast<int>(TargetPattern::MarkedCells); ++p) {
        const auto pattern = static_cast<TargetPattern>(p);
        EXPECT_TRUE(IsPatternComplete(full, 0, pattern)) << "pattern " << p;
        EXPECT_FALSE(IsPatternComplete(empty, 0, pattern)) << "pattern " << p;
    }
}

}  // namespace
}  // namespace dw::board_test

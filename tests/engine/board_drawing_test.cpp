// The board view's drawing list: what is drawn where, in which colour, for
// the states of the model that matter.
#include "engine/board_drawing.h"

#include <gtest/gtest.h>

#include "engine/board_layout.h"
#include "engine/razurer_idoru_board.h"
#include "platform/virtual/virtual_platform.h"

namespace dw {
namespace {

using Kind = DrawItem::Kind;

// Keeps the order of the drawing list, which the tests rely on when they index the result or
// compare it whole.
std::vector<DrawItem> ItemsOf(const std::vector<DrawItem>& items, Kind kind) {
    std::vector<DrawItem> found;
    for (const DrawItem& item : items) {
        if (item.kind == kind) found.push_back(item);
    }
    return found;
}

// Looks only at items of kind Picture; a button image has kind Image and is not found here.
std::vector<DrawItem> PicturesWithId(const std::vector<DrawItem>& items, int id) {
    std::vector<DrawItem> found;
    for (const DrawItem& picture : ItemsOf(items, Kind::Picture)) {
        if (picture.resourceId == id) found.push_back(picture);
    }
    return found;
}

// The box must match exactly; nullptr when no text has it. The pointer leads into `items`, so
// callers keep the list in a variable for as long as they use the result.
const DrawItem* TextIn(const std::vector<DrawItem>& items, Rect box) {
    for (const DrawItem& item : items) {
        if (item.kind == Kind::Text && item.rect == box) return &item;
    }
    return nullptr;
}

class BoardDrawingTest : public ::testing::Test {
protected:
    BoardDrawingTest() : board_(platform_) {}

    // A board of `cards` cards, every cell numbered and plain.
    void Deal(int cards) {
        // Can be called again on the same board for another card count. It sets only the number
        // and the daub state, so a pattern or consistency flag set by a test stays as it was.
        board_.cardCount = cards;
        board_.showCards = true;
        for (const int card : CardsInPlay(cards)) {
            for (int column = 0; column < kColumns; ++column) {
                for (int row = 0; row < kRows; ++row) {
                    CardCell& cell = board_.cards.At(column, row, card);
                    // Each column has its own range of 15 numbers: column 1, row 0 holds 16 and
                    // column 4, row 4 holds 65. The free cell holds 0. Cards do not differ in
                    // their numbers, so a card is told by where its text is drawn.
                    cell.number =
                        column == kFreeColumn && row == kFreeRow ? 0 : 1 + column * 15 + row;
                    cell.undaubed = true;
                }
            }
        }
    }
    // The text box of a cell whose point is `at`.
    static Rect CellBox(Point at) { return {at.x - 1, at.y - 1, at.x + 11, at.y + 11}; }

    // Declared before board_, which is constructed from it.
    VirtualPlatform platform_;
    CRazurerIdoruBoard board_;
};

TEST_F(BoardDrawingTest, BeforeAnyBoardOnlyTheSkinAndTheCounters) {
    board_.gamesPlayed = 4;
    board_.tokensWon = 125;
    board_.bestTokens = 75;
    const auto items = DrawBoardView(board_);
    // Stops the test here if the count is wrong, since the lines below index the list up to 3.
    ASSERT_EQ(items.size(), 4u);
    // The skin comes first, so that what follows is drawn on top of it.
    EXPECT_EQ(items[0], DrawItem::Picture(kSkinBitmap, {0, 0}, false));
    const Colour counter = MakeColour(50, 0, 32);
    EXPECT_EQ(items[1],
              DrawItem::Text({9, 186, 99, 204}, "Games: 4", counter, FontRole::Counter, false));
    EXPECT_EQ(items[2],
              DrawItem::Text({9, 205, 99, 223}, "Tokens: 125", counter, FontRole::Counter, false));
    EXPECT_EQ(items[3],
              DrawItem::Text({118, 186, 208, 204}, "Best: 75", counter, FontRole::Counter, false));
}

TEST_F(BoardDrawingTest, CardRectanglesForEachCardCount) {
    // One card takes the middle place of the lower row, three fill that row, and six add a row 78
    // higher. Each rectangle is 70 by 67 and the places are 72 apart. Their order counts too, as
    // the lists are compared whole.
    const std::pair<int, std::vector<Rect>> cases[] = {
        {1, {{79, 99, 149, 166}}},
        {3, {{7, 99, 77, 166}, {79, 99, 149, 166}, {151, 99, 221, 166}}},
        {6,
         {{7, 99, 77, 166},
          {79, 99, 149, 166},
          {151, 99, 221, 166},
          {7, 21, 77, 88},
          {79, 21, 149, 88},
          {151, 21, 221, 88}}},
    };
    for (const auto& [cards, rects] : cases) {
        Deal(cards);
        std::vector<Rect> drawn;
        for (const DrawItem& card : ItemsOf(DrawBoardView(board_), Kind::Card)) {
            EXPECT_EQ(card.colour, MakeColour(239, 213, 169));
            drawn.push_back(card.rect);
        }
        EXPECT_EQ(drawn, rects) << cards << " cards";
        // 25 texts for each card, the free cell included, plus the three counters: 28 for one
        // card, 78 for three and 153 for six.
        EXPECT_EQ(ItemsOf(DrawBoardView(board_), Kind::Text).size(), 25u * cards + 3) << cards;
    }
}

TEST_F(BoardDrawingTest, CellsSitOnTheirCardsPitch) {
    // A card's index does not fix its place: card 0 is at the lower left of three cards but at the
    // upper right of six. Each origin is the point of the card's first cell, 1 right of and 2
    // below the corner of its rectangle.
    const struct {
        int cards;
        int card;
        Point origin;
    } cases[] = {{1, 1, {80, 101}}, {3, 0, {8, 101}},   {3, 2, {152, 101}}, {6, 0, {152, 23}},
                 {6, 1, {8, 101}},  {6, 3, {152, 101}}, {6, 4, {8, 23}},    {6, 5, {80, 23}}};
    for (const auto& c : cases) {
        Deal(c.cards);
        const auto items = DrawBoardView(board_);
        // Cells are 14 apart across and 13 down. The last cell is four steps from the origin on
        // both axes, so an error in the pitch shows there four times over. For a single card it is
        // at 80 + 56 = 136, 101 + 52 = 153.
        const Point last{c.origin.x + 14 * 4, c.origin.y + 13 * 4};
        const DrawItem* text = TextIn(items, CellBox(last));
        ASSERT_NE(text, nullptr) << c.cards << " cards, card " << c.card;
        EXPECT_EQ(text->text, std::to_string(board_.cards.At(4, 4, c.card).number));
        EXPECT_TRUE(text->centred);
        EXPECT_EQ(text->font, FontRole::Cell);
        EXPECT_EQ(text->colour, MakeColour(74, 57, 3));
    }
}

TEST_F(BoardDrawingTest, TheFreeCentreShowsFInThePatternColour) {
    Deal(3);
    board_.cards.At(kFreeColumn, kFreeRow, 0).inPattern = true;
    const auto items = DrawBoardView(board_);
    // Column 2, row 2 of the card at {8, 101}: two steps of 14 across and two of 13 down.
    const DrawItem* text = TextIn(items, CellBox({8 + 28, 101 + 26}));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "F");
    EXPECT_EQ(text->colour, MakeColour(0, 0, 128));
}

TEST_F(BoardDrawingTest, AnUnreadCellShowsARedQuestionMarkAndNeverADaub) {
    Deal(3);
    CardCell& cell = board_.cards.At(1, 0, 2);
    // -1 marks a cell that could not be read. It wins over the two flags set below: the text is
    // red and not in the pattern colour, and no daub is drawn.
    cell.number = -1;
    cell.undaubed = false;  // its background looked daubed
    cell.inPattern = true;
    const Point at{152 + 14, 101};
    const auto items = DrawBoardView(board_);
    const DrawItem* text = TextIn(items, CellBox(at));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "?");
    EXPECT_EQ(text->colour, MakeColour(255, 0, 0));
    // Deal left the other cells undaubed, so a single daub in the list could come only from the
    // unread cell.
    EXPECT_TRUE(PicturesWithId(items, kDaubMarkBitmap).empty());
}

TEST_F(BoardDrawingTest, DaubsAndCrossesOnTheCellPoint) {
    Deal(3);
    board_.cards.At(0, 0, 0).undaubed = false;
    board_.cards.At(3, 1, 1).undaubed = false;
    // An inconsistent cell gets a cross as well as its daub, both at the same point. This one is
    // in column 3, row 1 of the middle card: 80 + 3 * 14 = 122 across and 101 + 13 = 114 down.
    board_.cards.At(3, 1, 1).consistent = false;
    const auto items = DrawBoardView(board_);
    const auto daubs = PicturesWithId(items, kDaubMarkBitmap);
    ASSERT_EQ(daubs.size(), 2u);
    EXPECT_EQ(daubs[0].at, (Point{8, 101}));
    EXPECT_EQ(daubs[1].at, (Point{80 + 42, 101 + 13}));
    EXPECT_TRUE(daubs[0].keyed);
    const auto crosses = PicturesWithId(items, kCrossMarkBitmap);
    ASSERT_EQ(crosses.size(), 1u);
    EXPECT_EQ(crosses[0].at, (Point{80 + 42, 101 + 13}));
}

TEST_F(BoardDrawingTest, HintArrowsAtEveryMoveButNotDuringAutoPlay) {
    Deal(3);
    // The arrow is drawn at the move's own point, the third and fourth values, with no offset
    // added.
    board_.moves = {{MoveKind::Daub, 0, 8, 103, 0, 0, 5}, {MoveKind::Daub, 2, 166, 129, 0, 0, 9}};
    board_.hintVisible = true;
    auto arrows = PicturesWithId(DrawBoardView(board_), kHintArrowBitmap);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].at, (Point{8, 103}));
    EXPECT_EQ(arrows[1].at, (Point{166, 129}));

    // The hint is still switched on here, so auto play alone must hide the arrows. It is switched
    // off again before the hint is, so that each condition is tested by itself.
    board_.autoPlay = true;
    EXPECT_TRUE(PicturesWithId(DrawBoardView(board_), kHintArrowBitmap).empty());
    board_.autoPlay = false;
    board_.hintVisible = false;
    EXPECT_TRUE(PicturesWithId(DrawBoardView(board_), kHintArrowBitmap).empty());
}

TEST_F(BoardDrawingTest, ABingoMoveShowsOnlyTheBellAndItsArrow) {
    Deal(6);
    // The daub move comes first in the list and still gets no arrow: a bingo move anywhere in it
    // replaces the cards and the other hints.
    board_.moves = {{MoveKind::Daub, 0, 8, 103, 0, 0, 5}, {MoveKind::Bingo, 0, 44, 48, 0, 0, -1}};
    board_.hintVisible = true;
    const auto items = DrawBoardView(board_);
    ASSERT_EQ(items.size(), 6u);  // skin, bell, arrow, three counters
    EXPECT_EQ(items[1], DrawItem::Picture(kBingoPictureBitmap, {60, 80}));
    EXPECT_EQ(items[2], DrawItem::Picture(kBingoArrowBitmap, {96, 108}));
}

TEST_F(BoardDrawingTest, AButtonPictureHidesTheCards) {
    Deal(3);
    board_.showButtonImage = true;
    // The odd sizes matter for the arrow below, whose offset is half the picture in whole numbers:
    // 79 / 2 = 39 and 29 / 2 = 14.
    board_.buttonImage = PixelImage(79, 29, 0x123456);
    auto items = DrawBoardView(board_);
    EXPECT_TRUE(ItemsOf(items, Kind::Card).empty());
    const auto images = ItemsOf(items, Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].at, (Point{84, 110}));
    EXPECT_TRUE(PicturesWithId(items, kHintArrowBitmap).empty());

    // No move is listed in this test, so the arrow comes from the button picture and the hint flag
    // alone. Its offset counts from {80, 115}, not from the picture's corner at {84, 110}.
    board_.hintVisible = true;
    const auto arrows = PicturesWithId(DrawBoardView(board_), kHintArrowBitmap);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].at, (Point{80 + 39, 115 + 14}));
}

// Points become pixels as size * 96 / 72, rounded to the nearest: 8 gives 10.67 and so 11, 10
// gives 13.33 and so 13.
TEST(FontPixelHeight, AtAFixedNinetySixDotsPerInch) {
    EXPECT_EQ(FontPixelHeight(8), 11);
    EXPECT_EQ(FontPixelHeight(10), 13);
}

}  // namespace
}  // namespace dw

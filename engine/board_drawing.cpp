/*
 * Turns the board model into a flat list of drawing operations, where later items cover earlier
 * ones. DrawBoardView lays down the skin, adds either the last dialog button or the cards when the
 * model asks for them, and ends with the counters. DrawCards in turn gives way to a bingo picture
 * as soon as the moves hold a bingo.
 */
#include "engine/board_drawing.h"

#include <algorithm>

#include "engine/board_layout.h"
#include "engine/razurer_idoru_board.h"

namespace dw {
namespace {

constexpr Point kButtonImageAt{84, 110};
constexpr Point kBingoPictureAt{60, 80};
constexpr Point kBingoArrowAt{96, 108};
constexpr int kCardWidth = 70;
constexpr int kUpperRowTop = 21;
constexpr int kUpperRowBottom = 88;
constexpr int kLowerRowTop = 99;
constexpr int kLowerRowBottom = 166;
constexpr int kCellPitchX = 14;
constexpr int kCellPitchY = 13;
constexpr Rect kGamesBox{9, 186, 99, 204};
constexpr Rect kTokensBox{9, 205, 99, 223};
constexpr Rect kBestBox{118, 186, 208, 204};

// A count other than 1, 3 or 6 gives no rectangles, just as CardsInPlay then names no cards. The
// middle slot runs from x 79 to 149.
std::vector<Rect> CardRectangles(int cardCount) {
    std::vector<Rect> rects;
    const auto row = [&rects](int top, int bottom, std::initializer_list<int> lefts) {
        for (const int left : lefts) rects.push_back({left, top, left + kCardWidth, bottom});
    };
    switch (cardCount) {
        case 1:
            row(kLowerRowTop, kLowerRowBottom, {79});
            break;
        case 3:
            row(kLowerRowTop, kLowerRowBottom, {7, 79, 151});
            break;
        case 6:
            row(kLowerRowTop, kLowerRowBottom, {7, 79, 151});
            row(kUpperRowTop, kUpperRowBottom, {7, 79, 151});
            break;
        default:
            break;
    }
    return rects;
}

// Board reading leaves -1 in a cell whose number it could not match and 0 in the free cell, so
// both are caught before the plain conversion.
std::string CellText(int number) {
    if (number == -1) return "?";
    if (number == 0) return "F";
    return std::to_string(number);
}

void DrawCards(const CRazurerIdoruBoard& board, std::vector<DrawItem>& items) {
    const bool bingo = std::any_of(board.moves.begin(), board.moves.end(),
                                   [](const Move& m) { return m.kind == MoveKind::Bingo; });
    if (bingo) {
        items.push_back(DrawItem::Picture(kBingoPictureBitmap, kBingoPictureAt));
        items.push_back(DrawItem::Picture(kBingoArrowBitmap, kBingoArrowAt));
        // Leaving here drops the cards and the hint arrows as well.
        return;
    }
    // Cards are filled, so they must all precede the cell marks or they would paint over them.
    for (const Rect& rect : CardRectangles(board.cardCount)) items.push_back(DrawItem::Card(rect));
    for (const int card : CardsInPlay(board.cardCount)) {
        const Point origin = CardViewOrigin(board.cardCount, card);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const CardCell& cell = board.cards.At(column, row, card);
                const Point at{origin.x + kCellPitchX * column, origin.y + kCellPitchY * row};
                // Unread is tested first, so a highlighted cell without a number still shows red.
                const Colour colour = cell.number == -1 ? kCellUnreadColour
                                      : cell.inPattern  ? kCellPatternColour
                                                        : kCellPlainColour;
                // The daub goes in before the number, which stays readable on top; the cross
                // follows the number and covers it.
                if (!cell.undaubed && cell.number != -1)
                    items.push_back(DrawItem::Picture(kDaubMarkBitmap, at));
                items.push_back(DrawItem::Text({at.x - 1, at.y - 1, at.x + 11, at.y + 11},
                                               CellText(cell.number), colour, FontRole::Cell,
                                               true));
                if (!cell.consistent) items.push_back(DrawItem::Picture(kCrossMarkBitmap, at));
            }
        }
    }
    // Arrows mark moves for the user to make, so automatic play shows none.
    if (!board.autoPlay && board.hintVisible) {
        for (const Move& move : board.moves)
            items.push_back(DrawItem::Picture(kHintArrowBitmap, {move.viewX, move.viewY}));
    }
}

}  // namespace

DrawItem DrawItem::Picture(int resourceId, Point at, bool keyed) {
    DrawItem item;
    item.kind = Kind::Picture;
    item.resourceId = resourceId;
    item.at = at;
    item.keyed = keyed;
    return item;
}

DrawItem DrawItem::Image(PixelImage image, Point at) {
    DrawItem item;
    item.kind = Kind::Image;
    item.image = std::move(image);
    item.at = at;
    item.keyed = true;
    return item;
}

DrawItem DrawItem::Card(Rect rect) {
    DrawItem item;
    item.kind = Kind::Card;
    item.rect = rect;
    item.colour = kCardBackgroundColour;
    return item;
}

DrawItem DrawItem::Text(Rect box, std::string text, Colour colour, FontRole font, bool centred) {
    DrawItem item;
    item.kind = Kind::Text;
    item.rect = box;
    item.text = std::move(text);
    item.colour = colour;
    item.font = font;
    item.centred = centred;
    return item;
}

// Adding 36, half the divisor, does the rounding: 8 points give 804 / 72 = 11 and 10 points give
// 996 / 72 = 13.
int FontPixelHeight(int points) {
    // A multiply-divide rounded to the nearest integer.
    return (points * 96 + 36) / 72;
}

// With six cards, index order is not view order: card 0 sits upper right and cards 1 to 3 fill the
// lower row. Otherwise a single card, index 1, lands at (80, 101), just inside its rectangle's
// corner (79, 99).
Point CardViewOrigin(int cardCount, int card) {
    if (cardCount == 6) {
        constexpr Point kSix[kMaxCards] = {{152, 23},  {8, 101}, {80, 101},
                                           {152, 101}, {8, 23},  {80, 23}};
        return kSix[std::clamp(card, 0, kMaxCards - 1)];
    }
    return {8 + 72 * card, 101};
}

std::vector<DrawItem> DrawBoardView(const CRazurerIdoruBoard& board) {
    // Held until the return, so the moves, cells and button image belong to one state of the
    // model.
    const auto lock = board.Lock();
    std::vector<DrawItem> items;
    items.push_back(DrawItem::Picture(kSkinBitmap, {0, 0}, false));
    if (board.showButtonImage) {
        items.push_back(DrawItem::Image(board.buttonImage, kButtonImageAt));
        if (board.hintVisible) {
            const int w = board.buttonImage.Width();
            const int h = board.buttonImage.Height();
            // The arrow's corner lands 4 pixels left of and 5 below the button's centre: a 100 by
            // 40 image centred at (134, 130) gets it at (130, 135).
            items.push_back(DrawItem::Picture(kHintArrowBitmap, {80 + w / 2, 115 + h / 2}));
        }
    } else if (board.showCards) {
        DrawCards(board, items);
    }
    const auto counter = [&items](const Rect& box, const char* label, int value) {
        items.push_back(DrawItem::Text(box, label + std::to_string(value), kCounterColour,
                                       FontRole::Counter, false));
    };
    counter(kGamesBox, "Games: ", board.gamesPlayed);
    counter(kTokensBox, "Tokens: ", board.tokensWon);
    counter(kBestBox, "Best: ", board.bestTokens);
    return items;
}

}  // namespace dw

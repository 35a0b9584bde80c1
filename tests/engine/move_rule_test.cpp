/*
 * Checks the list of moves built from a board: which cells are daubed, in what order, where each
 * click lands and when bingo is claimed. Game sets up numbered cards and a table of called
 * numbers; a test changes these and Moves() builds the list from the state at that moment. Order
 * tests compare a Summary of kind, card and number, so they do not depend on pixel positions,
 * while the position tests compare whole moves.
 */
#include "engine/move_rule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/geometry.h"
#include "tests/engine/card_pictures.h"

namespace dw::board_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A board as read early in a game: every card numbered, free spaces already
// daubed, nothing called, so nothing is to be done until a test says so.
struct Game {
    int cardCount = 3;
    CardArray cards;
    CalledTable called{};
    TargetPattern pattern = TargetPattern::AnyRow;

    explicit Game(int count) : cardCount(count) {
        // All kMaxCards cards are filled whatever the count, so a rule that looks at a card out of
        // play would list extra moves.
        for (int card = 0; card < kMaxCards; ++card) {
            for (int column = 0; column < kColumns; ++column) {
                for (int row = 0; row < kRows; ++row) {
                    // Column c holds 15c + 1 to 15c + 15, split among cards 0 to 2;
                    // cards 3 to 5 repeat them.
                    cards.At(column, row, card).number = 15 * column + 5 * (card % 3) + row + 1;
                }
            }
            CardCell& freeSpace = cards.At(kFreeColumn, kFreeRow, card);
            // The order is number, undaubed, inPattern, consistent. Being daubed, the free space
            // is no candidate, so a new Game lists no move.
            freeSpace = {0, false, true, true};
        }
    }

    void Call(int number) { called[static_cast<std::size_t>(number)] = true; }
    int NumberAt(int column, int row, int card) const { return cards.At(column, row, card).number; }
    std::vector<Move> Moves() const { return BuildMoveList(cardCount, cards, called, pattern); }
};

struct Played {
    MoveKind kind;
    int card;
    int number;
    friend bool operator==(const Played&, const Played&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Played.
void PrintTo(const Played& p, std::ostream* os) {
    *os << (p.kind == MoveKind::Bingo ? "bingo" : "daub") << " card " << p.card << " number "
        << p.number;
}

std::vector<Played> Summary(const std::vector<Move>& moves) {
    std::vector<Played> summary;
    for (const Move& m : moves) summary.push_back({m.kind, m.card, m.number});
    return summary;
}

Played Daub(int card, int number) {
    return {MoveKind::Daub, card, number};
}
// A bingo move carries card 0 and number -1 whichever card is complete, so only its place in the
// list tells which card it claims.
constexpr Played kBingo{MoveKind::Bingo, 0, -1};

// A candidate is a plain cell whose number is 0 or has been called; a daubed cell is one that is
// not plain and is consistent. The table is indexed by number, so the range must be checked before
// the lookup.
TEST(CellPredicates, DaubCandidateAndDaubedFollowTheCellAndTheCalledNumbers) {
    CalledTable called{};
    called[17] = true;
    called[75] = true;
    struct Case {
        CardCell cell;
        bool candidate;
        bool daubed;
    };
    const Case cases[] = {
        {{-1, true, false, true}, false, false},  // unread: never a candidate
        {{0, true, true, true}, true, false},     // plain free space, nothing needed
        {{0, false, true, true}, false, true},
        {{17, true, false, true}, true, false},
        {{75, true, false, true}, true, false},
        {{18, true, false, true}, false, false},  // not called
        {{17, false, false, true}, false, true},
        {{18, false, false, false}, false, false},  // looks daubed, never called
        {{76, true, false, true}, false, false},    // out of range, never looked up
        {{-7, true, false, true}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cell.IsDaubCandidate(called), c.candidate) << "number " << c.cell.number;
        EXPECT_EQ(c.cell.IsDaubed(), c.daubed) << "number " << c.cell.number;
    }
}

TEST(MoveRule, DaubsCardsInIndexOrderAndCellsRowByRow) {
    Game game(3);
    // Rows come first: (4, 1) is daubed before (1, 3).
    const int lateOnCard0 = game.NumberAt(1, 3, 0);
    const int earlyOnCard0 = game.NumberAt(4, 1, 0);
    const int onCard2 = game.NumberAt(0, 0, 2);
    // Calls 11, 19 and 62, the reverse of the expected daubs, so a list in call order or in
    // ascending number order would fail.
    for (int number : {onCard2, lateOnCard0, earlyOnCard0}) game.Call(number);

    EXPECT_THAT(Summary(game.Moves()),
                ElementsAre(Daub(0, earlyOnCard0), Daub(0, lateOnCard0), Daub(2, onCard2)));
}

TEST(MoveRule, NumberOnTwoCardsGivesTwoDaubsLowerCardFirst) {
    Game game(6);
    game.cards = CardArray{};  // unread cells are never daubed
    game.cards.At(3, 4, 5).number = 50;
    game.cards.At(3, 0, 1).number = 50;
    game.Call(50);

    const std::vector<Move> moves = game.Moves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].card, 1);
    EXPECT_EQ(moves[1].card, 5);
    EXPECT_EQ(moves[0].number, 50);
    EXPECT_EQ(moves[1].number, 50);
}

TEST(MoveRule, CardDaubsPrecedeItsBingoAndACompleteCardIsClaimedBeforeLaterCards) {
    Game game(3);
    PaintCard(game.cards, 0, {".....", ".....", "..X..", ".....", "XXXXX"});
    const int onCard0 = game.NumberAt(0, 1, 0);
    const int onCard1 = game.NumberAt(0, 0, 1);
    // Painting keeps the cell numbers: 2 on card 0 and 6 on card 1. The bottom row of card 0 is
    // already complete, yet the daub of 2 still comes before the bingo.
    game.Call(onCard0);
    game.Call(onCard1);

    EXPECT_THAT(Summary(game.Moves()), ElementsAre(Daub(0, onCard0), kBingo, Daub(1, onCard1)));
}

TEST(MoveRule, OneCardGameConsidersOnlyTheMiddleCard) {
    Game game(1);
    // Each of these cards has a complete top row and plain cells with called numbers, so
    // considering one would add daubs and a bingo.
    for (int card : {0, 2, 3, 4, 5}) {
        PaintCard(game.cards, card, {"XXXXX", ".....", ".....", ".....", "....."});
        game.cards.At(kFreeColumn, kFreeRow, card).undaubed = true;
    }
    for (int number = 1; number <= kHighestNumber; ++number) game.Call(number);
    // Only (4, 0) is left plain, with number 15 * 4 + 5 * 1 + 0 + 1 = 66. Four rows are complete,
    // yet the card gives one bingo.
    PaintCard(game.cards, 1, {"XXXX.", "XXXXX", "XXXXX", "XXXXX", "XXXXX"});

    EXPECT_THAT(Summary(game.Moves()), ElementsAre(Daub(1, game.NumberAt(4, 0, 1)), kBingo));
}

// A plain free space needs no called number, so each card in play gives one daub of number 0.
// Counts 0 and 2 put no card in play.
TEST(MoveRule, PlainFreeSpacesShowWhichCardsAreInPlay) {
    struct Case {
        int cardCount;
        std::vector<int> cards;
    };
    const Case cases[] = {
        {1, {1}}, {3, {0, 1, 2}}, {6, {0, 1, 2, 3, 4, 5}}, {0, {}}, {2, {}},
    };
    for (const Case& c : cases) {
        Game game(c.cardCount);
        game.pattern = TargetPattern::Block4x4;
        for (int card = 0; card < kMaxCards; ++card) {
            game.cards.At(kFreeColumn, kFreeRow, card).undaubed = true;
        }
        std::vector<Played> expected;
        for (int card : c.cards) expected.push_back(Daub(card, 0));
        EXPECT_THAT(Summary(game.Moves()), ElementsAreArray(expected)) << c.cardCount << " cards";
    }
}

TEST(MoveRule, NothingToDoWithoutCalledNumbersOrWithUnreadCells) {
    Game game(3);
    EXPECT_THAT(game.Moves(), IsEmpty());

    for (int number = 1; number <= kHighestNumber; ++number) game.Call(number);
    CardArray unread;
    EXPECT_THAT(BuildMoveList(3, unread, game.called, TargetPattern::AnyRow), IsEmpty());
}

// Click positions are 35 pixels apart for one or three cards and 25 for six; view cells are 14 by
// 13. Card 2 of three has its first click at x 386, so column 4 is at 386 + 4 * 35 = 526. Six
// cards are arranged differently in the two planes: cards 0 and 4 share the upper row of the view,
// but card 0 is clicked below card 4.
TEST(MoveRule, DaubMovesCarryViewAndClickPositionsOfTheirCell) {
    struct Case {
        int cardCount, card, column, row;
        Point view;
        Point click;
    };
    const Case cases[] = {
        {3, 0, 0, 0, {8, 103}, {18, 324}},    {3, 2, 4, 4, {208, 155}, {526, 464}},
        {3, 1, 3, 1, {122, 116}, {307, 359}}, {1, 1, 0, 0, {80, 103}, {202, 324}},
        {6, 0, 0, 0, {153, 25}, {18, 372}},   {6, 1, 4, 0, {65, 103}, {254, 372}},
        {6, 3, 1, 3, {167, 142}, {451, 447}}, {6, 4, 2, 1, {37, 38}, {68, 242}},
        {6, 5, 4, 4, {137, 77}, {526, 317}},
    };
    for (const Case& c : cases) {
        // Six cards cannot all hold different numbers; only the cell under
        // test is read here.
        Game game(c.cardCount);
        game.cards = CardArray{};
        const int number = 42;
        game.cards.At(c.column, c.row, c.card).number = number;
        game.Call(number);
        const std::vector<Move> moves = game.Moves();
        ASSERT_EQ(moves.size(), 1u) << "card " << c.card;
        const Move expected{MoveKind::Daub, c.card,    c.view.x, c.view.y,
                            c.click.x,      c.click.y, number};
        EXPECT_EQ(moves[0], expected)
            << c.cardCount << " cards, card " << c.card << " (" << c.column << ", " << c.row << ")";
    }
}

// Fully daubed cards leave nothing to daub, so the list is just the bingos, one identical move per
// complete card. The view position is the same in all three layouts; the click position differs
// for six cards.
TEST(MoveRule, BingoMovesClickTheBingoButtonOfTheLayoutOncePerCompleteCard) {
    struct Case {
        int cardCount;
        std::vector<int> completeCards;
        Point click;
    };
    const Case cases[] = {{1, {1}, {88, 210}}, {3, {0, 2}, {88, 210}}, {6, {3, 5}, {188, 300}}};
    for (const Case& c : cases) {
        Game game(c.cardCount);
        for (int card : c.completeCards) PaintCard(game.cards, card, kFullCard);
        const Move bingo{MoveKind::Bingo, 0, 44, 48, c.click.x, c.click.y, -1};
        EXPECT_EQ(game.Moves(), std::vector<Move>(c.completeCards.size(), bingo))
            << c.cardCount << " cards";
    }
}

}  // namespace
}  // namespace dw::board_test

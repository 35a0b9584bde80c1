/*
 * Checks the state a board keeps between steps, and what each operation on it changes and leaves
 * alone. PlaySomeGames fills a board as in the middle of a run; a test then applies an operation
 * and compares fields on both sides of that line. Moves follow a cycle: BuildMoves makes the list
 * from cells, called numbers and pattern, RememberMoves copies it to shownMoves, and
 * MovesUnchanged compares the two. The platform is virtual, so no real window or clock takes part.
 */
#include "engine/razurer_idoru_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/status_texts.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/engine/card_pictures.h"

namespace dw::board_test {
namespace {

using testing::Each;
using testing::IsEmpty;

bool AllCells(const CardArray& cards, const CardCell& expected) {
    for (int card = 0; card < kMaxCards; ++card) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                if (!(cards.At(column, row, card) == expected)) return false;
            }
        }
    }
    return true;
}

// Number -1, plain, not in the pattern, consistent: such a cell is neither a daub candidate nor
// daubed.
const CardCell kUnread{-1, true, false, true};

class BoardTest : public testing::Test {
protected:
    // A board in the middle of a run: cards read, numbers called, moves
    // listed and shown, counters and pacing under way.
    void PlaySomeGames() {
        board.cardCount = 6;
        board.targetPattern = TargetPattern::AnyRow;
        for (int card = 0; card < kMaxCards; ++card) {
            PaintCard(board.cards, card, {"XXXXX", ".....", ".....", ".....", "....."});
        }
        board.cards.At(0, 1, 4).number = 7;
        board.lastGoodCards.At(0, 1, 4) = {7, true, true, true};
        board.calledEver[7] = board.calledNow[7] = true;
        // Gives seven moves: a bingo for each of the six cards with its top row daubed, and the
        // daub of 7 on card 4 just before that card's bingo. The other cells still hold -1 and are
        // no candidates.
        board.BuildMoves();
        board.RememberMoves();
        board.SetStatusText(kStatusPlaying);
        board.gamesPlayed = 4;
        board.tokensWon = 1500;
        board.bestTokens = 900;
        board.stepDelay = 300;
        board.heartbeat = 9;
        board.lastStepTick = 777;
    }

    // Must be declared before the board, which is constructed from it. The clock starts at 123456,
    // the value the board takes as its first lastStepTick.
    VirtualPlatform platform{{1920, 1080}, VirtualClock::Mode::Virtual, 123456};
    CRazurerIdoruBoard board{platform};
};

TEST_F(BoardTest, StartsWithAnEmptyModelAndTheInitialRunState) {
    EXPECT_EQ(board.GetGameSuffix(), " in Fortune Bingo");
    EXPECT_EQ(board.GetStatusText(), "Game Not Found");
    EXPECT_EQ(board.cardCount, 3);
    EXPECT_EQ(board.targetPattern, TargetPattern::MarkedCells);
    EXPECT_TRUE(AllCells(board.cards, kUnread));
    EXPECT_TRUE(AllCells(board.lastGoodCards, kUnread));
    EXPECT_THAT(board.calledEver, Each(false));
    EXPECT_THAT(board.calledNow, Each(false));
    EXPECT_THAT(board.moves, IsEmpty());
    EXPECT_THAT(board.shownMoves, IsEmpty());
    EXPECT_EQ(board.lastStepTick, 123456u);
    EXPECT_EQ(board.playInterval, 500);
    EXPECT_TRUE(board.alwaysPlayAgain);
    EXPECT_EQ(board.captureWindow, kNoWindow);
    EXPECT_EQ(board.gameWindow, kNoWindow);
    EXPECT_FALSE(board.showCards);

    // Nothing is read yet, so nothing may be played: no daub and no bingo.
    board.BuildMoves();
    // Unread cells are no candidates, and the initial pattern, MarkedCells, finds no marked cell
    // and so is not complete.
    EXPECT_THAT(board.moves, IsEmpty());
}

// The old list stays until BuildMoves runs again, so in between moves and shownMoves describe
// cells that are already forgotten. The rebuilt list is empty because unread cells are plain and
// nothing is called.
TEST_F(BoardTest, ResetGameForgetsCellsAndCalledNumbersOnly) {
    PlaySomeGames();
    const CardArray lastGood = board.lastGoodCards;
    const std::vector<Move> moves = board.moves;
    ASSERT_FALSE(moves.empty());

    board.ResetGame();

    EXPECT_TRUE(AllCells(board.cards, kUnread));
    EXPECT_THAT(board.calledEver, Each(false));
    EXPECT_THAT(board.calledNow, Each(false));
    EXPECT_EQ(board.cardCount, 6);
    EXPECT_EQ(board.targetPattern, TargetPattern::AnyRow);
    EXPECT_EQ(board.lastGoodCards, lastGood);
    EXPECT_EQ(board.moves, moves);
    EXPECT_EQ(board.shownMoves, moves);
    EXPECT_EQ(board.GetStatusText(), "Playing");
    EXPECT_EQ(board.stepDelay, 300);
    EXPECT_EQ(board.heartbeat, 9);
    EXPECT_EQ(board.lastStepTick, 777u);

    board.BuildMoves();
    EXPECT_THAT(board.moves, IsEmpty());
}

TEST_F(BoardTest, ResetLastGoodForgetsOnlyTheLastGoodCells) {
    PlaySomeGames();
    const CardArray cards = board.cards;
    board.ResetLastGood();
    EXPECT_TRUE(AllCells(board.lastGoodCards, kUnread));
    EXPECT_EQ(board.cards, cards);
    EXPECT_TRUE(board.calledEver[7]);
}

// The delay and the heartbeat go to 0, but lastStepTick keeps its 777 and the move list stays.
TEST_F(BoardTest, ResetPlayStateStopsThePacingOnly) {
    PlaySomeGames();
    board.ResetPlayState();
    EXPECT_EQ(board.stepDelay, 0);
    EXPECT_EQ(board.heartbeat, 0);
    EXPECT_EQ(board.lastStepTick, 777u);
    EXPECT_FALSE(board.moves.empty());
}

TEST_F(BoardTest, CountersSurviveEveryReset) {
    PlaySomeGames();
    for (int game = 0; game < 3; ++game) {
        board.ResetGame();
        board.ResetLastGood();
        board.ResetPlayState();
        board.ClearMoves();
    }
    EXPECT_EQ(board.gamesPlayed, 4);
    EXPECT_EQ(board.tokensWon, 1500);
    EXPECT_EQ(board.bestTokens, 900);
}

TEST_F(BoardTest, BuildMovesReplacesTheListFromTheModel) {
    board.moves.assign(3, Move{MoveKind::Bingo, 0, 1, 2, 3, 4, -1});
    // The cell is plain by default, so number 0 alone makes it a candidate; nothing has to be
    // called.
    board.cards.At(kFreeColumn, kFreeRow, 2).number = 0;

    board.BuildMoves();

    ASSERT_EQ(board.moves.size(), 1u);
    EXPECT_EQ(board.moves[0].card, 2);
    EXPECT_EQ(board.moves[0].number, 0);
    // Card 2 of three starts at 373 in the game area, the free space is two columns of 35 further
    // on, and the click plane adds 13, which makes 456.
    EXPECT_EQ(board.moves[0].clickX, 373 + 70 + 13);
}

// The member takes just the card and reads the pattern from targetPattern, so setting that field
// is enough to change the answer.
TEST_F(BoardTest, IsPatternCompleteTestsTheRoundsPattern) {
    PaintCard(board.cards, 0, {"XXXXX", ".....", ".....", ".....", "....."});
    board.targetPattern = TargetPattern::AnyRow;
    EXPECT_TRUE(board.IsPatternComplete(0));
    board.targetPattern = TargetPattern::AnyColumn;
    EXPECT_FALSE(board.IsPatternComplete(0));
}

TEST_F(BoardTest, RebuildingTheSameBoardLeavesTheMovesUnchanged) {
    PlaySomeGames();
    board.RememberMoves();
    board.BuildMoves();
    EXPECT_TRUE(board.MovesUnchanged());
}

TEST_F(BoardTest, AnyDifferenceInTheListCountsAsAChange) {
    const std::vector<Move> shown = {{MoveKind::Daub, 0, 8, 103, 18, 324, 5},
                                     {MoveKind::Daub, 1, 80, 103, 202, 324, 9}};
    // Covers order, length and each of the seven fields of a move, so a field added to Move needs
    // an entry of its own.
    const std::vector<std::function<void(std::vector<Move>&)>> changes = {
        [](auto& m) { std::swap(m[0], m[1]); },
        [](auto& m) { m.pop_back(); },
        [](auto& m) { m.push_back(m[0]); },
        [](auto& m) { m.clear(); },
        [](auto& m) { m[1].kind = MoveKind::Bingo; },
        [](auto& m) { m[1].card = 2; },
        [](auto& m) { m[1].viewX += 1; },
        [](auto& m) { m[1].viewY += 1; },
        [](auto& m) { m[1].clickX += 1; },
        [](auto& m) { m[1].clickY += 1; },
        [](auto& m) { m[1].number = 10; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Restores the list, because the previous change altered board.moves. RememberMoves must
        // run before the next change, so that shownMoves holds the unaltered list.
        board.moves = shown;
        board.RememberMoves();
        changes[i](board.moves);
        EXPECT_FALSE(board.MovesUnchanged()) << "change " << i;
    }
}

TEST_F(BoardTest, ClearMovesEmptiesTheListButNotTheShownCopy) {
    PlaySomeGames();
    const std::vector<Move> shown = board.shownMoves;
    board.ClearMoves();
    EXPECT_THAT(board.moves, IsEmpty());
    EXPECT_EQ(board.shownMoves, shown);
    // The empty list counts as a change because the shown copy still holds moves.
    EXPECT_FALSE(board.MovesUnchanged());
}

TEST_F(BoardTest, OperationsMayBeCalledWhileTheLockIsHeld) {
    // The view paints under the lock and a click under the lock may repaint;
    // a lock that is not re-entrant would hang here.
    const Board::Guard guard = board.Lock();
    // The guard is a named variable and holds the lock to the end of the test; a temporary would
    // release it at once and leave these calls unlocked.
    board.SetStatusText(kStatusMonitoring);
    board.ResetGame();
    board.BuildMoves();
    board.RememberMoves();
    EXPECT_TRUE(board.MovesUnchanged());
    board.ClearMoves();
    EXPECT_EQ(board.GetStatusText(), "Monitoring game");
}

}  // namespace
}  // namespace dw::board_test

// Reading the live practice table: robustness of the reading and the
// show-only step.
#include <gtest/gtest.h>

#include "engine/status_texts.h"
#include "practice_scene.h"

namespace dw::integration {
namespace {

class ReadingTest : public ::testing::Test {
protected:
    ReadingTest() : session(TableOf(3, 7)), board(session.Platform()) {
        AdvanceToBoard(session, 15);
    }

    VirtualDesktop& desktop() { return session.Platform().Desktop(); }

    cli::PracticeDesktop session;
    CRazurerIdoruBoard board;
};

TEST_F(ReadingTest, ShowOnlyStepListsMovesButNeverTouchesTheMouse) {
    ASSERT_TRUE(LocateAndRead(board));
    const std::uint32_t lastStep = board.lastStepTick;
    session.Platform().DrivenClock().Advance(1000);
    board.clicksEnabled = false;
    EXPECT_TRUE(board.PlayStep(true));
    EXPECT_FALSE(board.moves.empty());
    EXPECT_EQ(board.lastStepTick, lastStep);
    EXPECT_TRUE(desktop().Events().empty());
}

TEST_F(ReadingTest, FirstMoveIsClickedWhereTheClickPlaneSaysAndTheCursorReturns) {
    ASSERT_TRUE(LocateAndRead(board));
    desktop().UserMoveCursor({3, 4});
    board.clicksEnabled = true;
    ASSERT_TRUE(board.PlayStep(true));
    ASSERT_FALSE(board.moves.empty());
    const Move first = board.moves.front();
    const Rect window = desktop().WindowRect(session.Window());
    const Point anchor = board.Locator().GetAnchor();
    const auto clicks = ClicksIn(desktop().Events());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].at, (Point{window.left + anchor.x - 69 + first.clickX,
                                   window.top + anchor.y - 37 + first.clickY}));
    EXPECT_EQ(desktop().CursorPosition(), (Point{3, 4}));
    EXPECT_EQ(board.stepDelay, first.kind == MoveKind::Bingo ? 800 : 300);
    EXPECT_EQ(board.lastStepTick, session.Platform().GetClock().TickCount());
    EXPECT_EQ(session.Table().GetReferee().WrongClicks(), 0);
}

TEST_F(ReadingTest, EightBitDesktopIsRefusedAndTheWindowForgotten) {
    ASSERT_TRUE(LocateAndRead(board));
    desktop().SetBitsPerPixel(8);
    EXPECT_FALSE(board.RefreshBoard());
    EXPECT_EQ(board.GetStatusText(), kStatusUnsupportedColourDepth);
    EXPECT_EQ(board.captureWindow, kNoWindow);
    EXPECT_FALSE(board.boardVisible);
}

TEST_F(ReadingTest, GlyphOnePixelOffIsReadTwoPixelsOffIsNot) {
    struct Case {
        int shift;
        bool read;
    };
    const int column = 1, row = 3, card = 2;
    for (const Case c : {Case{1, true}, Case{-1, true}, Case{2, false}, Case{-2, false}}) {
        CRazurerIdoruBoard fresh(session.Platform());  // no last good cells
        session.Table().ShiftCellGlyph(card, practice::CellIndex(column, row), c.shift);
        ASSERT_TRUE(LocateAndRead(fresh));
        const int truth = session.Table().View().cards[card].numbers[static_cast<std::size_t>(
            practice::CellIndex(column, row))];
        const auto guard = fresh.Lock();
        EXPECT_EQ(fresh.cards.At(column, row, card).number, c.read ? truth : -1) << c.shift;
        EXPECT_EQ(fresh.cards.At(column + 1, row, card).number,
                  session.Table().View().cards[card].numbers[static_cast<std::size_t>(
                      practice::CellIndex(column + 1, row))]);
    }
}

TEST_F(ReadingTest, NumberMissedInOneFrameStaysCalled) {
    ASSERT_TRUE(LocateAndRead(board));
    const auto number = static_cast<std::size_t>(session.Table().View().lastBall);
    ASSERT_TRUE(board.calledNow[number]);
    Rect area;
    board.GetGameRect(area);
    const auto readFrameWithoutIt = [&] {
        session.Table().HideLitNumberOnce(static_cast<int>(number));
        board.ReadGame(area);
    };
    readFrameWithoutIt();
    EXPECT_TRUE(board.calledNow[number]);
    // The frame really lacked it: a model started over does not see it.
    board.ResetGame();
    readFrameWithoutIt();
    EXPECT_FALSE(board.calledNow[number]);
    EXPECT_EQ(board.lastScreen, ScreenKind::Board);
}

}  // namespace
}  // namespace dw::integration

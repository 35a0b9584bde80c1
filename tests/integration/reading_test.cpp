// Reading the live practice table: robustness of the reading and the
// show-only step.
#include <gtest/gtest.h>

#include "engine/status_texts.h"
#include "practice_scene.h"

namespace dw::integration {
namespace {

// Runs the board reader against a live practice table and checks what one read or one play step
// leaves behind: the cells, the called numbers, the input events and the number of screen copies.
// The fixture brings a practice session to its board and builds the reader on that session's
// platform, so both see the same desktop and clock. A reader must have found the game through
// LocateAndRead before its other calls mean anything. After that, a test changes one thing on the
// table, desktop or clock and compares the reader with the table's own record.
class ReadingTest : public ::testing::Test {
protected:
    ReadingTest() : session(TableOf(3, 7)), board(session.Platform()) {
        AdvanceToBoard(session, 15);
    }

    VirtualDesktop& desktop() { return session.Platform().Desktop(); }

    // The session must be declared before the board: the board is built from the session's
    // platform and has to be destroyed while that platform still exists.
    cli::PracticeDesktop session;
    CRazurerIdoruBoard board;
};

TEST_F(ReadingTest, ShowOnlyStepListsMovesButNeverTouchesTheMouse) {
    ASSERT_TRUE(LocateAndRead(board));
    const std::uint32_t lastStep = board.lastStepTick;
    // The clock is moved on first, because a step that wrongly stamped its time at an unchanged
    // tick would leave lastStepTick looking untouched.
    session.Platform().DrivenClock().Advance(1000);
    board.clicksEnabled = false;
    EXPECT_TRUE(board.PlayStep(true));
    EXPECT_FALSE(board.moves.empty());
    EXPECT_EQ(board.lastStepTick, lastStep);
    EXPECT_TRUE(desktop().Events().empty());
}

TEST_F(ReadingTest, FirstMoveIsClickedWhereTheClickPlaneSaysAndTheCursorReturns) {
    ASSERT_TRUE(LocateAndRead(board));
    // The cursor is parked at a place of its own, so that a return to it can be told from staying
    // where the click was made.
    desktop().UserMoveCursor({3, 4});
    board.clicksEnabled = true;
    ASSERT_TRUE(board.PlayStep(true));
    ASSERT_FALSE(board.moves.empty());
    const Move first = board.moves.front();
    const Rect window = desktop().WindowRect(session.Window());
    const Point anchor = board.Locator().GetAnchor();
    const auto clicks = ClicksIn(desktop().Events());
    ASSERT_EQ(clicks.size(), 1u);
    // The anchor is relative to the window, and click positions count from a point 69 left of it
    // and 37 above it. With the window at (100, 100), the anchor at (100, 80) and a click of (10,
    // 20), the press lands at (141, 163).
    EXPECT_EQ(clicks[0].at, (Point{window.left + anchor.x - 69 + first.clickX,
                                   window.top + anchor.y - 37 + first.clickY}));
    EXPECT_EQ(desktop().CursorPosition(), (Point{3, 4}));
    // The wait before the next step depends on the move just made: 800 after a Bingo, 300 after
    // anything else.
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
        // The shift replaces the previous one. Were they added up, 1, -1, 2 and -2 would come to 0
        // and the last glyph would be readable again.
        session.Table().ShiftCellGlyph(card, practice::CellIndex(column, row), c.shift);
        ASSERT_TRUE(LocateAndRead(fresh));
        const int truth = session.Table().View().cards[card].numbers[static_cast<std::size_t>(
            practice::CellIndex(column, row))];
        const auto guard = fresh.Lock();
        EXPECT_EQ(fresh.cards.At(column, row, card).number, c.read ? truth : -1) << c.shift;
        // The neighbour in the next column was not shifted and must still be read, so a failure
        // stays within its own cell.
        EXPECT_EQ(fresh.cards.At(column + 1, row, card).number,
                  session.Table().View().cards[card].numbers[static_cast<std::size_t>(
                      practice::CellIndex(column + 1, row))]);
    }
}

// A lit number gone out is what a new round whose end screen was missed
// looks like: the called numbers are read afresh, not carried into it, and
// the number counts again once it is lit again.
TEST_F(ReadingTest, CalledNumbersAreReadAfreshWhenALitNumberGoesOut) {
    ASSERT_TRUE(LocateAndRead(board));
    const int number = session.Table().View().lastBall;
    ASSERT_TRUE(board.calledNow[static_cast<std::size_t>(number)]);
    Rect area;
    board.GetGameRect(area);
    session.Table().HideLitNumberOnce(number);
    // ReadGame is called directly so that each call is one read. The number is hidden for one read
    // only: this one misses it, the next sees it lit again.
    board.ReadGame(area);
    EXPECT_EQ(board.lastScreen, ScreenKind::Board);
    for (int n = 1; n <= kHighestNumber; ++n) {
        EXPECT_EQ(board.calledNow[static_cast<std::size_t>(n)],
                  n != number && session.Table().IsCalled(n))
            << n;
    }
    board.ReadGame(area);
    EXPECT_TRUE(board.calledNow[static_cast<std::size_t>(number)]);
}

// The practice desktop with its screen copies counted.
class CountingPlatform final : public Platform, private Screen {
public:
    // Only a reference is kept, so the real platform must outlive this wrapper.
    explicit CountingPlatform(Platform& real) : real_(real) {}

    std::string_view Name() const override { return real_.Name(); }
    WindowSystem& Windows() override { return real_.Windows(); }
    // Handing out itself as the screen is what routes each Capture through the counter, while
    // windows, input and clock stay the real ones.
    Screen& GetScreen() override { return *this; }
    Input& GetInput() override { return real_.GetInput(); }
    Clock& GetClock() override { return real_.GetClock(); }

    int captures = 0;

private:
    Size ScreenSize() const override { return real_.GetScreen().ScreenSize(); }
    int BitsPerPixel() const override { return real_.GetScreen().BitsPerPixel(); }
    int DotsPerInch() const override { return real_.GetScreen().DotsPerInch(); }
    PixelImage Capture(const Rect& screenRect) override {
        ++captures;
        return real_.GetScreen().Capture(screenRect);
    }

    Platform& real_;
};

// The locator copies the whole window to find the game; the read that
// follows takes its frame from that copy instead of copying the screen again.
TEST(Reading, OneScreenCopyPerRead) {
    cli::PracticeDesktop session(TableOf(6, 3));
    AdvanceToBoard(session, 20);
    CountingPlatform counted(session.Platform());
    CRazurerIdoruBoard board(counted);
    ASSERT_TRUE(LocateAndRead(board));

    // Locating has already copied the screen, so the count restarts here and covers one refresh
    // alone.
    counted.captures = 0;
    ASSERT_TRUE(board.RefreshBoard());
    EXPECT_EQ(counted.captures, 1);
    const practice::TableView view = session.Table().View();
    // This has to stop the test on failure, because the loop below reads card index 5, which is in
    // play only with six cards.
    ASSERT_EQ(board.cardCount, view.cardCount);
    for (int column = 0; column < practice::kColumns; ++column)
        for (int row = 0; row < practice::kRows; ++row)
            EXPECT_EQ(board.cards.At(column, row, 5).number,
                      view.cards[5].numbers[practice::CellIndex(column, row)]);
}

}  // namespace
}  // namespace dw::integration

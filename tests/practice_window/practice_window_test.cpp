#include "practice/window/practice_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "platform/virtual/virtual_clock.h"
#include "practice/practice_table.h"
#include "practice/window/frame_clock.h"
#include "practice/window/game_view.h"
#include "tests/practice_window/qt_application.h"

namespace dw::practice {
namespace {

// A table on the board screen with balls called, frozen on a manual clock.
class PracticeWindowTest : public testing::QtSuite {
protected:
    PracticeWindowTest() : table_(clock_, Options()) {
        for (int i = 0;
             i < 400 && !(table_.View().screen == Screen::Board && table_.View().ballsCalled >= 10);
             ++i) {
            clock_.Advance(250);
        }
    }

    static TableOptions Options() {
        TableOptions options;
        options.seed = 3;
        options.cardCount = 3;
        return options;
    }

    // A game point whose click is a daub: a called number on a card.
    Point CalledCell() {
        const TableView view = table_.View();
        for (int slot = 0; slot < kMaxCards; ++slot) {
            if (!SlotInPlay(view.cardCount, slot)) continue;
            for (int cell = 0; cell < kCellsPerCard; ++cell) {
                const int number = view.cards[slot].numbers[cell];
                if (number != 0 && table_.IsCalled(number) &&
                    (view.cards[slot].daubed & (CellSet{1} << cell)) == 0) {
                    const Rect box = CellBox(view.cardCount, slot, cell / kRows, cell % kRows);
                    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
                }
            }
        }
        return {-1, -1};
    }

    VirtualClock clock_;
    PracticeTable table_;
};

TEST_F(PracticeWindowTest, ShowsTheTablesPictureAtOnePixelPerPixel) {
    GameView view(table_);
    view.show();
    ASSERT_EQ(view.size(), QSize(kGameWidth, kGameHeight));
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    PixelImage expected;
    table_.Paint(expected);
    ASSERT_EQ(shown.size(), QSize(expected.Width(), expected.Height()));
    int differing = 0;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFFu) != expected.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(PracticeWindowTest, ClickReachesTheTableAtTheGamePoint) {
    GameView view(table_);
    view.show();
    const Point cell = CalledCell();
    ASSERT_GE(cell.x, 0) << "no called number on the cards";
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(cell.x, cell.y));
    const auto& clicks = table_.GetReferee().Clicks();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].gamePoint, cell);
    EXPECT_EQ(clicks[0].verdict, Verdict::Daub);
}

TEST_F(PracticeWindowTest, OnlyAPrimaryClickThatStaysOnThePictureCounts) {
    GameView view(table_);
    view.show();
    const Point cell = CalledCell();
    ASSERT_GE(cell.x, 0);
    const QPoint on(cell.x, cell.y);
    // The secondary button does nothing.
    QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, on);
    // Down on the picture, up outside it: the press is abandoned.
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, on);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(kGameWidth + 5, 10));
    // Up on the picture without a press there: nothing either.
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_TRUE(table_.GetReferee().Clicks().empty());
}

TEST_F(PracticeWindowTest, GameTimeMovesOnlyWithTheFramesShown) {
    VirtualClock wall(VirtualClock::Mode::Virtual, clock_.TickCount());
    FrameClock frames(wall);
    PracticeTable table(frames, Options());
    GameView view(table);
    view.frameStarting = [&frames] { frames.NextFrame(); };
    view.show();
    // Well into the game on the wall clock, but no frame has shown it yet:
    // a click now is judged against the picture still on the screen.
    wall.Advance(60000);
    const int shownBalls = table.View().ballsCalled;
    view.grab();  // paints a frame
    EXPECT_GT(table.View().ballsCalled, shownBalls);
}

TEST_F(PracticeWindowTest, GameSitsBelowTheToolBarAwayFromTheCorner) {
    PracticeWindow window(table_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint origin = window.View().mapTo(&window, QPoint(0, 0));
    EXPECT_GE(origin.x(), kGameMargin);
    EXPECT_GT(origin.y(), kGameMargin);  // the tool bar is above the margin
    EXPECT_GE(window.width(), origin.x() + kGameWidth + kGameMargin);
    EXPECT_GE(window.height(), origin.y() + kGameHeight + kGameMargin);
    // Large enough for the assistant's window discovery.
    EXPECT_GT(window.width(), 450);
    EXPECT_GT(window.height(), 400);
    EXPECT_EQ(window.windowTitle(), QString::fromLatin1(kPracticeWindowTitle));
}

TEST_F(PracticeWindowTest, TallyIsReportedOnceForEachChangeBeforeItShows) {
    PracticeWindow window(table_);
    std::vector<RefereeTally> reported;
    window.refereeChanged = [&](const RefereeTally& t) { reported.push_back(t); };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.View().repaint();
    window.View().repaint();
    ASSERT_EQ(reported.size(), 1u);  // the first frame, then no change
    EXPECT_EQ(reported[0].clicks, 0);

    const Point cell = CalledCell();
    ASSERT_GE(cell.x, 0);
    QTest::mouseClick(&window.View(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.x, cell.y));
    window.View().repaint();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].daubs, 1);
    EXPECT_EQ(reported[1].clicks, 1);
    EXPECT_TRUE(window.TallyText().contains(QStringLiteral("Daubs 1")));
}

}  // namespace
}  // namespace dw::practice

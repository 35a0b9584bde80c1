// Finding and following the game window among the windows of a desktop.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/status_texts.h"
#include "platform/virtual/scene.h"
#include "practice/scenes.h"
#include "practice_scene.h"

namespace dw::integration {
namespace {

// Checks that the reader finds the right window, follows it, and keeps its hands off when the game
// cannot be seen or the user is busy. The fixture starts a practice session at its board, and the
// tests then move, cover, minimise or replace windows on the virtual desktop. ReadSettled gets the
// reader past the first seconds with a new window, and ClickingStep then makes one real play step.
// Results are compared with the desktop's own window places and its event log, which covers the
// whole test and not just the last step.
class GameWindowTest : public ::testing::Test {
protected:
    GameWindowTest() : session(TableOf(3)), board(session.Platform()) {
        AdvanceToBoard(session, 10);
    }

    VirtualDesktop& desktop() { return session.Platform().Desktop(); }

    // Locates and reads the game, then lets the newly met window settle (its
    // zoom reset done), as it has after the first seconds of play.
    bool ReadSettled() {
        if (!LocateAndRead(board)) return false;
        session.Platform().DrivenClock().Advance(3000);
        return board.RefreshBoard();
    }

    // One play step with clicks, as the play thread makes it.
    bool ClickingStep() {
        // Clicks stay enabled after this call, so later reads in the same test run with them on as
        // well.
        board.clicksEnabled = true;
        return board.PlayStep(true);
    }

    cli::PracticeDesktop session;
    CRazurerIdoruBoard board;
};

TEST_F(GameWindowTest, FoundAmongOtherWindowsAndBehindADialog) {
    WindowSpec editor;
    editor.className = "gedit";
    editor.title = "notes.txt - Text Editor";
    editor.rect = {0, 0, 1200, 900};
    // The editor is large, so it is lowered to the bottom: it should be one more window to search
    // through, not one that hides the game.
    desktop().LowerToBottom(desktop().AddWindow(std::move(editor)));
    WindowSpec tool;
    tool.className = "Calculator";
    tool.title = "Calculator";
    tool.rect = {1500, 100, 1800, 400};
    desktop().AddWindow(std::move(tool));
    // A dialog over the browser's tool bar, clear of the game.
    AddDialog(desktop(), "Save changes?", {600, 60, 1000, 185});

    ASSERT_TRUE(LocateAndRead(board));
    EXPECT_EQ(board.captureWindow, session.Window());
    EXPECT_EQ(board.lastScreen, ScreenKind::Board);
    EXPECT_EQ(board.GetStatusText(), kStatusMonitoring);
    Rect area;
    board.GetGameRect(area);
    EXPECT_EQ(area, GameRectOf(desktop(), session.Window()));
}

TEST_F(GameWindowTest, AnchorFollowsAMovedWindowAndIsFoundAgainAfterAResize) {
    ASSERT_TRUE(ReadSettled());
    const Point anchor = board.Locator().GetAnchor();

    // The new place has the old size, 640 by 640, so the anchor, which is relative to the window,
    // still holds and a single refresh is enough.
    desktop().MoveWindow(session.Window(), {400, 200, 1040, 840});
    EXPECT_TRUE(board.RefreshBoard());  // followed: no search over the window
    EXPECT_EQ(board.Locator().GetAnchor(), anchor);
    Rect area;
    board.GetGameRect(area);
    EXPECT_EQ(area, GameRectOf(desktop(), session.Window()));

    // Now the size changes to 700 by 700, and the game has to be located again. The page keeps its
    // layout from the top left, so the anchor comes out the same.
    desktop().MoveWindow(session.Window(), {400, 200, 1100, 900});
    EXPECT_TRUE(LocateAndRead(board));
    EXPECT_EQ(board.Locator().GetAnchor(), anchor);
    EXPECT_TRUE(ClickingStep());
    const auto clicks = ClicksIn(desktop().Events());
    ASSERT_EQ(clicks.size(), 1u);
    board.GetGameRect(area);
    EXPECT_TRUE(area.Contains(clicks[0].at));
    EXPECT_EQ(session.Table().GetReferee().WrongClicks(), 0);
}

TEST_F(GameWindowTest, CoveredOrMinimisedGameIsNeitherReadNorClicked) {
    ASSERT_TRUE(ReadSettled());
    const WindowId cover =
        AddBrowserWindow(desktop(), kFirefoxClass, "News", {200, 100, 1000, 800});
    EXPECT_FALSE(ClickingStep());
    EXPECT_EQ(board.GetStatusText(), kStatusWaiting);
    // The cover is closed before the game is minimised, so that the next refusals have only one
    // possible cause.
    desktop().CloseWindow(cover);

    desktop().SetMinimised(session.Window(), true);
    EXPECT_FALSE(ClickingStep());
    // A second step follows at once, so that a step starting from the state left by a failed one
    // is tested too.
    EXPECT_FALSE(ClickingStep());
    EXPECT_TRUE(ProgramButtonEvents(desktop()).empty());

    desktop().SetMinimised(session.Window(), false);
    ASSERT_TRUE(LocateAndRead(board));
    EXPECT_TRUE(ClickingStep());
    // One click in the whole log means that the refused steps pressed nothing and the game was
    // played only once it was back.
    EXPECT_EQ(ClicksIn(desktop().Events()).size(), 1u);
}

TEST_F(GameWindowTest, NothingIsReadOrClickedWhileTheUserHoldsTheButton) {
    ASSERT_TRUE(ReadSettled());
    desktop().UserMoveCursor({1700, 900});
    desktop().UserSetButton(MouseButton::Left, true);
    EXPECT_FALSE(ClickingStep());
    EXPECT_EQ(board.GetStatusText(), kStatusWaiting);
    EXPECT_TRUE(ProgramButtonEvents(desktop()).empty());
    // Even a move without a press would disturb the user's drag, so the cursor must not have moved
    // at all.
    EXPECT_EQ(desktop().CursorPosition(), (Point{1700, 900}));

    desktop().UserSetButton(MouseButton::Left, false);
    ASSERT_TRUE(LocateAndRead(board));
    EXPECT_TRUE(ClickingStep());
    EXPECT_EQ(ClicksIn(desktop().Events()).size(), 1u);
    EXPECT_EQ(desktop().CursorPosition(), (Point{1700, 900}));  // put back
}

TEST_F(GameWindowTest, GameShownInAnotherWindowIsTakenOverWithoutMisreading) {
    ASSERT_TRUE(ReadSettled());
    desktop().SetMinimised(session.Window(), true);
    // The new window shows six cards where the old one had three, so the card count at the end
    // tells which window was read.
    const WindowId other =
        AddStillGame(desktop(), practice::BoardScene(6, practice::RoundPattern::AnyRow),
                     {900, 300, 1540, 940}, kChromeClass);
    for (int step = 0; step < 10; ++step) {
        // A refresh is made only when a window is held, since the change from one window to the
        // other may take several steps.
        if (board.EnsureGameWindow()) board.RefreshBoard();
        const auto guard = board.Lock();
        // Never a read of the old window's place with the new window's anchor.
        EXPECT_TRUE(board.lastScreen == ScreenKind::Board || board.lastScreen == ScreenKind::None);
    }
    EXPECT_EQ(board.captureWindow, other);
    EXPECT_EQ(board.lastScreen, ScreenKind::Board);
    EXPECT_EQ(board.cardCount, 6);
}

int ProgramKeyEvents(const VirtualDesktop& desktop) {
    const auto events = desktop.Events();
    // Filtering by source leaves out keys pressed by the user and counts just those the program
    // sent.
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const InputEvent& e) {
        return e.kind == InputEvent::Kind::Key && e.source == InputSource::Program;
    }));
}

TEST(ZoomReset, SentOnceToABrowserAndNeverToAnotherWindow) {
    struct Case {
        const char* className;
        int keyEvents;
    };
    // The picture and the window's place are the same in each case, so the window class alone
    // decides whether keys are sent.
    for (const Case& c : {Case{kChromeClass, 4}, Case{kFirefoxClass, 4}, Case{"GameViewer", 0}}) {
        VirtualPlatform platform;
        const practice::TableView view = practice::BoardScene(3, practice::RoundPattern::AnyRow);
        AddStillGame(platform.Desktop(), view, {100, 100, 740, 740}, c.className);
        CRazurerIdoruBoard board(platform);
        // Forty reads cover 20000 ms of driven time. A reset sent twice would show as 8 key events
        // instead of 4.
        for (int read = 0; read < 40; ++read) {
            board.EnsureGameWindow();
            board.RefreshBoard();
            platform.DrivenClock().Advance(500);
        }
        // The game is read in the window that gets no keys as well, so leaving out the reset does
        // not keep it from being recognised.
        EXPECT_EQ(board.lastScreen, ScreenKind::Board) << c.className;
        EXPECT_EQ(ProgramKeyEvents(platform.Desktop()), c.keyEvents) << c.className;
    }
}

}  // namespace
}  // namespace dw::integration

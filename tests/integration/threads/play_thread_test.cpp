// The play thread against the live practice table: it plays, keeps its hands
// off the user's mouse, and stops when asked.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/status_texts.h"
#include "platform/virtual/scene.h"
#include "practice/scenes.h"
#include "practice_scene.h"

namespace dw::integration {
namespace {

class PlayThreadTest : public ::testing::Test {
protected:
    PlayThreadTest() : session(TableOf(3, 21)), board(session.Platform()) {
        board.playInterval = 1000;
        board.autoPlay = true;
    }
    ~PlayThreadTest() override { board.StopPlayThread(true); }

    // Watches from this thread, as the main window's timers do, until the
    // condition holds or the game has run for `virtualMs` of its time.
    bool WatchUntil(const std::function<bool()>& condition, std::uint32_t virtualMs) {
        Clock& clock = session.Platform().GetClock();
        const std::uint32_t start = clock.TickCount();
        const auto wallLimit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!condition()) {
            if (clock.TickCount() - start > virtualMs ||
                std::chrono::steady_clock::now() > wallLimit) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    VirtualDesktop& desktop() { return session.Platform().Desktop(); }

    cli::PracticeDesktop session;
    CRazurerIdoruBoard board;
};

TEST_F(PlayThreadTest, PlaysARoundRightAndAlwaysPutsTheCursorBack) {
    desktop().UserMoveCursor({1800, 1000});
    board.StartPlayThread();
    ASSERT_TRUE(WatchUntil([&] { return board.gamesPlayed >= 1; }, 20 * 60 * 1000));
    board.StopPlayThread(true);
    EXPECT_FALSE(board.PlayThreadRunning());

    const practice::Referee& referee = session.Table().GetReferee();
    EXPECT_EQ(referee.WrongClicks(), 0);
    EXPECT_GT(referee.Count(practice::Verdict::Daub), 5);
    EXPECT_EQ(referee.BingosMissed(), 0);
    EXPECT_EQ(board.gamesPlayed, referee.Rounds());
    EXPECT_EQ(desktop().CursorPosition(), (Point{1800, 1000}));

    // Every press lies in the game and is released before anything else
    // happens, and the cursor goes back right after.
    const Rect game = GameRectOf(desktop(), session.Window());
    const auto events = desktop().Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        if (e.kind != InputEvent::Kind::Button || !e.down) continue;
        EXPECT_TRUE(game.Contains(e.cursor)) << e.cursor.x << ',' << e.cursor.y;
        ASSERT_LT(i + 2, events.size());
        EXPECT_EQ(events[i + 1].kind, InputEvent::Kind::Button);
        EXPECT_FALSE(events[i + 1].down);
        EXPECT_EQ(events[i + 2].kind, InputEvent::Kind::Move);
        EXPECT_EQ(events[i + 2].cursor, (Point{1800, 1000}));
    }
}

TEST_F(PlayThreadTest, WithoutPlayAgainTheFirstEndScreenStopsPlay) {
    board.alwaysPlayAgain = false;
    board.StartPlayThread();
    // The main window stops auto-play once it sees the game over.
    ASSERT_TRUE(WatchUntil([&] { return board.gameOverSeen.load(); }, 20 * 60 * 1000));
    board.StopPlayThread(true);
    board.autoPlay = false;
    EXPECT_EQ(board.gamesPlayed, 1);
    EXPECT_EQ(session.Table().GetReferee().Rounds(), 1);
    EXPECT_EQ(session.Table().GetReferee().WrongClicks(), 0);
}

TEST_F(PlayThreadTest, VerySlowPlayReadsTheBoardAgainAfterEveryStep) {
    struct Case {
        int playInterval;
        int readsPerStep;
    };
    for (const Case c : {Case{1000, 1}, Case{29998, 1}, Case{30000, 2}}) {
        CRazurerIdoruBoard player(session.Platform());
        player.playInterval = c.playInterval;
        player.StartPlayThread();
        ASSERT_TRUE(WatchUntil([&] { return player.heartbeat >= 3; }, 3600000));
        player.StopPlayThread(false);
        const auto steps = static_cast<std::uint64_t>(player.heartbeat.load());
        const auto perStep = static_cast<std::uint64_t>(c.readsPerStep);
        // A stop may come between a step's read and its heartbeat.
        EXPECT_GE(player.refreshCount, perStep * steps) << c.playInterval;
        EXPECT_LE(player.refreshCount, perStep * steps + perStep) << c.playInterval;
    }
}

TEST_F(PlayThreadTest, NoClickWhileTheUserHoldsTheButton) {
    AdvanceToBoard(session, 5);
    const std::uint32_t now = session.Platform().GetClock().TickCount();
    HoldButtonBetween(desktop(), MouseButton::Left, now + 5000, now + 20000);
    board.StartPlayThread();
    WatchUntil([] { return false; }, 30000);  // half a minute of play
    board.StopPlayThread(true);
    bool clickedBefore = false;
    bool clickedAfter = false;
    for (const InputEvent& e : ProgramButtonEvents(desktop())) {
        if (!e.down) continue;
        EXPECT_TRUE(e.tick < now + 5000 || e.tick >= now + 20000) << e.tick - now;
        clickedBefore = clickedBefore || e.tick < now + 5000;
        clickedAfter = clickedAfter || e.tick >= now + 20000;
    }
    EXPECT_TRUE(clickedBefore);
    EXPECT_TRUE(clickedAfter);
    EXPECT_EQ(session.Table().GetReferee().WrongClicks(), 0);
}

// A board held still on a desktop whose clock is the real one: the play
// thread's waits really wait, so a stop that did not cut them short would
// hang here.
class RealTimePlayThreadTest : public ::testing::Test {
protected:
    RealTimePlayThreadTest()
        : platform({1920, 1080}, VirtualClock::Mode::RealTime), board(platform) {
        game = AddStillGame(platform.Desktop(),
                            practice::BoardScene(3, practice::RoundPattern::AnyRow),
                            {100, 100, 740, 740}, kChromeClass);
        board.playInterval = 3600000;  // an hour between steps
        board.autoPlay = true;
    }

    void StartAndWaitForTheFirstStep() {
        board.StartPlayThread();
        while (board.heartbeat == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    VirtualPlatform platform;
    CRazurerIdoruBoard board;
    WindowId game = kNoWindow;
};

TEST_F(RealTimePlayThreadTest, StopEndsTheThreadInTheMiddleOfALongWait) {
    StartAndWaitForTheFirstStep();
    board.StopPlayThread(true);
    EXPECT_FALSE(board.PlayThreadRunning());
    EXPECT_EQ(board.heartbeat, 0);  // ResetPlayState
    EXPECT_EQ(board.stepDelay, 0);
}

TEST_F(RealTimePlayThreadTest, StartWhileRunningOnlyBringsTheGameToTheFront) {
    StartAndWaitForTheFirstStep();
    const int clicks = static_cast<int>(ClicksIn(platform.Desktop().Events()).size());
    const WindowId other =
        AddBrowserWindow(platform.Desktop(), kFirefoxClass, "News", {1000, 0, 1900, 800});
    ASSERT_EQ(platform.Desktop().ForegroundWindow(), other);
    board.StartPlayThread();
    EXPECT_EQ(platform.Desktop().ForegroundWindow(), game);
    EXPECT_TRUE(board.PlayThreadRunning());
    EXPECT_EQ(static_cast<int>(ClicksIn(platform.Desktop().Events()).size()), clicks);
    board.StopPlayThread(false);
    EXPECT_FALSE(board.PlayThreadRunning());
    board.StopPlayThread(true);  // no thread: only the reset
    EXPECT_EQ(board.heartbeat, 0);
}

}  // namespace
}  // namespace dw::integration

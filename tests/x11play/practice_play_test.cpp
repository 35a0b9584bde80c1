// Include GoogleTest before Xlib: Xlib's macros clash with its names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/razurer_idoru_board.h"
#include "platform/steady_clock.h"
#include "platform/x11/x11_platform.h"
#include "practice/practice_table.h"
#include "practice/window/frame_clock.h"
#include "practice/window/practice_window.h"
#include "tests/platform_x11/test_display.h"
#include "tests/x11play/recording_platform.h"
#include "vision/window_discovery.h"

namespace dw {
namespace {

using practice::PracticeTable;
using practice::PracticeWindow;
using practice::TableOptions;

// The practice table in its window on real time, as daubwise-practice
// shows it.
struct TableInWindow {
    explicit TableInWindow(const TableOptions& options) : table(frames, options), window(table) {
        window.View().frameStarting = [this] { frames.NextFrame(); };
    }

    SteadyClock wall;
    practice::FrameClock frames{wall};
    PracticeTable table;
    PracticeWindow window;
};

// One display, window manager and Qt application for the whole program: Qt
// binds to its display once.
class PracticeOnX11 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing::TestDisplay::Options options;
        options.windowManager = true;
        display_ = testing::TestDisplay::Start(options, whyNot_);
        if (!display_) return;
        setenv("DISPLAY", display_->Name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }

    // The application goes before the display it is connected to.
    static void TearDownTestSuite() {
        app_.reset();
        display_.reset();
    }

    void SetUp() override {
        if (!display_) GTEST_SKIP() << "no test display: " << whyNot_;
        std::string why;
        x11_ = CreateX11Platform(display_->Name(), why);
        ASSERT_TRUE(x11_) << why;
    }

    // A table that gets to its board quickly and calls balls briskly, so a
    // whole game takes a minute or so of real time.
    static TableOptions FastTable(int roundsPerGame) {
        TableOptions options;
        options.seed = 11;
        options.cardCount = 3;
        options.roundsPerGame = roundsPerGame;
        options.ballIntervalMs = 1500;
        options.loadingMs = 500;
        options.interludeMs = 1000;
        options.endOfRoundMs = 2000;
        options.lobbyMs = 1500;
        return options;
    }

    // Lets Qt paint and take input until `done` holds or `limitMs` passes.
    template <typename Done>
    static bool RunUntil(Done done, int limitMs) {
        for (int waited = 0; waited < limitMs; waited += 20) {
            if (done()) return true;
            QTest::qWait(20);
        }
        return done();
    }

    static int argc_;
    static char* argv_[];
    static std::unique_ptr<testing::TestDisplay> display_;
    static std::unique_ptr<QApplication> app_;
    static std::string whyNot_;
    std::unique_ptr<X11Platform> x11_;
};

int PracticeOnX11::argc_ = 1;
char* PracticeOnX11::argv_[] = {const_cast<char*>("x11play_test"), nullptr};
std::unique_ptr<testing::TestDisplay> PracticeOnX11::display_;
std::unique_ptr<QApplication> PracticeOnX11::app_;
std::string PracticeOnX11::whyNot_;

TEST_F(PracticeOnX11, TableIsFoundAndReadWhereItShows) {
    TableInWindow shown(FastTable(3));
    PracticeTable& table = shown.table;
    PracticeWindow& window = shown.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(RunUntil(
        [&] {
            const practice::TableView view = table.View();
            return view.screen == practice::Screen::Board && view.ballsCalled >= 3;
        },
        30000));
    QTest::qWait(200);  // the frame that shows it

    const std::vector<WindowId> candidates = ListCandidateWindows(x11_->Windows());
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), static_cast<WindowId>(window.winId()));

    CRazurerIdoruBoard board(*x11_);
    ASSERT_TRUE(board.EnsureGameWindow());
    bool read = false;
    // Each call searches one part of the window for the anchor.
    for (int attempt = 0; attempt < 7 && !read; ++attempt) {
        read = board.RefreshBoard();
        QTest::qWait(20);
    }
    ASSERT_TRUE(read) << "the board was not read";

    const auto guard = board.Lock();
    Rect gameRect;
    board.GetGameRect(gameRect);
    const QPoint origin = window.View().mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(gameRect.left, origin.x());
    EXPECT_EQ(gameRect.top, origin.y());
    const practice::TableView view = table.View();
    ASSERT_EQ(board.cardCount, view.cardCount);
    for (int card = 0; card < view.cardCount; ++card)
        for (int column = 0; column < practice::kColumns; ++column)
            for (int row = 0; row < practice::kRows; ++row)
                EXPECT_EQ(board.cards.At(column, row, card).number,
                          view.cards[card].numbers[practice::CellIndex(column, row)])
                    << "card " << card << " column " << column << " row " << row;
}

TEST_F(PracticeOnX11, TwoWholeGamesPlayedWithoutAWrongClick) {
    TableInWindow shown(FastTable(1));
    PracticeTable& table = shown.table;
    PracticeWindow& window = shown.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The user's pointer rests away from the game; it must be back there
    // after every click.
    const Point rest{4, 4};
    x11_->GetInput().MoveCursor(rest);
    testing::RecordingPlatform platform(*x11_);
    {
        CRazurerIdoruBoard board(platform);
        board.alwaysPlayAgain = true;
        board.playInterval = 1000;
        board.autoPlay = true;
        board.StartPlayThread();
        const bool done = RunUntil([&] { return board.gamesPlayed >= 2; }, 6 * 60 * 1000);
        board.autoPlay = false;
        board.StopPlayThread(false);
        ASSERT_TRUE(done) << "games counted: " << board.gamesPlayed.load();
        QTest::qWait(100);  // the last release reaches the table

        const practice::Referee& referee = table.GetReferee();
        EXPECT_EQ(referee.WrongClicks(), 0);
        EXPECT_EQ(referee.Games(), 2);
        EXPECT_EQ(board.gamesPlayed.load(), referee.Rounds());
        EXPECT_EQ(board.tokensWon.load(), referee.TokensShown());
        EXPECT_GT(referee.Count(practice::Verdict::Daub), 0);
    }

    // Every click: away to the target, down, up, and straight back.
    const std::vector<testing::PointerEvent> events = platform.Recorded().Events();
    using Kind = testing::PointerEvent::Kind;
    int clicks = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != Kind::Up) continue;
        ++clicks;
        ASSERT_LT(i + 1, events.size()) << "no return after the last click";
        EXPECT_EQ(events[i + 1].kind, Kind::Move);
        EXPECT_EQ(events[i + 1].at, rest) << "after click " << clicks;
    }
    EXPECT_EQ(clicks, static_cast<int>(table.GetReferee().Clicks().size()));
    EXPECT_EQ(x11_->GetInput().CursorPosition(), rest);
}

}  // namespace
}  // namespace dw

// The main controller on the practice table: its modes and their
// transitions, its timers, its status panes, the hint cycle, and the
// commands of the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/command_ids.h"
#include "app/project_links.h"
#include "app/window_place.h"
#include "app/window_texts.h"
#include "engine/status_texts.h"
#include "settings/app_paths.h"
#include "settings/settings_keys.h"
#include "tests/app/controller_fixture.h"

namespace dw::testing {
namespace {

constexpr std::uint32_t kMinute = 60 * 1000;
constexpr std::uint32_t kHour = 60 * kMinute;

TEST_F(ControllerTest, OpensMonitoringWithItsTwoTimersAndTheStartLook) {
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    EXPECT_FALSE(dialog.Running());
    EXPECT_EQ(timers_.Interval(kTimerMonitor), 1500u);
    EXPECT_EQ(timers_.Interval(kTimerKeepFront), 5000u);
    EXPECT_FALSE(timers_.IsRunning(kTimerSupervise));
    EXPECT_FALSE(timers_.IsRunning(kTimerClock));
    EXPECT_EQ(view_.looks[kStartButtonId], kStartLook);
    EXPECT_EQ(view_.looks[kShowHintButtonId], kShowHintLook);
    EXPECT_EQ(view_.looks[kPlayHintButtonId], kPlayHintLook);
    EXPECT_EQ(view_.looks[kCollapseButtonId], kCollapseLook);
    EXPECT_EQ(view_.topmost, true);  // AlwaysOnTop defaults to on
    // The table's window was found at once: the status is not "not found".
    EXPECT_NE(Pane(0), kStatusGameNotFound);
    EXPECT_EQ(Pane(1), "");
}

TEST_F(ControllerTest, WithoutAGameThePaneSaysSoAndMonitoringGoesOn) {
    CRazurerIdoruDlg& dialog = Open();
    EXPECT_EQ(Pane(0), kStatusGameNotFound);
    RunFor(5000);
    EXPECT_EQ(Pane(0), kStatusGameNotFound);
    EXPECT_FALSE(dialog.Running());
    EXPECT_TRUE(timers_.IsRunning(kTimerMonitor));
}

TEST_F(ControllerTest, StartShowsTheClockAtOnceAndStopUndoesEverything) {
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    view_.panes.clear();

    dialog.OnStartStop();
    EXPECT_TRUE(dialog.Running());
    EXPECT_EQ(Pane(1), "00:00:00");
    EXPECT_FALSE(Pane(0).empty());
    EXPECT_EQ(timers_.Interval(kTimerSupervise), 200u);
    EXPECT_EQ(timers_.Interval(kTimerClock), 1000u);
    EXPECT_FALSE(view_.enabledButtons[kShowHintButtonId]);
    EXPECT_FALSE(view_.enabledButtons[kPlayHintButtonId]);
    EXPECT_TRUE(view_.enabledButtons[kStartButtonId]);
    EXPECT_EQ(view_.looks[kStartButtonId], kStopLook);
    EXPECT_TRUE(dialog.Board().PlayThreadRunning());
    EXPECT_EQ(view_.waitDepth, 0);

    RunFor(3000);
    EXPECT_TRUE(dialog.Running());

    dialog.OnStartStop();
    EXPECT_FALSE(dialog.Running());
    EXPECT_FALSE(dialog.Board().PlayThreadRunning());
    EXPECT_FALSE(timers_.IsRunning(kTimerSupervise));
    EXPECT_FALSE(timers_.IsRunning(kTimerClock));
    EXPECT_FALSE(timers_.IsRunning(kTimerHintFollowUp));
    EXPECT_EQ(Pane(1), "");
    EXPECT_EQ(Pane(0), kStatusMonitoring);
    EXPECT_EQ(view_.looks[kStartButtonId], kStartLook);
    EXPECT_TRUE(view_.enabledButtons[kShowHintButtonId]);
    EXPECT_TRUE(view_.enabledButtons[kPlayHintButtonId]);
    EXPECT_EQ(dialog.Board().heartbeat, 0);
    EXPECT_EQ(view_.waitDepth, 0);
}

TEST_F(ControllerTest, StopTakesPlayingOffTheStatusLineAtOnce) {
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    dialog.OnStartStop();
    ASSERT_TRUE(RunUntil(10 * kMinute, [&] { return Pane(0) == kStatusPlaying; }));
    dialog.OnStartStop();
    EXPECT_EQ(Pane(0), kStatusMonitoring);
    // Nor does it come back with the monitor's ticks before its next read:
    // the engine's own text, which they show, has changed too.
    EXPECT_EQ(dialog.Board().GetStatusText(), kStatusMonitoring);
    for (int tick = 0; tick < 20; ++tick) {
        RunFor(250);
        EXPECT_NE(Pane(0), kStatusPlaying) << "after " << (tick + 1) * 250 << " ms";
    }
}

TEST_F(ControllerTest, TheEndOfAGameStopsAutoPlayWhenNotToPlayAgain) {
    WriteSetting(kOptionsSection, "AlwaysPlayAgain", "0");
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    dialog.OnStartStop();
    ASSERT_TRUE(RunUntil(60 * kMinute, [&] { return !dialog.Running(); }));
    EXPECT_EQ(dialog.Board().gamesPlayed, 1);
    EXPECT_FALSE(dialog.Board().gameOverSeen);
    EXPECT_FALSE(dialog.Board().PlayThreadRunning());
    // The tick that stopped shows the engine's own status.
    EXPECT_EQ(Pane(0), dialog.Board().GetStatusText());
    EXPECT_EQ(Pane(1), "");
}

TEST_F(ControllerTest, PlayingAgainGoesOnIntoTheNextGame) {
    WriteSetting(kOptionsSection, "AlwaysPlayAgain", "1");
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    dialog.OnStartStop();
    ASSERT_TRUE(RunUntil(120 * kMinute, [&] { return dialog.Board().gamesPlayed >= 2; }));
    EXPECT_TRUE(dialog.Running());
    dialog.OnStartStop();
    EXPECT_EQ(Referee().WrongClicks(), 0);
}

struct LostWindowCase {
    const char* name;
    void (*lose)(VirtualDesktop&, WindowId);
};

class LostWindowTest : public ControllerTest,
                       public ::testing::WithParamInterface<LostWindowCase> {};

TEST_P(LostWindowTest, AutoPlayStopsAtTheNextTick) {
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    dialog.OnStartStop();
    RunFor(2000);
    ASSERT_TRUE(dialog.Running());
    GetParam().lose(Desktop(), TableWindow());
    EXPECT_TRUE(RunUntil(2000, [&] { return !dialog.Running(); }));
    EXPECT_FALSE(dialog.Board().PlayThreadRunning());
    EXPECT_EQ(Pane(0), dialog.Board().GetStatusText());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LostWindowTest,
    ::testing::Values(
        LostWindowCase{"closed", [](VirtualDesktop& d, WindowId w) { d.CloseWindow(w); }},
        LostWindowCase{"hidden", [](VirtualDesktop& d, WindowId w) { d.SetVisible(w, false); }},
        LostWindowCase{"minimised",
                       [](VirtualDesktop& d, WindowId w) { d.SetMinimised(w, true); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ControllerTest, HoldingTheButtonStillForThreeSecondsStopsAutoPlay) {
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    dialog.OnStartStop();
    RunFor(1000);
    Desktop().UserMoveCursor({1500, 900});
    Desktop().UserSetButton(MouseButton::Left, true);
    const std::uint32_t pressed = Now();
    ASSERT_TRUE(RunUntil(kMinute, [&] { return !dialog.Running(); }));
    EXPECT_GE(Now() - pressed, 3000u);
    Desktop().UserSetButton(MouseButton::Left, false);
}

TEST_F(ControllerTest, PlayTimeLimitStopsOnceItsHoursHavePassed) {
    WriteSetting(kOptionsSection, "PlayTime", "3");  // four hours
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    dialog.OnStartStop();
    platform_.DrivenClock().Advance(4 * kHour - 2000);
    dialog.OnTimer(kTimerClock);
    EXPECT_TRUE(dialog.Running());
    EXPECT_EQ(Pane(1).substr(0, 3), "03:");
    platform_.DrivenClock().Advance(2000);
    dialog.OnTimer(kTimerClock);
    EXPECT_FALSE(dialog.Running());
    EXPECT_EQ(Pane(0), kStatusMonitoring);
}

TEST_F(ControllerTest, WithoutALimitTheClockWrapsAtADay) {
    for (const char* playTime : {"0", "7"}) {
        WriteSetting(kOptionsSection, "PlayTime", playTime);
        OpenTable();
        CRazurerIdoruDlg& dialog = Open();
        dialog.OnStartStop();
        platform_.DrivenClock().Advance(25 * kHour);
        dialog.OnTimer(kTimerClock);
        EXPECT_TRUE(dialog.Running()) << "PlayTime " << playTime;
        EXPECT_EQ(Pane(1), "01:00:00");
        dialog.OnStartStop();
        dialog_.reset();
        session_.reset();
    }
}

TEST_F(ControllerTest, ClosingDuringAutoPlayStopsThePlayThreadWithNoButtonHeld) {
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    dialog.OnStartStop();
    RunFor(5000);
    dialog.OnClose();
    EXPECT_FALSE(dialog.Board().PlayThreadRunning());
    EXPECT_FALSE(dialog.Running());
    EXPECT_FALSE(Desktop().IsButtonDown(MouseButton::Left));
    EXPECT_FALSE(Desktop().IsButtonDown(MouseButton::Right));
    for (const int id : {kTimerSupervise, kTimerClock, kTimerMonitor, kTimerKeepFront})
        EXPECT_FALSE(timers_.IsRunning(id)) << id;
}

TEST_F(ControllerTest, ShowHintMarksTheMovesForTwoSecondsWithoutAlwaysHint) {
    WriteSetting(kOptionsSection, "AlwaysHint", "0");
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    // The monitor tick never marks a hint with AlwaysHint off.
    EXPECT_FALSE(dialog.Board().hintVisible);
    EXPECT_FALSE(timers_.IsRunning(kTimerHintHide));

    dialog.OnShowHint();
    EXPECT_TRUE(dialog.Board().hintVisible);
    EXPECT_EQ(timers_.Interval(kTimerHintHide), 2000u);  // no click, no step delay
    RunUntil(2100, [&] { return !timers_.IsRunning(kTimerHintHide); });
    EXPECT_FALSE(dialog.Board().hintVisible);
    EXPECT_EQ(Referee().Count(practice::Verdict::Daub), 0);
}

TEST_F(ControllerTest, AlwaysHintMarksOnlyWhenTheMovesChanged) {
    WriteSetting(kOptionsSection, "AlwaysHint", "1");
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    EXPECT_TRUE(dialog.Board().hintVisible);
    // Ticks that read the same moves start no hint timer.
    timers_.KillTimer(kTimerHintHide);
    std::vector<Move> before;
    {
        const auto lock = dialog.Board().Lock();
        before = dialog.Board().moves;
    }
    timers_.setLog.clear();
    dialog.Board().RememberMoves();
    dialog.OnTimer(kTimerMonitor);
    bool changed = false;
    {
        const auto lock = dialog.Board().Lock();
        changed = dialog.Board().moves != before;
    }
    const bool hintSet = std::any_of(timers_.setLog.begin(), timers_.setLog.end(),
                                     [](const auto& s) { return s.id == kTimerHintHide; });
    EXPECT_EQ(hintSet, changed);
    // The hide timer leaves the marks up with AlwaysHint on.
    dialog.OnTimer(kTimerHintHide);
    EXPECT_TRUE(dialog.Board().hintVisible);
}

TEST_F(ControllerTest, PlayHintClicksOneMoveAndFollowsUp) {
    WriteSetting(kOptionsSection, "AlwaysHint", "0");
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    dialog.OnPlayHint();
    EXPECT_EQ(Referee().Count(practice::Verdict::Daub) + Referee().Count(practice::Verdict::Bingo),
              1);
    EXPECT_EQ(Referee().WrongClicks(), 0);
    // 900 ms after a cell, 1400 after a button.
    const std::uint32_t interval = timers_.Interval(kTimerHintFollowUp);
    EXPECT_TRUE(interval == 900u || interval == 1400u) << interval;
    EXPECT_TRUE(RunUntil(2000, [&] { return !timers_.IsRunning(kTimerHintFollowUp); }));
}

TEST_F(ControllerTest, PlayHintRetriesTenTimesWhenTheBoardIsGone) {
    WriteSetting(kOptionsSection, "AlwaysHint", "0");
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    dialog.OnPlayHint();
    ASSERT_TRUE(timers_.IsRunning(kTimerHintFollowUp));
    // The game goes, and the last read found no board.
    Desktop().CloseWindow(TableWindow());
    dialog.Board().boardVisible = false;
    timers_.setLog.clear();
    RunUntil(10000, [&] { return !timers_.IsRunning(kTimerHintFollowUp); });
    EXPECT_FALSE(timers_.IsRunning(kTimerHintFollowUp));
    const auto retries = std::count(timers_.setLog.begin(), timers_.setLog.end(),
                                    VirtualTimers::Set{kTimerHintFollowUp, 300});
    EXPECT_EQ(retries, 10);
    EXPECT_EQ(dialog.HintRetries(), 11);
}

TEST_F(ControllerTest, CollapseAndExpandAreWrittenToTheSettings) {
    CRazurerIdoruDlg& dialog = Open();
    dialog.OnCommand(kCollapseButtonId);
    EXPECT_FALSE(dialog.Expanded());
    EXPECT_EQ(view_.expanded, false);
    EXPECT_EQ(view_.collapseOffset, 228);
    EXPECT_EQ(view_.looks[kCollapseButtonId], kExpandLook);
    EXPECT_EQ(CConfig(settings_).ReadInt(kWindowSection, kExpandedKey, -1), 0);
    dialog.OnCommand(kCollapseButtonId);
    EXPECT_TRUE(dialog.Expanded());
    EXPECT_EQ(view_.expanded, true);
    EXPECT_EQ(view_.looks[kCollapseButtonId], kCollapseLook);
    EXPECT_EQ(CConfig(settings_).ReadInt(kWindowSection, kExpandedKey, -1), 1);
}

TEST_F(ControllerTest, OpensCollapsedWhenSoSaved) {
    WriteSetting(kWindowSection, kExpandedKey, "0");
    CRazurerIdoruDlg& dialog = Open();
    EXPECT_FALSE(dialog.Expanded());
    EXPECT_EQ(view_.looks[kCollapseButtonId], kExpandLook);
}

TEST_F(ControllerTest, RoomsMenuListsTheSectionInFileOrder) {
    WriteSetting(kRoomsSection, "Lucky Lane", "https://rooms.example/lucky");
    WriteSetting(kRoomsSection, "Ball Park", "http://rooms.example/park?x=1");
    WriteSetting(kRoomsSection, "Corner", "https://rooms.example/corner");
    CRazurerIdoruDlg& dialog = Open();
    const std::vector<RoomMenuEntry> expected{
        {50000, "Lucky Lane"}, {50001, "Ball Park"}, {50002, "Corner"}};
    EXPECT_EQ(view_.rooms, expected);
    dialog.OnCommand(50001);
    dialog.OnCommand(50003);  // no such room
    EXPECT_EQ(view_.opened, std::vector<std::string>{"http://rooms.example/park?x=1"});
}

TEST_F(ControllerTest, AnEmptyRoomsMenuSaysHowToAddRooms) {
    CRazurerIdoruDlg& dialog = Open();
    const std::vector<RoomMenuEntry> expected{{0, std::string(kNoRoomsText), false}};
    EXPECT_EQ(view_.rooms, expected);
    EXPECT_TRUE(dialog.RoomUrls().empty());
    dialog.OnCommand(0);
    EXPECT_TRUE(view_.opened.empty());
}

TEST_F(ControllerTest, OnlyWebAddressesOfRoomsAreOpened) {
    const char* unsafe[] = {
        "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "", "ftp://rooms.example/",
        "https://",           "http://a b/"};
    for (const char* url : unsafe) WriteSetting(kRoomsSection, std::string("room ") + url, url);
    CRazurerIdoruDlg& dialog = Open();
    for (unsigned id = kFirstRoomCommand; id < kFirstRoomCommand + std::size(unsafe); ++id)
        dialog.OnCommand(id);
    EXPECT_TRUE(view_.opened.empty());
}

TEST_F(ControllerTest, HelpItemsOpenTheProjectsPages) {
    CRazurerIdoruDlg& dialog = Open();
    for (const unsigned id : {kCommandWebsite, kCommandBugReport, kCommandRequestFeature})
        dialog.OnCommand(id);
    ASSERT_EQ(view_.opened.size(), 3u);
    for (const std::string& url : view_.opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    // The About box and the options dialog are not part of this window yet.
    dialog.OnCommand(kCommandAbout);
    dialog.OnCommand(kCommandOptions);
    EXPECT_EQ(view_.opened.size(), 3u);
}

// The guide is looked for beside the program, which for this test is the
// test's own folder: none is there unless the test puts one there.
TEST_F(ControllerTest, InstructionsOpenTheGuideOrElseTheInstructionsPage) {
    const std::filesystem::path guide = GetAppDirectory() / kUserGuideFileName;
    ASSERT_FALSE(std::filesystem::exists(guide));
    CRazurerIdoruDlg& dialog = Open();
    dialog.OnCommand(kCommandInstructions);
    ASSERT_EQ(view_.opened, std::vector<std::string>{std::string(kInstructionsUrl)});
    EXPECT_EQ(view_.opened.back().substr(view_.opened.back().size() - 17), "/instructions.php");

    std::ofstream(guide) << "<html></html>\n";
    dialog.OnCommand(kCommandInstructions);
    std::filesystem::remove(guide);
    ASSERT_EQ(view_.opened.size(), 2u);
    EXPECT_EQ(view_.opened.back(), "file://" + std::filesystem::weakly_canonical(guide).string());
}

TEST_F(ControllerTest, APageNotOpenedIsNamedInTheStatusLineForAWhile) {
    const std::filesystem::path guide = "/opt/daubwise/share/doc/daubwise/daubwise-guide.html";
    const struct {
        std::string url;
        std::string shown;
    } cases[] = {
        {std::string(kInstructionsUrl),
         std::string(kNotOpenedText) + std::string(kInstructionsUrl)},
        {"file://" + guide.string(), std::string(kNotOpenedText) + guide.string()},
    };
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    ASSERT_TRUE(RunUntilBoardRead());
    for (const auto& [url, shown] : cases) {
        dialog.OnUrlNotOpened(url);
        EXPECT_EQ(Pane(0), shown);
        // The monitor's reads do not wipe it out at once...
        RunFor(CRazurerIdoruDlg::kNoticeMs - 1000);
        EXPECT_EQ(Pane(0), shown);
        // ...but the game's status comes back after a while.
        RunFor(3000);
        EXPECT_EQ(Pane(0), dialog.Board().GetStatusText());
        EXPECT_NE(Pane(0), shown);
    }
}

TEST_F(ControllerTest, OpensWhereItWasLastClosed) {
    WriteSetting(kWindowSection, kWindowLeftKey, "1500");
    WriteSetting(kWindowSection, kWindowTopKey, "420");
    CRazurerIdoruDlg& dialog = Open();
    EXPECT_EQ(view_.client.left, 1500);
    EXPECT_EQ(view_.client.top, 420);
    // The user drags it elsewhere; closing keeps that place.
    view_.MoveWindow({1210, 35});
    dialog.OnClose();
    const CConfig settings(settings_);
    EXPECT_EQ(settings.ReadInt(kWindowSection, kWindowLeftKey, 0), 1210);
    EXPECT_EQ(settings.ReadInt(kWindowSection, kWindowTopKey, 0), 35);
}

TEST_F(ControllerTest, NeverOpensOverTheGame) {
    OpenTable();
    const Rect table = platform_.Windows().WindowRect(TableWindow());
    // Kept over the game's middle, at its corner, and never kept at all.
    const std::optional<Point> kept[] = {Point{table.left + 100, table.top + 100},
                                         Point{table.left, table.top}, std::nullopt};
    for (const auto& place : kept) {
        std::filesystem::remove(settings_);
        if (place) {
            WriteSetting(kWindowSection, kWindowLeftKey, std::to_string(place->x));
            WriteSetting(kWindowSection, kWindowTopKey, std::to_string(place->y));
        }
        view_.client = {table.left, table.top, table.left + 227, table.top + 347};
        Open();
        // Nor does its frame, title bar included.
        EXPECT_TRUE(Intersect(WithFrame(view_.client), table).IsEmpty())
            << view_.client.left << ',' << view_.client.top;
        EXPECT_TRUE(Encloses({0, 0, 1920, 1080}, WithFrame(view_.client)));
        dialog_.reset();
    }
}

TEST_F(ControllerTest, StepsOffAGameThatShowsAfterItOpened) {
    WriteSetting(kWindowSection, kWindowLeftKey, "300");
    WriteSetting(kWindowSection, kWindowTopKey, "200");
    Open();
    ASSERT_EQ(view_.client.left, 300);
    OpenTable();
    const Rect table = platform_.Windows().WindowRect(TableWindow());
    ASSERT_FALSE(Intersect(WithFrame(view_.client), table).IsEmpty()) << "the case shows nothing";
    RunFor(3000);
    EXPECT_TRUE(Intersect(WithFrame(view_.client), table).IsEmpty())
        << view_.client.left << ',' << view_.client.top;
    // Once only: put back over the game by the user, it stays there.
    view_.MoveWindow({300, 200});
    RunFor(3000);
    EXPECT_EQ(view_.client.left, 300);
}

TEST_F(ControllerTest, APlaceGivenOnTheCommandLineIsKept) {
    OpenTable();
    WriteSetting(kWindowSection, kWindowLeftKey, "1500");
    WriteSetting(kWindowSection, kWindowTopKey, "420");
    view_.client = {30, 40, 257, 387};
    Open(true);
    EXPECT_EQ(view_.moves, 0);
    EXPECT_EQ(view_.client.left, 30);
}

TEST_F(ControllerTest, PlaySpeedBelowTheLowestIsRaisedForTheNextStart) {
    WriteSetting(kOptionsSection, "PlaySpeed", "150");
    OpenTable();
    CRazurerIdoruDlg& dialog = Open();
    EXPECT_EQ(dialog.Options().PlaySpeed, 200);
    dialog.OnStartStop();
    EXPECT_EQ(dialog.Board().playInterval, 200);
    dialog.OnStartStop();
    // The file is not rewritten.
    EXPECT_EQ(CConfig(settings_).ReadInt(kOptionsSection, "PlaySpeed", 0), 150);
}

struct DpiCase {
    Resolution dpi;
    std::optional<Size> skinArea;
};

class DpiTest : public ControllerTest, public ::testing::WithParamInterface<DpiCase> {};

TEST_P(DpiTest, TheWindowGrowsAboveNinetySixDotsPerInch) {
    view_.dpi = GetParam().dpi;
    Open();
    EXPECT_EQ(view_.skinArea, GetParam().skinArea);
}

INSTANTIATE_TEST_SUITE_P(Cases, DpiTest,
                         ::testing::Values(DpiCase{{96, 96}, std::nullopt},
                                           DpiCase{{120, 120}, Size{233, 387}},
                                           DpiCase{{96, 144}, Size{233, 387}},
                                           DpiCase{{144, 144}, Size{233, 396}},
                                           DpiCase{{192, 192}, Size{233, 455}}));

}  // namespace
}  // namespace dw::testing

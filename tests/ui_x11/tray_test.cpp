/*
 * Drives the tray classes and the ticker start on a real X desktop, with the clicks and keys sent
 * through the fixture's own X connection. Each test builds its own tray object, while the display,
 * the QApplication and the tray host are static in the fixture and outlive it. Once started, the
 * tray host stays until the suite ends, so in a shared process the test without a tray has to run
 * first or it skips. Effects arrive through the event loop, so most checks poll with qWaitFor
 * instead of reading a value once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include "ui/ticker/status_bar_ticker.h"
#include "ui/tray/system_tray.h"
#include "ui/tray/tray_window.h"

// Last: it brings Xlib, whose macros clash with Qt's headers.
#include "tray_desktop.h"

namespace dw {
namespace {

// Needs a display where no tray host was started yet (each test runs in a
// process of its own under ctest).
TEST_F(TrayDesktop, WithoutATrayMinimizeToTrayMinimizesTheOrdinaryWayAndSaysSo) {
    if (trayHost_) GTEST_SKIP() << "a tray host already runs on this display";
    CSystemTray tray;
    EXPECT_FALSE(tray.Create("Daubwise", SolidIcon()));
    EXPECT_FALSE(tray.IsEnabled());
    tray.ShowTrayIcon();  // does nothing while disabled
    EXPECT_FALSE(tray.IsShown());

    QStringList reports;
    TrayMinimizer minimizer(
        *window_, tray, [] { return true; }, [&](const QString& status) { reports << status; });
    window_->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }));
    EXPECT_EQ(reports, QStringList{kNoTrayStatus});
    // The report alone does not show that the window stays. These 200 ms of event processing give
    // a late hide the chance to happen before the two checks below.
    QTest::qWait(200);
    EXPECT_TRUE(window_->isMinimized());
    EXPECT_TRUE(window_->isVisible());  // still on the task bar, reachable

    RestoreFromTray(*window_, tray, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_->isMinimized(); }));
}

TEST_F(TrayDesktop, TheIconAppearsInTheTrayAndGoesWhenDeleted) {
    ASSERT_TRUE(StartTrayHost()) << "trayer cannot be started (is it installed?)";
    CSystemTray tray;
    ASSERT_TRUE(tray.Create("Daubwise", SolidIcon()));
    EXPECT_EQ(tray.Icon()->toolTip(), "Daubwise");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tray.Icon()->geometry().isEmpty(); }));
    // Kept from before the hide, because the pixels have to be checked at the spot where the icon
    // was.
    const QRect place = tray.Icon()->geometry();
    // SolidIcon is 22 x 22, so 484 pixels of one exact colour. Asking for more than 50 leaves room
    // for a host that scales or clips the icon.
    EXPECT_TRUE(QTest::qWaitFor([&] { return IconPixelsIn(place) > 50; }));

    tray.HideTrayIcon();
    EXPECT_TRUE(QTest::qWaitFor([&] { return IconPixelsIn(place) == 0; }));
    tray.HideTrayIcon();  // already hidden: nothing changes
    EXPECT_FALSE(tray.IsShown());
    tray.ShowTrayIcon();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tray.Icon()->geometry().isEmpty(); }));
    // The host may dock the icon at another spot the second time, so the place is read again.
    const QRect again = tray.Icon()->geometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return IconPixelsIn(again) > 50; }));

    tray.DeleteTrayIcon();
    EXPECT_FALSE(tray.IsEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return IconPixelsIn(again) == 0; }));
}

TEST_F(TrayDesktop, MinimizingHidesTheWindowAndADoubleClickRestoresIt) {
    ASSERT_TRUE(StartTrayHost());
    CSystemTray tray;
    ASSERT_TRUE(tray.Create("Daubwise", SolidIcon()));
    // Create has already shown the icon. Without this hide, IsShown after ApplyTrayOption would
    // prove nothing.
    tray.HideTrayIcon();
    bool minimizeToTray = true;
    ApplyTrayOption(*window_, tray, minimizeToTray);
    EXPECT_TRUE(tray.IsShown());
    QStringList reports;
    // Both the minimiser and the restore handler read minimizeToTray by reference, so changing the
    // variable further down reaches them without a new setup.
    TrayMinimizer minimizer(
        *window_, tray, [&] { return minimizeToTray; },
        [&](const QString& status) { reports << status; });
    QObject::connect(&tray, &CSystemTray::RestoreRequested,
                     [&] { RestoreFromTray(*window_, tray, minimizeToTray); });

    window_->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window_->isVisible(); }));
    EXPECT_TRUE(reports.isEmpty());
    // The click goes to screen coordinates, so the icon has to be drawn at its place before its
    // geometry is of use.
    ASSERT_TRUE(IconOnScreen(tray));

    Click(tray.Icon()->geometry().center(), Button1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->isVisible() && !window_->isMinimized(); }));
    EXPECT_TRUE(tray.IsShown());  // the icon stays while the option is on

    // With the option off, Restore takes the icon out.
    minimizeToTray = false;
    ApplyTrayOption(*window_, tray, minimizeToTray);
    EXPECT_FALSE(tray.IsShown());
}

TEST_F(TrayDesktop, TheMenuOffersRestoreAsDefaultAndExitEndsTheProgram) {
    ASSERT_TRUE(StartTrayHost());
    CSystemTray tray;
    ASSERT_TRUE(tray.Create("Daubwise", SolidIcon()));
    ASSERT_TRUE(IconOnScreen(tray));
    QStringList texts;
    for (const QAction* action : tray.Menu()->actions()) {
        // Separators become "-", so one comparison checks the order and the grouping as well as
        // the texts.
        texts << (action->isSeparator() ? "-" : action->text());
    }
    EXPECT_EQ(texts, QStringList({"&Restore", "-", "&Options...", "-", "&Exit"}));
    ASSERT_NE(tray.Menu()->defaultAction(), nullptr);
    EXPECT_EQ(tray.Menu()->defaultAction()->text(), "&Restore");

    QSignalSpy options(&tray, &CSystemTray::OptionsRequested);
    QSignalSpy exit(&tray, &CSystemTray::ExitRequested);
    // The tray emits a signal, and it is this connection that closes the window.
    QObject::connect(&tray, &CSystemTray::ExitRequested, window_.get(), &QWidget::close);

    Click(tray.Icon()->geometry().center(), Button3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tray.Menu()->isVisible(); }));
    // The menu has to be visible first: its position on the screen and the geometry of its actions
    // are what turn the Exit entry into a point to click.
    QAction* exitAction = tray.Menu()->actions().last();
    const QPoint exitAt =
        tray.Menu()->mapToGlobal(tray.Menu()->actionGeometry(exitAction).center());
    Click(exitAt, Button1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return exit.count() == 1; }));
    EXPECT_EQ(options.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_->isVisible(); }));
}

TEST_F(TrayDesktop, HoldingControlAtStartLeavesTheTickerOff) {
    auto* placeholder = new QWidget(window_.get());
    placeholder->setObjectName("ticker");
    // HoldControl ends with XSync, so the server has handled the key press before the ticker start
    // looks at the keyboard. The key is released again before the second ticker, which has to
    // start.
    HoldControl(true);
    StatusBarTicker held;
    StartTickerUnlessControlHeld(held, window_.get(), "ticker",
                                 {"https://127.0.0.1:9/tickertext/ticker.txt", {}});
    HoldControl(false);
    EXPECT_EQ(held.CurrentState(), StatusBarTicker::State::NotSetUp);

    StatusBarTicker free;
    StartTickerUnlessControlHeld(free, window_.get(), "ticker",
                                 {"https://127.0.0.1:9/tickertext/ticker.txt", {}});
    EXPECT_NE(free.CurrentState(), StatusBarTicker::State::NotSetUp);
    // The spy is attached after the start, so the test relies on Ended coming later from the event
    // loop and not from within the start call. The address is on the loopback interface, where no
    // server is expected, so the download should fail without any outside network.
    QSignalSpy ended(&free, &StatusBarTicker::Ended);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 20000));
    EXPECT_EQ(free.LastError(), kTickerDownloadFailed);
}

}  // namespace
}  // namespace dw

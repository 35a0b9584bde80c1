// The daubwise window with its tray icon on a real X desktop with a tray
// host: started with MinimizeToTray on, the icon is there; minimising hides
// the window, a double click brings it back, and Exit in the icon's menu
// ends the program with auto-play and its play thread stopped.
#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include "app/command_ids.h"
#include "platform/virtual/virtual_platform.h"
#include "practice/practice_session.h"
#include "tests/settings/test_files.h"
#include "ui/extras/qt_window_extras.h"
#include "ui/main_window.h"

// Last: it brings Xlib, whose macros clash with Qt's headers.
#include "tray_desktop.h"

namespace dw {
namespace {

TEST_F(TrayDesktop, TheProgramGoesToTheTrayComesBackAndExitsFromIt) {
    ASSERT_TRUE(StartTrayHost());
    settings_testing::TempFolder folder;
    const std::filesystem::path file = folder / "RazurerIdoru.ini";
    settings_testing::WriteFile(file, "[OPTIONS]\nMinimizeToTray=1\nAlwaysHint=0\n");
    VirtualPlatform platform{{1920, 1080}, VirtualClock::Mode::RealTime};
    practice::TableOptions table;
    table.cardCount = 3;
    practice::PracticeSession session(platform.Desktop(), platform.GetClock(), table);

    QtWindowExtras extras(CConfig(file), {"https://127.0.0.1:9/tickertext/ticker.txt", {}});
    ui::MainWindow window(platform, CConfig(file), &extras);
    extras.Attach(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CSystemTray& tray = extras.Tray();
    ASSERT_TRUE(tray.IsShown());
    ASSERT_TRUE(SomeIconOnScreen(tray));

    window.Controller().OnCommand(kStartButtonId);
    ASSERT_TRUE(window.Controller().Running());

    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    ASSERT_TRUE(SomeIconOnScreen(tray));
    Click(tray.Icon()->geometry().center(), Button1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible() && !window.isMinimized(); }));
    EXPECT_TRUE(tray.IsShown());

    ASSERT_TRUE(SomeIconOnScreen(tray));
    Click(tray.Icon()->geometry().center(), Button3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tray.Menu()->isVisible(); }));
    QAction* exit = tray.Menu()->actions().last();
    QSignalSpy exits(&tray, &CSystemTray::ExitRequested);
    Click(tray.Menu()->mapToGlobal(tray.Menu()->actionGeometry(exit).center()), Button1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return exits.count() == 1 && !window.isVisible(); }));
    EXPECT_FALSE(window.Controller().Running());
    EXPECT_FALSE(window.Controller().Board().PlayThreadRunning());
}

}  // namespace
}  // namespace dw

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include "tests/platform_x11/test_display.h"
#include "ui/ticker/status_bar_ticker.h"
#include "ui/tray/system_tray.h"
#include "ui/tray/tray_window.h"

// Xlib last: its macros (Bool, Status, None) clash with Qt's headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace dw {
namespace {

using testing::ChildProcess;
using testing::TestDisplay;

const QColor kIconColour(0x20, 0xd0, 0x40);

QIcon SolidIcon() {
    QPixmap pixmap(22, 22);
    pixmap.fill(kIconColour);
    return QIcon(pixmap);
}

// One desktop for the whole suite: Xvfb with openbox, the program's own
// X connection for clicks and keys, and Qt on it. The tray host (trayer) is
// started by the tests that want one.
class TrayDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string whyNot;
        display_ = TestDisplay::Start(
            {.screen = "800x600x24", .windowManager = true, .serverArguments = {}}, whyNot);
        if (!display_) {
            skipReason_ = whyNot;
            return;
        }
        qputenv("DISPLAY", QByteArray::fromStdString(display_->Name()));
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Without a session bus Qt uses the X tray protocol that trayer speaks.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        x_ = XOpenDisplay(display_->Name().c_str());
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    static void TearDownTestSuite() {
        app_.reset();
        trayHost_.reset();
        if (x_ != nullptr) XCloseDisplay(x_);
        x_ = nullptr;
        display_.reset();
    }

    void SetUp() override {
        if (!display_) GTEST_SKIP() << skipReason_;
        window_ = std::make_unique<QWidget>();
        window_->setWindowTitle("Daubwise test window");
        window_->resize(300, 200);
        window_->move(250, 200);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    static bool StartTrayHost() {
        if (trayHost_) return true;
        trayHost_ = ChildProcess::Spawn(
            {"trayer", "--edge", "top", "--align", "left", "--widthtype", "pixel", "--width", "120",
             "--height", "32", "--SetDockType", "true"},
            {"DISPLAY=" + display_->Name()});
        if (!trayHost_) return false;
        const Atom selection = XInternAtom(x_, "_NET_SYSTEM_TRAY_S0", False);
        return QTest::qWaitFor([&] { return XGetSelectionOwner(x_, selection) != None; }, 10000);
    }

    // Pixels of the icon's colour on the screen inside `area`.
    static int IconPixelsIn(const QRect& area) {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (screen.valid(x, y) && screen.pixelColor(x, y) == kIconColour) ++count;
            }
        }
        return count;
    }

    // The icon is in the tray and drawn there, so it takes clicks.
    static bool IconOnScreen(const CSystemTray& tray) {
        return QTest::qWaitFor([&] {
            const QRect place = tray.Icon()->geometry();
            return !place.isEmpty() && IconPixelsIn(place) > 50;
        });
    }

    static void Click(QPoint at, unsigned button, int times = 1) {
        XTestFakeMotionEvent(x_, -1, at.x(), at.y(), CurrentTime);
        for (int i = 0; i < times; ++i) {
            XTestFakeButtonEvent(x_, button, True, CurrentTime);
            XTestFakeButtonEvent(x_, button, False, i + 1 < times ? 60 : CurrentTime);
        }
        XFlush(x_);
    }

    static void HoldControl(bool down) {
        XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, XK_Control_L), down, CurrentTime);
        XSync(x_, False);
    }

    std::unique_ptr<QWidget> window_;

    static inline std::unique_ptr<TestDisplay> display_;
    static inline std::unique_ptr<ChildProcess> trayHost_;
    static inline Display* x_ = nullptr;
    static inline std::string skipReason_;
    static inline int argc_ = 1;
    static inline char name_[] = "ui_x11_test";
    static inline char* argv_[] = {name_, nullptr};
    static inline std::unique_ptr<QApplication> app_;
};

// Runs first, before any tray host exists on the display.
TEST_F(TrayDesktop, WithoutATrayMinimizeToTrayMinimizesTheOrdinaryWayAndSaysSo) {
    ASSERT_FALSE(trayHost_);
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
    const QRect place = tray.Icon()->geometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return IconPixelsIn(place) > 50; }));

    tray.HideTrayIcon();
    EXPECT_TRUE(QTest::qWaitFor([&] { return IconPixelsIn(place) == 0; }));
    tray.HideTrayIcon();  // already hidden: nothing changes
    EXPECT_FALSE(tray.IsShown());
    tray.ShowTrayIcon();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tray.Icon()->geometry().isEmpty(); }));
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
    tray.HideTrayIcon();
    bool minimizeToTray = true;
    ApplyTrayOption(*window_, tray, minimizeToTray);
    EXPECT_TRUE(tray.IsShown());
    QStringList reports;
    TrayMinimizer minimizer(
        *window_, tray, [&] { return minimizeToTray; },
        [&](const QString& status) { reports << status; });
    QObject::connect(&tray, &CSystemTray::RestoreRequested,
                     [&] { RestoreFromTray(*window_, tray, minimizeToTray); });

    window_->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window_->isVisible(); }));
    EXPECT_TRUE(reports.isEmpty());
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
        texts << (action->isSeparator() ? "-" : action->text());
    }
    EXPECT_EQ(texts, QStringList({"&Restore", "-", "&Options...", "-", "&Exit"}));
    ASSERT_NE(tray.Menu()->defaultAction(), nullptr);
    EXPECT_EQ(tray.Menu()->defaultAction()->text(), "&Restore");

    QSignalSpy options(&tray, &CSystemTray::OptionsRequested);
    QSignalSpy exit(&tray, &CSystemTray::ExitRequested);
    QObject::connect(&tray, &CSystemTray::ExitRequested, window_.get(), &QWidget::close);

    Click(tray.Icon()->geometry().center(), Button3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tray.Menu()->isVisible(); }));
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
    QSignalSpy ended(&free, &StatusBarTicker::Ended);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 20000));
    EXPECT_EQ(free.LastError(), kTickerDownloadFailed);
}

}  // namespace
}  // namespace dw

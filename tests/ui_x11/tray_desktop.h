// One X desktop per test process for the tray tests: Xvfb with openbox, a
// tray host started on demand, the test's own X connection for clicks and
// keys, and Qt on that display.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "tests/platform_x11/test_display.h"
#include "ui/tray/system_tray.h"

// Xlib last: its macros (Bool, Status, None) clash with Qt's headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace dw {

using testing::ChildProcess;
using testing::TestDisplay;

inline const QColor kIconColour(0x20, 0xd0, 0x40);

inline QIcon SolidIcon() {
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

    // Any icon (the program's own) drawn in the tray: its place shows more
    // than the tray's plain background.
    static bool SomeIconOnScreen(const CSystemTray& tray) {
        return QTest::qWaitFor([&] {
            const QRect place = tray.Icon()->geometry();
            if (place.isEmpty()) return false;
            const QImage shot =
                QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(place);
            QSet<QRgb> colours;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y));
            }
            return colours.size() > 4;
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

}  // namespace dw

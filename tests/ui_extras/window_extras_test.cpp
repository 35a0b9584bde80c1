// The window's optional parts as the program joins them: the commands open
// the Program Options dialog and the About box, OK saves and applies at
// once, Cancel changes nothing, the ticker starts at the window's corner,
// and without a system tray minimising says so in the status line.
#include "ui/extras/qt_window_extras.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/command_ids.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/settings/test_files.h"
#include "tests/ui_qt/qt_suite.h"
#include "ui/about/about_dialog.h"
#include "ui/main_window.h"
#include "ui/options/options_dialog.h"
#include "ui/tray/tray_window.h"

namespace dw {
namespace {

using settings_testing::ReadFile;
using settings_testing::TempFolder;
using settings_testing::WriteFile;
using ui_testing::WhenModal;

// The window keeps a plain pointer to the extras, which sets the order: Open creates the extras
// first and attaches them once the window exists, and the destructor takes the window down before
// them.
class WindowExtrasTest : public ui_testing::QtSuite {
protected:
    ~WindowExtrasTest() override {
        window_.reset();
        extras_.reset();
    }

    ui::MainWindow& Open() {
        // The ticker address points at the local machine, at a port where no server is expected,
        // so the download fails without reaching any outside network. The ticker test below counts
        // on that failure.
        extras_ = std::make_unique<QtWindowExtras>(
            CConfig(file_), TickerSource{"https://127.0.0.1:9/tickertext/ticker.txt", {}});
        window_ = std::make_unique<ui::MainWindow>(platform_, CConfig(file_), extras_.get());
        extras_->Attach(*window_);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }

    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "RazurerIdoru.ini";
    VirtualPlatform platform_{{1920, 1080}, VirtualClock::Mode::RealTime};
    std::unique_ptr<QtWindowExtras> extras_;
    std::unique_ptr<ui::MainWindow> window_;
};

// Matches the whole visible text and takes the first hit. A missing button is recorded as a
// failure of the running test, and the result is then null.
QAbstractButton* Named(QWidget& dialog, const QString& text) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text() == text) return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

TEST_F(WindowExtrasTest, OkInOptionsSavesAndAppliesAtOnce) {
    WriteFile(file_, "[OPTIONS]\nAlwaysHint=0\n");
    ui::MainWindow& window = Open();
    // The file does not name AlwaysOnTop, so the window starts with the default, which is on. The
    // click in the dialog below therefore switches it off.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The action must be in place before the command is sent, because the command returns only
    // after the dialog has been closed.
    WhenModal<COptionsDlg>([](COptionsDlg& dialog) {
        QTest::mouseClick(Named(dialog, "Always on top"), Qt::LeftButton);
        QTest::mouseClick(Named(dialog, "OK"), Qt::LeftButton);
    });
    window.Controller().OnCommand(kCommandOptions);
    EXPECT_EQ(window.Controller().Options().AlwaysOnTop, 0);
    // The fallback of -1 shows that a 0 was really written and the key is not just absent.
    EXPECT_EQ(CConfig(file_).ReadInt("OPTIONS", "AlwaysOnTop", -1), 0);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(WindowExtrasTest, CancelInOptionsLeavesTheOptionsAndTheFile) {
    const std::string before = "; mine\n[OPTIONS]\nAlwaysHint=0\nPlaySpeed=150\n";
    WriteFile(file_, before);
    ui::MainWindow& window = Open();
    // A copy of the options from before the dialog, to compare with afterwards.
    const ProgramOptions live = window.Controller().Options();
    WhenModal<COptionsDlg>([](COptionsDlg& dialog) {
        // Default is pressed first so that Cancel has changed fields to throw away.
        QTest::mouseClick(Named(dialog, "Default"), Qt::LeftButton);
        QTest::mouseClick(Named(dialog, "Cancel"), Qt::LeftButton);
    });
    window.Controller().OnCommand(kCommandOptions);
    EXPECT_EQ(window.Controller().Options(), live);
    // The comparison covers the whole text, so even the comment line and the order of the keys
    // must survive.
    EXPECT_EQ(ReadFile(file_), before);
}

TEST_F(WindowExtrasTest, BothAboutCommandsOpenTheAboutBox) {
    ui::MainWindow& window = Open();
    for (const unsigned command : {kCommandAbout, kCommandAboutDaubwise}) {
        // Reset for each command, so the second one cannot pass on the box the first one opened.
        bool shown = false;
        WhenModal<CAboutDlg>([&](CAboutDlg& about) {
            shown = about.windowTitle() == "About Daubwise";
            // Closes the box; otherwise OnCommand would not return.
            about.accept();
        });
        window.Controller().OnCommand(command);
        EXPECT_TRUE(shown) << command;
    }
}

TEST_F(WindowExtrasTest, TheTickerStartsAtTheFacesCornerAndEndsQuietly) {
    ui::MainWindow& window = Open();
    const QWidget* place = window.Skin().findChild<QWidget*>("ticker");
    ASSERT_NE(place, nullptr);
    // On a skin of 227 by 328 this is x 142, y 309, which leaves 2 columns free on the right and 5
    // rows below.
    EXPECT_EQ(place->geometry(),
              QRect(window.Skin().width() - 85, window.Skin().height() - 19, 83, 14));
    StatusBarTicker& ticker = extras_->Ticker();
    EXPECT_NE(ticker.CurrentState(), StatusBarTicker::State::NotSetUp);
    // The end comes only once the failed download has been reported, hence the generous limit of
    // 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ticker.CurrentState() == StatusBarTicker::State::Ended; }, 20000));
    EXPECT_EQ(ticker.LastError(), kTickerDownloadFailed);
    EXPECT_TRUE(window.isVisible());
}

// Qt's offscreen platform has no system tray: minimising to it must leave
// the window reachable and say why.
TEST_F(WindowExtrasTest, WithoutATrayMinimizingSaysSoInTheStatusLine) {
    WriteFile(file_, "[OPTIONS]\nMinimizeToTray=1\nAlwaysHint=0\n");
    ui::MainWindow& window = Open();
    EXPECT_FALSE(extras_->Tray().IsEnabled());
    window.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Skin().StatusText(1) == kNoTrayStatus; }));
    // Qt counts a minimised window as visible and only a hidden one as not, so this shows that the
    // window was not hidden.
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace dw

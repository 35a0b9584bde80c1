// A desktop that refused Daubwise (its screen-sharing dialog cancelled):
// the window stays, its status line says why, and no command plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/command_ids.h"
#include "app/razurer_idoru_dlg.h"
#include "platform/virtual/refused_platform.h"
#include "tests/app/controller_fixture.h"

namespace dw::testing {
namespace {

// The same text goes into the platform and is expected back in the status line, so the tests show
// that the platform's own reason reaches the user word for word.
constexpr const char* kRefusal =
    "Screen sharing was not allowed: allow Daubwise to share the screen and use the pointer";

class RefusedDesktopTest : public ::testing::Test {
protected:
    // Only the path is made here, with a random number in its name so that test runs side by side
    // do not share a settings file.
    RefusedDesktopTest() {
        settings_ = std::filesystem::temp_directory_path() /
                    ("daubwise-refused-test-" + std::to_string(std::random_device{}()) + ".ini");
    }
    // Removing a path that does not exist is not an error, so this also holds when the dialog
    // wrote no settings.
    ~RefusedDesktopTest() override { std::filesystem::remove(settings_); }

    // Declared before timers_, which takes this platform's clock when it is constructed.
    RefusedPlatform platform_{kRefusal};
    RecordingView view_;
    VirtualTimers timers_{platform_.GetClock()};
    std::filesystem::path settings_;
};

TEST_F(RefusedDesktopTest, TheStatusLineSaysWhyAndNoCommandPlays) {
    CRazurerIdoruDlg dialog(platform_, view_, timers_, CConfig(settings_));
    dialog.OnInitDialog();
    EXPECT_EQ(view_.panes[0], kRefusal);
    EXPECT_FALSE(timers_.IsRunning(kTimerMonitor));

    for (const unsigned command :
         {static_cast<unsigned>(kStartButtonId), static_cast<unsigned>(kShowHintButtonId),
          static_cast<unsigned>(kPlayHintButtonId), kCommandTeach}) {
        // Cleared before each command, so that the refusal found afterwards was written by that
        // command and is not left from OnInitDialog or the round before.
        view_.panes[0] = "";
        dialog.OnCommand(command);
        EXPECT_EQ(view_.panes[0], kRefusal) << "command " << command;
        EXPECT_FALSE(dialog.Running()) << "command " << command;
        EXPECT_FALSE(dialog.Teaching()) << "command " << command;
        EXPECT_FALSE(timers_.IsRunning(kTimerSupervise)) << "command " << command;
        EXPECT_FALSE(dialog.Board().autoPlay.load()) << "command " << command;
    }
    // The window's own timers keep it, and not a word of a game.
    dialog.OnTimer(kTimerKeepFront);
    // Called directly although the monitor timer is not running: even a stray tick must leave the
    // refusal in place and press nothing.
    dialog.OnTimer(kTimerMonitor);
    EXPECT_EQ(view_.panes[0], kRefusal);
    EXPECT_EQ(dialog.Board().pressCount.load(), 0);
}

}  // namespace
}  // namespace dw::testing

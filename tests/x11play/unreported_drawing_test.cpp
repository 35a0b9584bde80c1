// Drawing the X server never reports: the practice table is written straight
// into the memory of an Xvfb framebuffer (-fbdir), behind the server's back,
// so no DAMAGE report tells of any change. Daubwise keeps copies of the
// screen between reads; the check before every press must keep a copy that
// missed a change from leading to a click.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/razurer_idoru_board.h"
#include "platform/steady_clock.h"
#include "platform/x11/x11_handles.h"
#include "platform/x11/x11_platform.h"
#include "practice/browser_window.h"
#include "practice/practice_table.h"
#include "practice/referee_report.h"
#include "tests/platform_x11/test_display.h"
#include "tests/platform_x11/test_window.h"
#include "tests/platform_x11/xvfb_framebuffer.h"

// Xlib last: its macros clash with names in the headers above.
#include <X11/Xlib.h>

namespace dw {
namespace {

TEST(UnreportedDrawing, TwoGamesWithoutAWrongClick) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("daubwise-fb-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    testing::TestDisplay::Options options;
    options.serverArguments = {"-fbdir", folder.string()};
    std::string whyNot;
    auto display = testing::TestDisplay::Start(options, whyNot);
    if (!display) GTEST_SKIP() << "no test display: " << whyNot;
    testing::XvfbFramebuffer framebuffer(folder / "Xvfb_screen0");
    ASSERT_TRUE(framebuffer.Usable());

    const x11::DisplayHandle client(XOpenDisplay(display->Name().c_str()));
    ASSERT_TRUE(client);
    const Rect windowRect{120, 90, 120 + practice::kBrowserSize.width,
                          90 + practice::kBrowserSize.height};
    testing::TestWindow window(client.get(), windowRect, 0xECEEF2);
    window.SetClass("chrome", practice::kBrowserClass);
    window.SetNetTitle(practice::kBrowserTitle);
    window.SelectInput(ButtonPressMask | ButtonReleaseMask);
    window.Show();

    SteadyClock wall;
    practice::TableOptions table;
    table.seed = 21;
    table.cardCount = 3;
    table.roundsPerGame = 1;
    table.ballIntervalMs = 900;
    table.loadingMs = 500;
    table.interludeMs = 800;
    table.endOfRoundMs = 1500;
    table.lobbyMs = 1000;
    practice::PracticeTable practiceTable(wall, table);
    practice::BrowserWindow page(practiceTable);
    PixelImage canvas(practice::kBrowserSize.width, practice::kBrowserSize.height);

    auto x11 = CreateX11Platform(display->Name(), whyNot);
    ASSERT_TRUE(x11) << whyNot;
    {
        CRazurerIdoruBoard board(*x11);
        board.alwaysPlayAgain = true;
        board.autoPlay = true;
        board.StartPlayThread();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (board.gamesPlayed < 2 && std::chrono::steady_clock::now() < limit) {
            // The clicks that came while the last picture was on view are
            // the table's before it draws anew, as a page takes its input
            // before its next frame: a click is judged against the picture
            // the player saw.
            while (XPending(client.get()) > 0) {
                XEvent event;
                XNextEvent(client.get(), &event);
                if (event.type != ButtonPress && event.type != ButtonRelease) continue;
                page.OnButton(
                    event.xbutton.button == Button1 ? MouseButton::Left : MouseButton::Right,
                    event.type == ButtonPress, {event.xbutton.x, event.xbutton.y});
            }
            if (page.PictureChanged()) {
                page.Paint(canvas);
                framebuffer.Write(canvas, {windowRect.left, windowRect.top});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        board.autoPlay = false;
        board.StopPlayThread(false);
        EXPECT_GE(board.gamesPlayed.load(), 2);
    }
    const practice::Referee& referee = practiceTable.GetReferee();
    EXPECT_EQ(referee.WrongClicks(), 0) << practice::DescribeWrongClicks(referee);
    EXPECT_EQ(referee.RepeatedClicks(), 0);
    EXPECT_GT(referee.Count(practice::Verdict::Daub), 10);
    // Whether the backend itself notices the missing reports depends on when
    // its reads fall against the table's drawing (on a loaded machine a kept
    // copy may age out first); unreported_change_test.cpp shows it noticing.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dw

/*
 * Checks the chain from the virtual desktop to the practice table and back. The session puts its
 * browser window on the desktop, the clock is moved until the board is up, and the captured screen
 * must equal the table's own picture. One click sent through the desktop's input must then reach
 * the referee.
 */
#include "practice/practice_session.h"

#include <gtest/gtest.h>

#include "platform/virtual/virtual_platform.h"
#include "practice/scripted_player.h"

namespace dw::practice {
namespace {

// The game as the assistant meets it: a browser window on the desktop whose
// screen pixels are the game picture, clicked with the desktop's input.
TEST(PracticeSession, TheDesktopShowsTheGameAndItsClicksReachIt) {
    VirtualPlatform platform;
    TableOptions options;
    options.seed = 12;
    options.cardCount = 3;
    PracticeSession session(platform.Desktop(), platform.GetClock(), options);
    const WindowId window = session.Window();
    EXPECT_EQ(platform.Windows().ClassName(window), kBrowserClass);
    EXPECT_EQ(platform.Windows().Title(window), kBrowserTitle);

    // Nothing moves unless the clock is advanced, so the capture and the later Paint show the same
    // moment.
    platform.DrivenClock().Advance(options.loadingMs + options.ballIntervalMs);
    ASSERT_EQ(session.Table().View().screen, Screen::Board);
    const Point origin = session.GameOrigin();
    const PixelImage shot = platform.GetScreen().Capture(
        {origin.x, origin.y, origin.x + kGameWidth, origin.y + kGameHeight});
    PixelImage picture;
    session.Table().Paint(picture);
    EXPECT_EQ(shot, picture);

    const std::optional<Point> move = NextMove(session.Table().View());
    ASSERT_TRUE(move.has_value());
    Input& input = platform.GetInput();
    // The move is in game coordinates and the cursor in screen coordinates, hence the added
    // origin.
    input.MoveCursor({origin.x + move->x, origin.y + move->y});
    input.SetButton(MouseButton::Left, true);
    input.SetButton(MouseButton::Left, false);
    ASSERT_EQ(session.Table().GetReferee().Clicks().size(), 1u);
    EXPECT_EQ(session.Table().GetReferee().Clicks()[0].verdict, Verdict::Daub);
}

}  // namespace
}  // namespace dw::practice

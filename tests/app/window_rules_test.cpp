// The small rules of the main window: the elapsed-time text, the play-time
// limits, the addresses it opens and its size on fine screens.
#include <gtest/gtest.h>

#include "app/play_time.h"
#include "app/rooms.h"
#include "app/window_place.h"
#include "app/window_scale.h"

namespace dw {
namespace {

// Hours are taken modulo 24, so 25 hours read as 01:00:00, and a negative time reads as zero. 3661
// is one hour, one minute and one second, which shows each field apart.
TEST(FormatElapsed, HoursWrapAtADay) {
    EXPECT_EQ(FormatElapsed(0), "00:00:00");
    EXPECT_EQ(FormatElapsed(3661), "01:01:01");
    EXPECT_EQ(FormatElapsed(24 * 3600 - 1), "23:59:59");
    EXPECT_EQ(FormatElapsed(25 * 3600), "01:00:00");
    EXPECT_EQ(FormatElapsed(-5), "00:00:00");
}

// Choice 0 means no limit, and so does a number outside 1 to 6 on either side, such as 7 or -1.
// The result is in seconds: choice 3 gives 4 * 3600 = 14400.
TEST(PlayTimeLimit, EachChoiceAndTheOthers) {
    const std::pair<int, std::optional<std::int64_t>> cases[] = {
        {0, std::nullopt}, {1, 3600},      {2, 7200},         {3, 4 * 3600},     {4, 8 * 3600},
        {5, 16 * 3600},    {6, 24 * 3600}, {7, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [choice, limit] : cases)
        EXPECT_EQ(PlayTimeLimitSeconds(choice), limit) << choice;
}

TEST(ChooseWindowPlace, KeptPlaceOnScreenAndOffTheGame) {
    // Rectangles are left, top, right, bottom, so the window below is 235 wide and 380 high.
    const Rect screen{0, 0, 1920, 1080};
    const Rect window{0, 0, 235, 380};  // where the window manager put it
    // An empty game rectangle means there is no game to avoid. Beside the game a gap of 10 is
    // left: 800 + 10 = 810 on its right, 1100 - 235 - 10 = 855 on its left, 600 - 380 - 10 = 210
    // above it. The screen's edge comes before the gap: below a game that ends at 700 the window
    // would start at 710 and end at 1090, so it starts at 1080 - 380 = 700.
    const struct {
        const char* what;
        std::optional<Point> kept;
        Rect game;
        Point place;
    } cases[] = {
        {"kept, no game", Point{1500, 420}, {}, {1500, 420}},
        {"kept, clear of the game", Point{900, 100}, {0, 0, 800, 700}, {900, 100}},
        {"nothing kept, game elsewhere", std::nullopt, {600, 0, 1400, 700}, {0, 0}},
        {"kept over the game: beside it", Point{100, 100}, {0, 0, 800, 1080}, {810, 100}},
        {"kept over the game at the right edge: left of it",
         Point{1700, 50},
         {1100, 0, 1920, 1080},
         {855, 50}},
        {"kept over the game: the nearest free side",
         Point{100, 500},
         {0, 0, 800, 700},
         {100, 700}},
        {"kept off the screen: brought back", Point{2500, -40}, {}, {1685, 0}},
        {"kept off the screen onto the game: beside it",
         Point{-500, 900},
         {0, 600, 900, 1080},
         {0, 210}},
        {"nothing kept, over the game: below it", std::nullopt, {0, 0, 1920, 600}, {0, 610}},
        {"the game fills the screen: the least covered",
         Point{300, 300},
         {0, 0, 1920, 1000},
         {300, 700}},
    };
    for (const auto& c : cases) {
        const Point place = ChooseWindowPlace(window, c.kept, c.game, screen);
        EXPECT_EQ(place, c.place) << c.what << ": " << place.x << ',' << place.y;
    }
}

// The scheme is matched without regard to case, a host must follow the two slashes, and a space or
// line break anywhere refuses the address.
TEST(IsWebAddress, OnlyHttpAndHttpsWithAHost) {
    const std::pair<const char*, bool> cases[] = {
        {"https://rooms.example/lucky", true},
        {"http://rooms.example", true},
        {"HTTPS://Rooms.Example/a?b=c#d", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://rooms.example/", false},
        {"/usr/bin/xterm", false},
        {"rooms.example", false},
        {"", false},
        {"http://rooms.example/a b", false},
        {"http://rooms.example/\n--flag", false},
    };
    for (const auto& [url, web] : cases) EXPECT_EQ(IsWebAddress(url), web) << url;
}

// The mean of the two resolutions is a whole number, rounded down: 97 and 96 give 96, which asks
// for no new size, while 98 and 96 give 97. The upper end of each step belongs to it: 120 still
// gives a height of 387 and 144 still gives 396.
TEST(ScaledWindowSize, FollowsTheMeanResolution) {
    const Size skin{227, 328};
    EXPECT_EQ(ScaledWindowSize(skin, 96, 96), std::nullopt);
    EXPECT_EQ(ScaledWindowSize(skin, 97, 96), std::nullopt);  // mean 96
    EXPECT_EQ(ScaledWindowSize(skin, 98, 96), (Size{233, 387}));
    EXPECT_EQ(ScaledWindowSize(skin, 120, 120), (Size{233, 387}));
    EXPECT_EQ(ScaledWindowSize(skin, 121, 121), (Size{233, 396}));
    EXPECT_EQ(ScaledWindowSize(skin, 144, 144), (Size{233, 396}));
    EXPECT_EQ(ScaledWindowSize(skin, 145, 145), (Size{233, 455}));
}

}  // namespace
}  // namespace dw

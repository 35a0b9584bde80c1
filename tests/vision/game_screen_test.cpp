/*
 * Tests how the game window is found on a virtual desktop, how a small anchor patch is located in
 * its picture and how clicks are placed. The template search runs on plain images; the rest goes
 * through LocatorTest, where the tests themselves drive the windows, the clock and the user's
 * input. Locate searches one region per call until it has an anchor, and FindGameWindow then uses
 * that anchor to confirm and keep the window. The order of these two calls therefore decides what
 * a test sees.
 */
#include "vision/game_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"
#include "vision/ext_bitmap.h"

namespace dw {
namespace {

constexpr Colour kBackdrop = MakeColour(30, 90, 40);

// Pixels that would fall off the canvas are dropped, so a picture may hang over an edge.
void Paste(PixelImage& canvas, const PixelImage& picture, Point topLeft) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (canvas.Contains(topLeft.x + x, topLeft.y + y)) {
                canvas.At(topLeft.x + x, topLeft.y + y) = picture.At(x, y);
            }
        }
    }
}

// Right and bottom are exclusive, so {0, 0, width, height} covers a whole image. The callers here
// keep the rectangle inside the canvas.
void FillRect(PixelImage& canvas, const Rect& rect, Colour colour) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) canvas.SetColour(x, y, colour);
    }
}

// ---------------------------------------------------------------- FindTemplate

PixelImage Patch(int width, int height, Colour colour) {
    PixelImage image(width, height);
    FillRect(image, {0, 0, width, height}, colour);
    return image;
}

TEST(FindTemplate, TemplateLargerThanTheImageIsNeverFound) {
    const PixelImage image = Patch(10, 10, 0x123456);
    Point found{7, 7};
    // Each pattern is one pixel too large in one direction only and has the image's colour, so
    // nothing but its size can rule it out.
    EXPECT_FALSE(FindTemplate(image, Patch(11, 2, 0x123456), found, 0));
    EXPECT_FALSE(FindTemplate(image, Patch(2, 11, 0x123456), found, 0));
    EXPECT_EQ(found, (Point{7, 7}));  // untouched on failure
}

TEST(FindTemplate, FirstMatchFromTheTopThenFromTheLeftWins) {
    PixelImage image = Patch(40, 30, 0x000000);
    const PixelImage mark = Patch(4, 3, 0x00FF00);
    // The marks are pasted in the reverse of the order in which the search should meet them, so
    // the result cannot come from the order of pasting.
    Paste(image, mark, {30, 20});
    Paste(image, mark, {20, 5});
    Paste(image, mark, {5, 5});
    Point found;
    ASSERT_TRUE(FindTemplate(image, mark, found, 0));
    EXPECT_EQ(found, (Point{5 + 2, 5 + 1}));  // the centre, halves rounded down
}

TEST(FindTemplate, EachChannelMayDifferByTheToleranceAndNoMore) {
    struct Case {
        Colour pixel;
        int tolerance;
        bool found;
    };
    // Channels are judged one by one, not by their joint distance: (135, 135, 65) differs from 100
    // by 35 in all three and passes at 35, although its Euclidean distance is about 60.6. A
    // difference equal to the tolerance passes, and one more fails.
    const Case cases[] = {
        {MakeColour(125, 100, 100), 25, true}, {MakeColour(126, 100, 100), 25, false},
        {MakeColour(100, 75, 100), 25, true},  {MakeColour(100, 100, 74), 25, false},
        {MakeColour(135, 135, 65), 35, true},  {MakeColour(100, 100, 100), 0, true},
        {MakeColour(100, 101, 100), 0, false},
    };
    const PixelImage pattern = Patch(3, 3, MakeColour(100, 100, 100));
    for (const Case& c : cases) {
        // Both images have a single colour, so all nine positions of the 3 x 3 pattern give the
        // same result and only the colour decides.
        const PixelImage image = Patch(5, 5, c.pixel);
        Point found;
        EXPECT_EQ(FindTemplate(image, pattern, found, c.tolerance), c.found)
            << std::hex << c.pixel << " tolerance " << std::dec << c.tolerance;
    }
}

TEST(PointDistance, IsEuclidean) {
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(PointDistance(10, 10, 10, 10), 0.0f);
    EXPECT_FLOAT_EQ(PointDistance(5, 5, -10, 5), 15.0f);
}

// ---------------------------------------------------------------- the locator

// A browser on the virtual desktop whose picture holds the anchor patch.
class LocatorTest : public ::testing::Test {
protected:
    LocatorTest() : screen(platform) {}

    // The rect is in desktop coordinates, but the patch position counts from the window's own
    // corner. The picture is made as large as the rect, so the two share one scale.
    WindowId AddGameWindow(const Rect& rect, Point patchTopLeft,
                           std::string className = kChromeClass) {
        WindowSpec spec;
        spec.className = std::move(className);
        spec.title = "Fortune Bingo - Browser";
        spec.rect = rect;
        spec.background = kBackdrop;
        PixelImage picture(rect.Width(), rect.Height(), PixelImage::FromColour(kBackdrop));
        Paste(picture, LoadTemplateImage(kAnchorTemplateA), patchTopLeft);
        spec.image = std::move(picture);
        return desktop().AddWindow(std::move(spec));
    }

    // Locate until found, at most `calls` times; the number of calls it took.
    int CallsToLocate(int calls = 8) {
        // Each miss moves the search on to the next region, so the count also tells which region
        // held the patch. Eight calls are more than one full round of six.
        for (int call = 1; call <= calls; ++call) {
            if (screen.Locate()) return call;
        }
        // Successful calls count from 1, so 0 can only mean that nothing was found.
        return 0;
    }

    VirtualDesktop& desktop() { return platform.Desktop(); }

    // Must stay above screen, which is built on it: members are constructed in the order of
    // declaration and destroyed in reverse.
    VirtualPlatform platform;
    GameScreen screen;
};

TEST_F(LocatorTest, AnchorPatchIsAvailable) {
    const PixelImage patch = LoadTemplateImage(kAnchorTemplateA);
    // The anchors expected below rest on this size: the centre of an 11 x 11 patch lies 5 pixels
    // in from its top-left.
    ASSERT_EQ(patch.GetSize(), (Size{11, 11}));
}

TEST_F(LocatorTest, EachRegionIsSearchedInItsTurn) {
    struct Case {
        Point patch;  // top-left of the 11 x 11 patch in an 800 x 600 window
        int calls;
    };
    // The quarters meet at x = 400 and y = 300. A patch at x = 395 covers 395 to 405, so neither
    // top quarter holds it whole and it has to wait for the fifth search. At y = 295 it covers 295
    // to 305 and waits for the sixth.
    const Case cases[] = {
        {{100, 100}, 1},  // top-left quarter
        {{600, 100}, 2},  // top-right quarter
        {{100, 400}, 3},  // bottom-left quarter
        {{600, 400}, 4},  // bottom-right quarter
        {{395, 100}, 5},  // across the vertical seam: only the band holds it
        {{100, 295}, 6},  // across the horizontal seam
    };
    for (const Case& c : cases) {
        // The search remembers which region comes next, so each case needs a new locator to start
        // from the first.
        VirtualPlatform fresh;
        GameScreen locator(fresh);
        WindowSpec spec;
        spec.className = kChromeClass;
        spec.title = "Fortune Bingo";
        spec.rect = {50, 40, 850, 640};
        PixelImage picture(800, 600, PixelImage::FromColour(kBackdrop));
        Paste(picture, LoadTemplateImage(kAnchorTemplateA), c.patch);
        spec.image = std::move(picture);
        fresh.Desktop().AddWindow(std::move(spec));
        int calls = 0;
        for (int call = 1; call <= 6 && calls == 0; ++call) {
            if (locator.Locate())
                calls = call;
            else
                EXPECT_EQ(locator.GetAnchor(), Point{});
        }
        EXPECT_EQ(calls, c.calls) << c.patch.x << "," << c.patch.y;
        // The anchor is the patch's centre counted from the window's corner: {395, 100} gives
        // (400, 105), and the window's place at (50, 40) plays no part.
        EXPECT_EQ(locator.GetAnchor(), (Point{c.patch.x + 5, c.patch.y + 5}));
    }
}

TEST_F(LocatorTest, AnchorFollowsAMovedWindowAndIsSearchedAgainAfterAResize) {
    const WindowId game = AddGameWindow({100, 100, 900, 700}, {600, 100});
    ASSERT_EQ(CallsToLocate(), 2);
    const Point anchor = screen.GetAnchor();

    // The anchor is relative to the window, so a move alone leaves it valid and needs no new
    // search.
    desktop().MoveWindow(game, {300, 200, 1100, 800});  // same size
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(screen.GetAnchor(), anchor);

    // A new size drops the anchor and starts the round again. The patch is in the right half, so
    // the first call misses and the second finds it.
    desktop().MoveWindow(game, {300, 200, 1101, 800});  // one pixel wider
    EXPECT_FALSE(screen.Locate());                      // the top-left quarter first
    EXPECT_EQ(screen.GetAnchor(), Point{});
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(screen.GetAnchor(), anchor);
}

TEST_F(LocatorTest, HoldingTheMouseButtonDropsTheAnchor) {
    AddGameWindow({0, 0, 800, 600}, {100, 100});
    ASSERT_EQ(CallsToLocate(), 1);
    // The patch stays in plain view throughout, so the held button alone makes Locate give up the
    // anchor.
    desktop().UserSetButton(MouseButton::Left, true);
    EXPECT_FALSE(screen.Locate());
    EXPECT_EQ(screen.GetAnchor(), Point{});
    desktop().UserSetButton(MouseButton::Left, false);
    // Which region comes first after the release is left open; the patch only has to be found
    // again.
    EXPECT_NE(CallsToLocate(), 0);
}

TEST_F(LocatorTest, DialogInFrontAndOwnWindowAreNeverTaken) {
    const WindowId game = AddGameWindow({0, 0, 800, 600}, {100, 100});
    WindowSpec own;
    own.className = "Daubwise";
    own.title = "Daubwise 2.3";
    own.rect = {20, 20, 620, 520};
    screen.SetOwnMainWindow(desktop().AddWindow(std::move(own)));
    // The program's own window and the dialog are both added after the game and lie above it, so
    // simply taking the topmost window would return the wrong one.
    AddDialog(desktop(), "Are you sure?", {100, 100, 700, 550});
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.Window(), game);
}

TEST_F(LocatorTest, LockedWindowIsKeptUntilItIsMinimised) {
    const WindowId game = AddGameWindow({0, 0, 800, 600}, {100, 100});
    ASSERT_EQ(CallsToLocate(), 1);
    ASSERT_TRUE(screen.FindGameWindow());  // confirms the game window at the anchor

    // This window covers the whole game. The game is kept only because FindGameWindow confirmed it
    // at the anchor beforehand; compare CoveredGameIsNotConfirmed, where the cover comes before
    // that call.
    const WindowId other = AddBrowserWindow(desktop(), kFirefoxClass, "News", {0, 0, 900, 700});
    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.Window(), game);

    desktop().SetMinimised(game, true);
    EXPECT_FALSE(screen.Locate());  // the anchor is not shown by the other window
    EXPECT_EQ(screen.GetAnchor(), Point{});
    EXPECT_TRUE(screen.FindGameWindow());  // now the topmost window is searched afresh
    EXPECT_EQ(screen.Window(), other);
}

TEST_F(LocatorTest, AnchorOfAClosedGameWindowLocksNoOtherWindow) {
    const WindowId game = AddGameWindow({0, 0, 800, 600}, {100, 100});
    ASSERT_EQ(CallsToLocate(), 1);
    ASSERT_TRUE(screen.FindGameWindow());
    AddBrowserWindow(desktop(), kFirefoxClass, "News", {0, 0, 900, 700});
    desktop().CloseWindow(game);
    // Two calls are needed: the first finds its window gone and drops the anchor, and only the
    // second looks for a new one. If the old anchor survived, it could tie the locator to the news
    // window.
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_EQ(screen.GetAnchor(), Point{});
    EXPECT_TRUE(screen.FindGameWindow());  // the news window, searched, not confirmed
    // The game opens again in a new window above it: that one is taken.
    const WindowId reopened = AddGameWindow({0, 0, 800, 600}, {100, 100});
    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.Window(), reopened);
    EXPECT_NE(CallsToLocate(), 0);
}

TEST_F(LocatorTest, CoveredGameIsNotConfirmed) {
    AddGameWindow({0, 0, 800, 600}, {100, 100});
    ASSERT_EQ(CallsToLocate(), 1);
    // A small window, too small to be a candidate, over the anchor.
    WindowSpec cover;
    cover.className = "Notes";
    cover.title = "Notes";
    cover.rect = {90, 90, 200, 200};
    desktop().AddWindow(std::move(cover));
    // The cover arrives between Locate and the first FindGameWindow, so the anchor has not yet
    // been confirmed and can no longer be seen.
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_FALSE(screen.Locate());
}

// Presses and releases count separately, so one zoom reset makes 4 events. Mouse events and the
// user's own keys are left out.
int ZoomKeyEvents(const VirtualDesktop& desktop) {
    const auto events = desktop.Events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const InputEvent& e) {
        return e.kind == InputEvent::Kind::Key && e.source == InputSource::Program;
    }));
}

TEST_F(LocatorTest, ZoomIsResetOnceForANewBrowserAfterItSettled) {
    AddGameWindow({0, 0, 800, 600}, {100, 100});
    ASSERT_TRUE(screen.Locate());
    EXPECT_TRUE(screen.WindowSettling());
    // The wait ends at exactly 3000: at 2999 no key may be sent yet, and one step more is enough.
    platform.DrivenClock().Advance(2999);
    screen.Locate();
    EXPECT_EQ(ZoomKeyEvents(desktop()), 0);
    platform.DrivenClock().Advance(1);
    screen.Locate();
    EXPECT_FALSE(screen.WindowSettling());
    const auto events = desktop().Events();
    ASSERT_EQ(events.size(), 4u);
    // Control goes down first and up last, so the digit is both pressed and released while Control
    // is held.
    const Key keys[] = {Key::Control, Key::Digit0, Key::Digit0, Key::Control};
    const bool downs[] = {true, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].key, keys[i]);
        EXPECT_EQ(events[i].down, downs[i]);
    }
    // Much later the total is still 4, so the reset is not repeated for the same window.
    platform.DrivenClock().Advance(10000);
    screen.Locate();
    EXPECT_EQ(ZoomKeyEvents(desktop()), 4);
}

TEST_F(LocatorTest, ZoomResetWaitsForTheForegroundAndSkipsNonBrowsers) {
    // This class name is not a browser's, so the window should settle without any key being sent.
    const WindowId game = AddGameWindow({0, 0, 800, 600}, {100, 100}, "GameViewer");
    ASSERT_TRUE(screen.Locate());
    WindowSpec small;
    small.className = "Clock";
    small.title = "Clock";
    // The clock window lies clear of the game, so it takes the foreground without hiding the
    // anchor.
    small.rect = {1500, 900, 1600, 1000};
    desktop().AddWindow(std::move(small));  // takes the foreground
    // At 5000 the waiting time is long over, which leaves the missing foreground as the only thing
    // holding up the settling.
    platform.DrivenClock().Advance(5000);
    screen.Locate();
    EXPECT_TRUE(screen.WindowSettling());  // not in the foreground yet
    desktop().SetForeground(game);
    screen.Locate();
    EXPECT_FALSE(screen.WindowSettling());
    EXPECT_EQ(ZoomKeyEvents(desktop()), 0);
}

// ---------------------------------------------------------------- clicking

TEST_F(LocatorTest, ClickInRectLandsInsideAndPutsTheCursorBack) {
    const WindowId game = AddGameWindow({200, 100, 1000, 700}, {100, 100});
    desktop().UserMoveCursor({5, 5});
    std::minstd_rand random(7);
    // The rectangle is relative to the window and its right and bottom are exclusive. With the
    // window at (200, 100), x may be 210 to 213 and y 120 to 122. Twenty clicks over these 12
    // places give a wrong bound a good chance to show.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(ClickInRect(platform, random, game, 10, 20, 14, 23, 0, true, false, 0, 0));
    }
    const auto clicks = ClicksIn(desktop().Events());
    ASSERT_EQ(clicks.size(), 20u);
    for (const RecordedClick& click : clicks) {
        EXPECT_GE(click.at.x, 210);
        EXPECT_LT(click.at.x, 214);
        EXPECT_GE(click.at.y, 120);
        EXPECT_LT(click.at.y, 123);
        EXPECT_EQ(click.button, MouseButton::Left);
    }
    EXPECT_EQ(desktop().CursorPosition(), (Point{5, 5}));
}

TEST_F(LocatorTest, ClickInRectRefusesWhileTheUserHoldsTheButtonOrTheWindowIsGone) {
    const WindowId game = AddGameWindow({0, 0, 800, 600}, {100, 100});
    std::minstd_rand random(1);
    // With swapped buttons the right one does the main button's work, so holding it has to block
    // the click.
    desktop().SetButtonsSwapped(true);
    desktop().UserSetButton(MouseButton::Right, true);
    EXPECT_FALSE(ClickInRect(platform, random, game, 10, 10, 20, 20, 0, true, false, 0, 0));
    // Released first, so that the closed window is the only reason left for the second refusal.
    desktop().UserSetButton(MouseButton::Right, false);
    desktop().CloseWindow(game);
    EXPECT_FALSE(ClickInRect(platform, random, game, 10, 10, 20, 20, 0, true, false, 0, 0));
    EXPECT_TRUE(ClicksIn(desktop().Events()).empty());
}

// The end screen's button: its left edge (template B) with the dark bar to
// its right and the orange mark below it, where the button test looks.
PixelImage EndScreenPicture(Size size, Point edgeTopLeft) {
    PixelImage picture(size.width, size.height, PixelImage::FromColour(kBackdrop));
    const PixelImage edge = LoadTemplateImage(kAnchorTemplateB);
    Paste(picture, edge, edgeTopLeft);
    // This is the template's centre, where the anchor will be: an edge at (250, 150) gives (253,
    // 161). The bar and the mark are placed relative to it, so they move along with the edge.
    const Point p{edgeTopLeft.x + edge.Width() / 2, edgeTopLeft.y + edge.Height() / 2};
    FillRect(picture, {p.x + 35, p.y - 8, p.x + 141, p.y + 11}, 0x212121);
    FillRect(picture, {p.x + 20, p.y + 12, p.x + 31, p.y + 29}, 0x0096FF);
    return picture;
}

TEST_F(LocatorTest, EndButtonIsAnAnchorAndIsClickedInsideTheGameArea) {
    WindowSpec spec;
    spec.className = kChromeClass;
    spec.title = "Fortune Bingo";
    spec.rect = {0, 0, 800, 600};
    spec.image = EndScreenPicture({800, 600}, {250, 150});
    const WindowId game = desktop().AddWindow(std::move(spec));
    ASSERT_EQ(CallsToLocate(), 1);
    const Point anchor = screen.GetAnchor();
    EXPECT_EQ(anchor, (Point{253, 161}));
    // With false the button is only recognised; with true it is clicked as well, and the answer is
    // 'X' both times.
    EXPECT_EQ(screen.CheckEndButton(false), 'X');
    EXPECT_TRUE(ClicksIn(desktop().Events()).empty());

    // The cursor starts far from the button, so finding it here again at the end shows that it was
    // put back.
    desktop().UserMoveCursor({700, 500});
    EXPECT_EQ(screen.CheckEndButton(true), 'X');
    const auto clicks = ClicksIn(desktop().Events());
    ASSERT_EQ(clicks.size(), 1u);
    // From the anchor (253, 161) the click may fall on x 264 to 375 and y 155 to 181.
    EXPECT_GE(clicks[0].at.x, anchor.x + 11);
    EXPECT_LT(clicks[0].at.x, anchor.x + 123);
    EXPECT_GE(clicks[0].at.y, anchor.y - 6);
    EXPECT_LT(clicks[0].at.y, anchor.y + 21);
    EXPECT_EQ(clicks[0].target, game);
    EXPECT_EQ(desktop().CursorPosition(), (Point{700, 500}));
}

TEST_F(LocatorTest, EdgeWithoutTheButtonAroundItIsNoAnchor) {
    WindowSpec spec;
    spec.className = kChromeClass;
    spec.title = "Fortune Bingo";
    spec.rect = {0, 0, 800, 600};
    PixelImage picture(800, 600, PixelImage::FromColour(kBackdrop));
    // The edge is the same as in the test above, but the dark bar and the orange mark are absent,
    // so the template match alone must not be enough.
    Paste(picture, LoadTemplateImage(kAnchorTemplateB), {250, 150});
    spec.image = std::move(picture);
    desktop().AddWindow(std::move(spec));
    // Six calls search each region once, so 0 means that the edge was refused wherever it came up.
    EXPECT_EQ(CallsToLocate(6), 0);
}

}  // namespace
}  // namespace dw

/*
 * Checks the window system's queries and actions on real windows: stacking order, what lies at a
 * point, minimising, parents, text and handles of closed windows. Each test opens windows with
 * known rectangles and seeds through the fixture, acts on them through Windows() or on their own
 * thread, and compares the answers. The desktop may hold other windows, so lists are filtered with
 * Among or searched for single entries, not compared whole. Changes that may reach the screen or
 * the stacking order late are polled with WaitUntil.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform_win32/win32_fixture.h"
#include "vision/window_discovery.h"

namespace dw::testing {
namespace {

TEST_F(Win32Desktop, TopLevelWindowsComeTopmostFirst) {
    const HWND a = Open({50, 50, 550, 450}, 1);
    const HWND b = Open({100, 100, 600, 500}, 2);
    const HWND c = Open({150, 150, 650, 550}, 3);
    const std::vector<HWND> ours{a, b, c};
    // A new window opens on top, so the last one opened comes first.
    EXPECT_EQ(Among(Windows().TopLevelWindows(), ours),
              (std::vector<WindowId>{ToId(c), ToId(b), ToId(a)}));

    // Raising one window must leave the order of the others alone: c stays above b.
    ASSERT_TRUE(Windows().BringToTop(ToId(a)));
    EXPECT_EQ(Among(Windows().TopLevelWindows(), ours),
              (std::vector<WindowId>{ToId(a), ToId(c), ToId(b)}));

    ASSERT_TRUE(Windows().SetForeground(ToId(b)));
    EXPECT_EQ(Windows().ForegroundWindow(), ToId(b));
    // Activation raises the window on Windows. Wine (8.0, without a window
    // manager) activates a window of another thread without raising it; the
    // engine raises the game itself (BringToTop) before it activates it.
    if (RunningUnderWine()) return;
    // The list is read anew on each poll, since the activated window belongs to another thread and
    // its raising may show a little later.
    EXPECT_TRUE(WaitUntil([&] {
        return Among(Windows().TopLevelWindows(), ours) ==
               std::vector<WindowId>{ToId(b), ToId(a), ToId(c)};
    }));
}

TEST_F(Win32Desktop, CoveredWindowShowsWhatCoversIt) {
    const Rect belowRect{100, 100, 500, 400};
    const Rect aboveRect{300, 250, 700, 550};
    const HWND below = Open(belowRect, 1);
    const HWND above = Open(aboveRect, 2);
    EXPECT_EQ(Windows().WindowRect(ToId(below)), belowRect);
    // This is (310, 260) on the screen, 10 pixels into the upper window on both axes.
    const Point overlap{aboveRect.left + 10, aboveRect.top + 10};
    const Point onlyBelow{belowRect.left + 10, belowRect.top + 10};

    EXPECT_EQ(Windows().WindowAt(overlap), ToId(above));
    EXPECT_EQ(Windows().WindowAt(onlyBelow), ToId(below));
    // The same point in a copy of the lower window's rectangle: (310 - 100, 260 - 100) = (210,
    // 160).
    const Point inCopy{overlap.x - belowRect.left, overlap.y - belowRect.top};
    // Waits at a point that the upper window leaves free, so the lower window's picture is known
    // to be on the screen.
    EXPECT_TRUE(WaitUntil(
        [&] { return GetScreen().Capture(belowRect).At(10, 10) == TestPixel(1, 10, 10); }));
    // The copy is of the screen, not of one window: at (210, 160) it holds the upper window's
    // pixel (10, 10), in seed 2.
    EXPECT_EQ(GetScreen().Capture(belowRect).At(inCopy.x, inCopy.y), TestPixel(2, 10, 10));

    // Raised, the lower window is what the user sees there.
    ASSERT_TRUE(Windows().BringToTop(ToId(below)));
    EXPECT_EQ(Windows().WindowAt(overlap), ToId(below));
    EXPECT_TRUE(WaitUntil([&] {
        // With the lower window raised, the same place must turn from TestPixel(2, 10, 10) into
        // TestPixel(1, 210, 160).
        return GetScreen().Capture(belowRect).At(inCopy.x, inCopy.y) ==
               TestPixel(1, inCopy.x, inCopy.y);
    }));
}

TEST_F(Win32Desktop, RectsAboveAreTheShownWindowsStackedHigher) {
    const Rect belowRect{60, 60, 300, 260};
    const Rect gameRect{100, 100, 500, 400};
    const Rect aboveRect{300, 250, 700, 550};
    const Rect minimisedRect{120, 120, 220, 220};
    const HWND below = Open(belowRect, 1);
    const HWND game = Open(gameRect, 2, L"Fortune Bingo");
    const HWND above = Open(aboveRect, 3);
    const HWND minimised = Open(minimisedRect, 4);
    // ShowWindow runs on the window's own thread, and OnWindowThread returns only when it has
    // finished, so the state can be checked straight away.
    desktop_.OnWindowThread([&] { ShowWindow(minimised, SW_MINIMIZE); });
    ASSERT_TRUE(Windows().IsMinimised(ToId(minimised)));

    // Searches for one rectangle, because windows of other programs may be in the list as well.
    // The four rectangles differ, so each stands for one window.
    auto contains = [](const std::vector<Rect>& rects, const Rect& rect) {
        return std::find(rects.begin(), rects.end(), rect) != rects.end();
    };
    // Asked for the game, or for a child window inside it, the answer holds
    // the window above it and neither the one below nor the minimised one.
    TestWindowOptions childOptions;
    // Relative to the game's client area, so the child lies at (110, 110) to (160, 160) on the
    // screen.
    childOptions.rect = {10, 10, 60, 60};
    childOptions.parent = game;
    const HWND child = Open(childOptions);
    // A child has no place of its own among the top-level windows, so the answer for it must be
    // that of the game around it.
    for (const HWND asked : {game, child}) {
        const std::vector<Rect> rects = Windows().RectsAbove(ToId(asked));
        EXPECT_TRUE(contains(rects, aboveRect));
        EXPECT_FALSE(contains(rects, belowRect));
        EXPECT_FALSE(contains(rects, minimisedRect));
    }

    // Restored, the formerly minimised window is on top of the game too.
    desktop_.OnWindowThread([&] { ShowWindow(minimised, SW_RESTORE); });
    // A restored window returns to its former rectangle, which is why minimisedRect can be looked
    // for again.
    EXPECT_TRUE(contains(Windows().RectsAbove(ToId(game)), minimisedRect));
    // Raised, the game has neither window above it, and the lower window
    // now has the game above it.
    ASSERT_TRUE(Windows().BringToTop(ToId(game)));
    const std::vector<Rect> onTop = Windows().RectsAbove(ToId(game));
    EXPECT_FALSE(contains(onTop, aboveRect));
    EXPECT_FALSE(contains(onTop, minimisedRect));
    // The lower window was opened before the game and has not been raised since, so the game is
    // still above it.
    EXPECT_TRUE(contains(Windows().RectsAbove(ToId(below)), gameRect));

    desktop_.Close(above);
    // A closed window gives an empty list, not the rectangles of the whole desktop.
    EXPECT_TRUE(Windows().RectsAbove(ToId(above)).empty());
}

TEST_F(Win32Desktop, MinimisedWindowIsNoCandidate) {
    // At 600 x 500 and with a title, the window meets the size and title conditions, so only
    // minimising can rule it out below.
    const HWND game = Open({100, 100, 700, 600}, 1, L"Fortune Bingo");
    EXPECT_FALSE(Windows().IsMinimised(ToId(game)));
    EXPECT_TRUE(Windows().IsVisible(ToId(game)));
    std::vector<WindowId> candidates = ListCandidateWindows(Windows());
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), ToId(game)), candidates.end());

    desktop_.OnWindowThread([&] { ShowWindow(game, SW_MINIMIZE); });
    EXPECT_TRUE(Windows().IsMinimised(ToId(game)));
    // Windows counts a minimised window as visible; only IsIconic tells.
    EXPECT_TRUE(Windows().IsVisible(ToId(game)));
    // The earlier list is a snapshot and has to be fetched again after the change.
    candidates = ListCandidateWindows(Windows());
    EXPECT_EQ(std::find(candidates.begin(), candidates.end(), ToId(game)), candidates.end());

    desktop_.OnWindowThread([&] { ShowWindow(game, SW_RESTORE); });
    EXPECT_FALSE(Windows().IsMinimised(ToId(game)));
}

TEST_F(Win32Desktop, CandidatesByClassTitleAndSize) {
    struct Case {
        const wchar_t* className;
        const wchar_t* title;
        Size size;
        bool candidate;
    };
    // The refused cases each break one condition and keep the rest valid. 451 x 401 passes, while
    // a width of 450 or a height of 400 does not, so a candidate must be larger than both limits,
    // not equal to them.
    const Case cases[] = {
        {L"MozillaWindowClass", L"Fortune Bingo - Mozilla Firefox", {800, 600}, true},
        {L"TestAppWindow", L"Caf\u00e9 Bingo \u2014 Pogo", {451, 401}, true},
        {L"TestAppWindow", L"Too narrow", {450, 600}, false},
        {L"TestAppWindow", L"Too low", {600, 400}, false},
        {L"TestAppWindow", L"", {800, 600}, false},
        // A class that merely contains an excluded text is excluded too.
        {L"MyButtonBar", L"Tool bar", {800, 600}, false},
        {L"TestAppWindow", L"Microsoft Store", {800, 600}, false},
    };
    for (const Case& test : cases) {
        TestWindowOptions options;
        options.className = test.className;
        options.title = test.title;
        // The size is turned into a rectangle at (20, 20): 451 x 401 becomes (20, 20) to (471,
        // 421). The windows have no frame to add to it.
        options.rect = {20, 20, 20 + test.size.width, 20 + test.size.height};
        const HWND window = Open(options);
        const auto candidates = ListCandidateWindows(Windows());
        EXPECT_EQ(std::find(candidates.begin(), candidates.end(), ToId(window)) != candidates.end(),
                  test.candidate)
            << Windows().ClassName(ToId(window)) << " \"" << Windows().Title(ToId(window)) << '"';
        // Closed before the next case, so the windows do not pile up on the desktop.
        desktop_.Close(window);
    }
}

TEST_F(Win32Desktop, TitlesAndClassesInUtf8) {
    TestWindowOptions options;
    options.rect = {10, 10, 60, 60};
    options.title = L"Caf\u00e9 Bingo \u2014 Pogo";
    options.className = L"MozillaWindowClass";
    const HWND window = Open(options);
    // The accented letter U+00E9 takes two bytes in UTF-8 (C3 A9) and the dash U+2014 three (E2 80
    // 94). A conversion through the system's code page would give other bytes.
    EXPECT_EQ(Windows().Title(ToId(window)), "Caf\xC3\xA9 Bingo \xE2\x80\x94 Pogo");
    EXPECT_EQ(Windows().ClassName(ToId(window)), "MozillaWindowClass");
    // The title names no browser, so the class name has to be enough.
    EXPECT_TRUE(IsBrowserWindow(Windows(), ToId(window)));
    EXPECT_EQ(Windows().Type(ToId(window)), WindowType::Normal);
}

TEST_F(Win32Desktop, ChildWindowsAndTheirParents) {
    const Rect topRect{100, 100, 600, 500};
    const HWND top = Open(topRect, 1, L"Store app frame");
    TestWindowOptions childOptions;
    childOptions.parent = top;
    // Child rectangles count from the parent's client area. The top window has no frame, so this
    // child starts at (150, 140) on the screen and the grandchild inside it at (160, 150).
    childOptions.rect = {50, 40, 250, 240};
    childOptions.title = L"Start - Microsoft Edge";
    const HWND child = Open(childOptions);
    TestWindowOptions grandchildOptions;
    grandchildOptions.parent = child;
    grandchildOptions.rect = {10, 10, 60, 60};
    const HWND grandchild = Open(grandchildOptions);

    // The list goes down through all levels, with the grandchild after its parent, whereas Parent
    // below climbs one level at a time.
    EXPECT_EQ(Windows().ChildWindows(ToId(top)),
              (std::vector<WindowId>{ToId(child), ToId(grandchild)}));
    EXPECT_EQ(Windows().Parent(ToId(grandchild)), ToId(child));
    EXPECT_EQ(Windows().Parent(ToId(child)), ToId(top));
    EXPECT_EQ(Windows().Parent(ToId(top)), kNoWindow);
    // Climbs from the grandchild through the child to the window that has no parent.
    EXPECT_EQ(TopLevelOf(Windows(), ToId(grandchild)), ToId(top));
    // The search ignores case and accepts a part of the title.
    EXPECT_EQ(FindChildWindowByTitle(Windows(), ToId(top), "microsoft edge", false), ToId(child));

    // The offsets add up: 50 + 10 = 60 across and 40 + 10 = 50 down, with a size of 50 x 50.
    EXPECT_EQ(Windows().WindowRect(ToId(grandchild)),
              (Rect{topRect.left + 60, topRect.top + 50, topRect.left + 110, topRect.top + 100}));
    // The innermost window at a point wins. (170, 160) lies in all three windows, (155, 145)
    // misses the grandchild, and (105, 105) lies in the top window alone.
    EXPECT_EQ(Windows().WindowAt({topRect.left + 70, topRect.top + 60}), ToId(grandchild));
    EXPECT_EQ(Windows().WindowAt({topRect.left + 55, topRect.top + 45}), ToId(child));
    EXPECT_EQ(Windows().WindowAt({topRect.left + 5, topRect.top + 5}), ToId(top));

    // Bringing a window inside an application forward brings the application's.
    Open({700, 100, 900, 300}, 2);
    // The window opened just before lies outside the application, so the foreground has to move
    // back for this to pass.
    ASSERT_TRUE(Windows().SetForeground(ToId(grandchild)));
    EXPECT_EQ(Windows().ForegroundWindow(), ToId(top));
}

TEST_F(Win32Desktop, VanishedWindowIsHarmless) {
    const HWND window = Open({50, 50, 150, 150}, 1);
    // The id outlives its window, as it can in the program when the user closes a game. Queries
    // must then give empty answers and actions must return false.
    const WindowId gone = ToId(window);
    EXPECT_TRUE(Windows().Exists(gone));
    desktop_.Close(window);

    EXPECT_FALSE(Windows().Exists(gone));
    EXPECT_EQ(Windows().Title(gone), "");
    EXPECT_EQ(Windows().ClassName(gone), "");
    EXPECT_TRUE(Windows().WindowRect(gone).IsEmpty());
    EXPECT_FALSE(Windows().IsVisible(gone));
    EXPECT_FALSE(Windows().IsMinimised(gone));
    EXPECT_EQ(Windows().Parent(gone), kNoWindow);
    EXPECT_TRUE(Windows().ChildWindows(gone).empty());
    EXPECT_FALSE(Windows().BringToTop(gone));
    EXPECT_FALSE(Windows().SetForeground(gone));

    // The null id does not exist but the desktop window does, so Exists cannot pass by refusing
    // everything.
    EXPECT_FALSE(Windows().Exists(kNoWindow));
    EXPECT_TRUE(Windows().Exists(Windows().DesktopWindow()));
}

}  // namespace
}  // namespace dw::testing

// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform_x11/x11_fixture.h"

namespace dw::testing {
namespace {

// The listed windows among the given ones, in the listed order.
std::vector<WindowId> Among(const std::vector<WindowId>& listed,
                            const std::vector<WindowId>& wanted) {
    // Dropping windows the test did not create lets it compare the exact order, whatever else the
    // desktop lists.
    std::vector<WindowId> found;
    for (WindowId window : listed) {
        if (std::find(wanted.begin(), wanted.end(), window) != wanted.end()) {
            found.push_back(window);
        }
    }
    return found;
}

// --- With a window manager, as on a user's desktop ---

TEST_F(ManagedDesktop, TopLevelWindowsComeTopmostFirst) {
    // The windows overlap in a cascade and are shown in the order a, b, c, so the newest is
    // expected on top and the list should read c, b, a.
    auto a = ShowWindow({50, 50, 550, 450}, 0xFF0000);
    auto b = ShowWindow({100, 100, 600, 500}, 0x00FF00);
    auto c = ShowWindow({150, 150, 650, 550}, 0x0000FF);
    const std::vector<WindowId> ours{a->Id(), b->Id(), c->Id()};

    EXPECT_EQ(Among(Windows().TopLevelWindows(), ours),
              (std::vector<WindowId>{c->Id(), b->Id(), a->Id()}));

    // Raising a must leave the other two in their relative order, so c, b, a becomes a, c, b. The
    // window manager restacks in its own time, hence the polling.
    ASSERT_TRUE(Windows().BringToTop(a->Id()));
    EXPECT_TRUE(WaitUntil([&] {
        return Among(Windows().TopLevelWindows(), ours) ==
               std::vector<WindowId>{a->Id(), c->Id(), b->Id()};
    }));
    // Under a window manager, BringToTop is expected to activate the window as well as raise it.
    EXPECT_EQ(Windows().ForegroundWindow(), a->Id());
}

// The windows lie side by side (a ends at x 550, b starts at 600), so the test is about activation
// and not about which one covers the other.
TEST_F(ManagedDesktop, ForegroundFollowsActivation) {
    auto a = ShowWindow({50, 50, 550, 450}, 0xFF0000);
    auto b = ShowWindow({600, 50, 1100, 450}, 0x00FF00);

    for (TestWindow* window : {a.get(), b.get(), a.get()}) {
        ASSERT_TRUE(Windows().SetForeground(window->Id()));
        // There is no polling here: when SetForeground returns true, the change must already be
        // visible to ForegroundWindow.
        EXPECT_EQ(Windows().ForegroundWindow(), window->Id());
    }
    // Destroy resets the id, so it is saved first for the calls that must fail on a vanished
    // window.
    const WindowId gone = b->Id();
    b->Destroy();
    EXPECT_FALSE(Windows().SetForeground(gone));
    EXPECT_FALSE(Windows().BringToTop(gone));
}

TEST_F(ManagedDesktop, MinimisedWindowIsListedButNotVisible) {
    auto a = ShowWindow({50, 50, 550, 450}, 0xFF0000);
    auto b = ShowWindow({100, 100, 600, 500}, 0x00FF00);
    EXPECT_FALSE(Windows().IsMinimised(b->Id()));
    EXPECT_TRUE(Windows().IsVisible(b->Id()));

    // XIconifyWindow only sends a request to the window manager, and XSync cannot wait for that
    // other client to act on it. The state is therefore polled.
    XIconifyWindow(Client(), b->Xid(), DefaultScreen(Client()));
    XSync(Client(), False);
    ASSERT_TRUE(WaitUntil([&] { return Windows().IsMinimised(b->Id()); }));
    EXPECT_TRUE(WaitUntil([&] { return !Windows().IsVisible(b->Id()); }));
    EXPECT_FALSE(Windows().IsMinimised(a->Id()));
    EXPECT_TRUE(Windows().IsVisible(a->Id()));
    // Minimising hides the window but must not drop it from the top-level list, or it could no
    // longer be found to bring back.
    const auto listed = Windows().TopLevelWindows();
    EXPECT_NE(std::find(listed.begin(), listed.end(), b->Id()), listed.end());

    // Activation brings it back.
    // The window manager maps it again in its own time, which on a loaded
    // machine can take longer than the activation wait.
    Windows().SetForeground(b->Id());
    EXPECT_TRUE(WaitUntil([&] { return !Windows().IsMinimised(b->Id()); }));
    EXPECT_TRUE(WaitUntil([&] { return Windows().IsVisible(b->Id()); }));
}

// The window manager may shift windows to make room for their frames, so the points are worked out
// from the rectangles the backend reports, not from those asked for. The assertions on size and
// containment check that layout before anything is concluded from it.
TEST_F(ManagedDesktop, CoveredWindowShowsWhatCoversIt) {
    auto below = ShowWindow({100, 100, 500, 400}, 0xFF0000);
    auto above = ShowWindow({300, 250, 700, 550}, 0x00FF00);
    const Rect belowRect = Windows().WindowRect(below->Id());
    const Rect aboveRect = Windows().WindowRect(above->Id());
    ASSERT_EQ(belowRect.Width(), 400);
    ASSERT_EQ(belowRect.Height(), 300);
    const Point overlap{aboveRect.left + 10, aboveRect.top + 10};
    ASSERT_TRUE(belowRect.Contains(overlap));
    const Point onlyBelow{belowRect.left + 10, belowRect.top + 10};
    ASSERT_FALSE(aboveRect.Contains(onlyBelow));

    EXPECT_EQ(Windows().WindowAt(overlap), above->Id());
    EXPECT_EQ(Windows().WindowAt(onlyBelow), below->Id());
    // This point is near the bottom right corner of the default 1280x1024 screen, outside both
    // windows, so the desktop window itself must be returned.
    EXPECT_EQ(Windows().WindowAt({1270, 1010}), Windows().DesktopWindow());

    const PixelImage copy = GetScreen().Capture(belowRect);
    EXPECT_EQ(copy.At(10, 10), 0xFF0000u);
    // The capture takes what is on the screen, so the covered part has the upper window's colour.
    // Subtracting the rectangle's corner turns screen into image coordinates: with the positions
    // as requested, (310, 260) less (100, 100) is pixel (210, 160).
    EXPECT_EQ(copy.At(overlap.x - belowRect.left, overlap.y - belowRect.top), 0x00FF00u);

    // Raised, the lower window is what the user sees there.
    ASSERT_TRUE(Windows().BringToTop(below->Id()));
    EXPECT_TRUE(WaitUntil([&] { return Windows().WindowAt(overlap) == below->Id(); }));
    EXPECT_EQ(
        GetScreen().Capture(belowRect).At(overlap.x - belowRect.left, overlap.y - belowRect.top),
        0xFF0000u);
}

TEST_F(ManagedDesktop, RectsAboveAreTheFramesStackedOverTheWindow) {
    auto below = ShowWindow({100, 100, 500, 400}, 0xFF0000);
    auto above = ShowWindow({300, 250, 700, 550}, 0x00FF00);
    const Rect aboveClient = Windows().WindowRect(above->Id());
    std::vector<Rect> over;
    ASSERT_TRUE(WaitUntil([&] {
        over = Windows().RectsAbove(below->Id());
        return !over.empty();
    }));
    // The window above, with its frame: its title bar covers too.
    const bool coversIt = std::any_of(over.begin(), over.end(), [&](const Rect& r) {
        // A rectangle that holds the whole client area and also starts above its top can only fit
        // a window including its title bar; the bare client rectangle would fail the second
        // condition.
        return Intersect(r, aboveClient) == aboveClient && r.top < aboveClient.top;
    });
    EXPECT_TRUE(coversIt);
    // Whatever else the desktop keeps on top, nothing covers the topmost
    // window's client area.
    const auto coveredAt = [&](WindowId window) {
        const Rect client = Windows().WindowRect(window);
        const std::vector<Rect> rects = Windows().RectsAbove(window);
        return std::any_of(rects.begin(), rects.end(),
                           [&](const Rect& r) { return !Intersect(r, client).IsEmpty(); });
    };
    EXPECT_FALSE(coveredAt(above->Id()));

    // Raising the lower window swaps the roles: it must become uncovered, while the other one is
    // now covered by it.
    ASSERT_TRUE(Windows().BringToTop(below->Id()));
    EXPECT_TRUE(WaitUntil([&] { return !coveredAt(below->Id()); }));
    EXPECT_TRUE(coveredAt(above->Id()));
}

TEST_F(ManagedDesktop, FrameBelongsToItsClient) {
    auto window = ShowWindow({200, 200, 700, 600}, 0xFF0000);
    const Rect rect = Windows().WindowRect(window->Id());
    // The rectangle is the client area, without the frame around it.
    EXPECT_EQ(rect.Width(), 500);
    EXPECT_EQ(rect.Height(), 400);
    // A reparenting window manager makes its frame the X parent of the window. The backend must
    // hide that and report a top-level window as having no parent.
    EXPECT_EQ(Windows().Parent(window->Id()), kNoWindow);
    // The title bar above the client area belongs to the client's window.
    EXPECT_EQ(Windows().WindowAt({rect.left + 40, rect.top - 4}), window->Id());
}

TEST_F(ManagedDesktop, ChildWindowsAndTheirParents) {
    auto top = ShowWindow({100, 100, 600, 500}, 0xFF0000);
    // Locals are destroyed in reverse order, so the grandchild and child go before the top window.
    // The order matters because the server destroys subwindows along with their parent, and their
    // own destroy requests would then fail.
    TestWindow child(Client(), {50, 40, 250, 240}, 0x00FF00, top->Xid());
    child.Show();
    TestWindow grandchild(Client(), {10, 10, 60, 60}, 0x0000FF, child.Xid());
    grandchild.Show();

    // All descendants are expected, not just direct children, with the child ahead of the
    // grandchild inside it.
    EXPECT_EQ(Windows().ChildWindows(top->Id()),
              (std::vector<WindowId>{child.Id(), grandchild.Id()}));
    EXPECT_EQ(Windows().Parent(grandchild.Id()), child.Id());
    EXPECT_EQ(Windows().Parent(child.Id()), top->Id());
    EXPECT_EQ(Windows().Parent(top->Id()), kNoWindow);

    const Rect topRect = Windows().WindowRect(top->Id());
    // Offsets add up through the parents: (50, 40) for the child plus (10, 10) for the grandchild
    // gives (60, 50), and its size of 50x50 puts the far corner at (110, 100).
    EXPECT_EQ(Windows().WindowRect(grandchild.Id()),
              (Rect{topRect.left + 60, topRect.top + 50, topRect.left + 110, topRect.top + 100}));
    // The three points step outwards. (70, 60) is inside the grandchild, (55, 45) is inside the
    // child but short of the grandchild's start at (60, 50), and (5, 5) is in the top window
    // alone. The innermost window must win each time.
    EXPECT_EQ(Windows().WindowAt({topRect.left + 70, topRect.top + 60}), grandchild.Id());
    EXPECT_EQ(Windows().WindowAt({topRect.left + 55, topRect.top + 45}), child.Id());
    EXPECT_EQ(Windows().WindowAt({topRect.left + 5, topRect.top + 5}), top->Id());

    // Activating a window inside an application activates the application's.
    auto other = ShowWindow({700, 100, 900, 300}, 0x0000FF);
    // The window just shown lies apart from the first one, and activating the grandchild must move
    // the foreground to its top-level ancestor, not to the grandchild itself.
    ASSERT_TRUE(Windows().SetForeground(grandchild.Id()));
    EXPECT_EQ(Windows().ForegroundWindow(), top->Id());
}

// --- Without a window manager ---

TEST_F(BareDesktop, TopLevelWindowsAreTheRootsChildren) {
    auto a = ShowWindow({50, 50, 550, 450}, 0xFF0000);
    auto b = ShowWindow({100, 100, 600, 500}, 0x00FF00);
    const std::vector<WindowId> ours{a->Id(), b->Id()};
    EXPECT_EQ(Among(Windows().TopLevelWindows(), ours), (std::vector<WindowId>{b->Id(), a->Id()}));
    // With no frame to make room for, the window sits exactly where it was asked to.
    EXPECT_EQ(Windows().WindowRect(a->Id()), (Rect{50, 50, 550, 450}));

    ASSERT_TRUE(Windows().BringToTop(a->Id()));
    // No polling is needed without a window manager, since the new order is expected as soon as
    // BringToTop returns. The point (120, 120) lies in both windows, so WindowAt shows which one
    // is on top.
    EXPECT_EQ(Among(Windows().TopLevelWindows(), ours), (std::vector<WindowId>{a->Id(), b->Id()}));
    EXPECT_EQ(Windows().WindowAt({120, 120}), a->Id());

    ASSERT_TRUE(Windows().SetForeground(b->Id()));
    EXPECT_EQ(Windows().ForegroundWindow(), b->Id());
    // Here SetForeground is expected to raise the window too, as b takes the shared point back
    // from a.
    EXPECT_EQ(Windows().WindowAt({120, 120}), b->Id());
}

TEST_F(BareDesktop, TitlesFromEitherProperty) {
    struct Case {
        const char* netTitle;     // null: not set
        const char* legacyTitle;  // Latin-1; null: not set
        std::string expected;     // UTF-8
    };
    // The cases cover the new property alone, the old one alone, both (the new one wins) and
    // neither, which gives an empty title. The old title is Latin-1, so its single byte E9 must
    // come out as the two UTF-8 bytes C3 A9.
    const Case cases[] = {
        {"Fortune Bingo \xE2\x80\x94 Pogo", nullptr, "Fortune Bingo \xE2\x80\x94 Pogo"},
        {nullptr, "Caf\xE9 Bingo", "Caf\xC3\xA9 Bingo"},
        {"Preferred", "Legacy", "Preferred"},
        {nullptr, nullptr, ""},
    };
    for (const Case& test : cases) {
        // The window is never shown: its title must be readable while it is unmapped.
        TestWindow window(Client(), {10, 10, 60, 60}, 0);
        if (test.netTitle) window.SetNetTitle(test.netTitle);
        if (test.legacyTitle) window.SetLegacyTitle(test.legacyTitle);
        EXPECT_EQ(Windows().Title(window.Id()), test.expected);
    }
}

TEST_F(BareDesktop, ClassIsTheClassPartOfWmClass) {
    TestWindow named(Client(), {10, 10, 60, 60}, 0);
    // WM_CLASS holds two strings, instance then class. They differ here so that returning the
    // wrong one is noticed.
    named.SetClass("Navigator", "firefox");
    EXPECT_EQ(Windows().ClassName(named.Id()), "firefox");
    TestWindow unnamed(Client(), {10, 10, 60, 60}, 0);
    EXPECT_EQ(Windows().ClassName(unnamed.Id()), "");
}

TEST_F(BareDesktop, TypesFromTheWindowManagerHints) {
    struct Case {
        std::vector<std::string> types;
        bool transient;
        WindowType expected;
    };
    // The last rows settle how the hints combine: with no type set, a transient window counts as a
    // dialog and any other as normal, but an explicit type outweighs the transient hint.
    const Case cases[] = {
        {{"_NET_WM_WINDOW_TYPE_NORMAL"}, false, WindowType::Normal},
        {{"_NET_WM_WINDOW_TYPE_DIALOG"}, false, WindowType::Dialog},
        {{"_NET_WM_WINDOW_TYPE_DOCK"}, false, WindowType::Dock},
        {{"_NET_WM_WINDOW_TYPE_DESKTOP"}, false, WindowType::Desktop},
        {{"_NET_WM_WINDOW_TYPE_POPUP_MENU"}, false, WindowType::Menu},
        {{"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"}, false, WindowType::Menu},
        {{"_NET_WM_WINDOW_TYPE_TOOLTIP"}, false, WindowType::Tooltip},
        {{"_NET_WM_WINDOW_TYPE_NOTIFICATION"}, false, WindowType::Notification},
        {{"_NET_WM_WINDOW_TYPE_SPLASH"}, false, WindowType::Splash},
        {{"_NET_WM_WINDOW_TYPE_TOOLBAR"}, false, WindowType::Utility},
        // The first type this system knows counts.
        {{"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_DOCK"}, false, WindowType::Dock},
        {{"_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_DIALOG"}, false, WindowType::Normal},
        {{}, false, WindowType::Normal},
        {{}, true, WindowType::Dialog},
        {{"_NET_WM_WINDOW_TYPE_NORMAL"}, true, WindowType::Normal},
    };
    // The owner lives outside the loop, so the transient hint refers to an existing window in
    // every case.
    TestWindow owner(Client(), {10, 10, 60, 60}, 0);
    for (const Case& test : cases) {
        TestWindow window(Client(), {10, 10, 60, 60}, 0);
        // An empty list leaves the property unset, which is the case to test, instead of writing
        // one with no entries.
        if (!test.types.empty()) window.SetTypes(test.types);
        if (test.transient) window.SetTransientFor(owner.Xid());
        EXPECT_EQ(Windows().Type(window.Id()), test.expected)
            << (test.types.empty() ? "(none)" : test.types.front());
    }
}

// An Xlib error handler is a plain function without a user argument, so the count has to be kept
// outside the test.
int countedErrors = 0;
int CountError(Display*, XErrorEvent*) {
    ++countedErrors;
    return 0;
}

TEST_F(BareDesktop, VanishedWindowIsHarmless) {
    // Destroy syncs, so the server has already forgotten the id when the backend is asked about
    // it.
    auto window = ShowWindow({50, 50, 150, 150}, 0xFF0000);
    const WindowId gone = window->Id();
    window->Destroy();

    // The application's own handler must be neither called for the backend's
    // failed requests nor left replaced.
    countedErrors = 0;
    // The handler is shared by the whole process, and the call returns the previous one, which is
    // kept to be put back at the end.
    const XErrorHandler before = XSetErrorHandler(CountError);
    // Each query must answer a vanished window with its neutral value: false, an empty string,
    // rectangle or list, no parent, or the normal type.
    EXPECT_FALSE(Windows().Exists(gone));
    EXPECT_EQ(Windows().Title(gone), "");
    EXPECT_EQ(Windows().ClassName(gone), "");
    EXPECT_EQ(Windows().Type(gone), WindowType::Normal);
    EXPECT_TRUE(Windows().WindowRect(gone).IsEmpty());
    EXPECT_FALSE(Windows().IsVisible(gone));
    EXPECT_FALSE(Windows().IsMinimised(gone));
    EXPECT_EQ(Windows().Parent(gone), kNoWindow);
    EXPECT_TRUE(Windows().ChildWindows(gone).empty());
    EXPECT_FALSE(Windows().BringToTop(gone));
    EXPECT_EQ(countedErrors, 0);
    // XSetErrorHandler returns the handler it replaces, so this one call restores the earlier
    // handler and also proves that the backend left CountError installed.
    EXPECT_EQ(XSetErrorHandler(before), CountError);

    EXPECT_FALSE(Windows().Exists(kNoWindow));
    EXPECT_TRUE(Windows().Exists(Windows().DesktopWindow()));
}

}  // namespace
}  // namespace dw::testing

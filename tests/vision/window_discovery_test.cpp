/*
 * Checks which windows of a virtual desktop are offered as possible game windows, and how
 * browsers, top-level ancestors and titled children are found. Tests add windows through the
 * desktop and query them through the window system of the same platform. Each new top-level window
 * lies in front of the earlier ones, so the order of the Add calls decides the expected order of
 * the list. The filter tests put a window to be passed over in front of an ordinary browser, which
 * must then be the only one listed.
 */
#include "vision/window_discovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"

namespace dw {
namespace {

// Large enough to pass the size limits, so a window with this rect is turned down for some other
// reason.
constexpr Rect kBig{0, 0, 1024, 768};

class WindowDiscoveryTest : public ::testing::Test {
protected:
    // The defaults describe an ordinary top-level window, so a test names only what matters to it.
    // A parent makes the new window a child.
    WindowId Add(std::string className, std::string title, Rect rect = kBig,
                 WindowType type = WindowType::Normal, WindowId parent = kNoWindow) {
        WindowSpec spec;
        spec.className = std::move(className);
        spec.title = std::move(title);
        spec.rect = rect;
        spec.type = type;
        return desktop.AddWindow(std::move(spec), parent);
    }

    VirtualPlatform platform;
    // Both references point into `platform`, which must stay declared before them because members
    // are initialised in order of declaration.
    VirtualDesktop& desktop = platform.Desktop();
    const WindowSystem& windows = platform.Windows();
};

TEST_F(WindowDiscoveryTest, ListsCandidatesTopmostFirst) {
    const WindowId bottom = Add("Notepad", "Notes");
    // Being a candidate doesn't take a browser's class: the Notepad window is listed along with
    // the two browsers.
    const WindowId middle = Add(kFirefoxClass, "Fortune Bingo - Mozilla Firefox");
    const WindowId top = Add(kChromeClass, "Pogo");
    EXPECT_EQ(ListCandidateWindows(windows), (std::vector<WindowId>{top, middle, bottom}));
    // Only the raised window changes place, and the other two keep their order.
    desktop.BringToTop(bottom);
    EXPECT_EQ(ListCandidateWindows(windows), (std::vector<WindowId>{bottom, top, middle}));
}

// `taken` tells whether a window of this size must be listed.
struct SizeCase {
    int width;
    int height;
    bool taken;
};

class CandidateSizeTest : public WindowDiscoveryTest,
                          public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CandidateSizeTest, MustBeWiderThan450AndHigherThan400) {
    const WindowId window =
        Add(kChromeClass, "Game", {10, 20, 10 + GetParam().width, 20 + GetParam().height});
    // The comparison is true only if the list holds exactly this window, and a window turned down
    // leaves the list empty.
    EXPECT_EQ(ListCandidateWindows(windows) == std::vector<WindowId>{window}, GetParam().taken);
}

// Both limits are exclusive: 451 x 401 just passes, while a width of 450 or a height of 400 fails
// however large the other side is.
INSTANTIATE_TEST_SUITE_P(Sizes, CandidateSizeTest,
                         ::testing::Values(SizeCase{451, 401, true}, SizeCase{450, 600, false},
                                           SizeCase{600, 400, false}, SizeCase{1920, 1040, true}));

// A window that must be passed over, lying in front of an ordinary browser.
struct PassOverCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits, as GoogleTest requires.
    std::string name;
    std::string className;
    std::string title;
    // The defaults are those of a window that could be listed, so a case shows by what it sets why
    // it is passed over.
    WindowType type = WindowType::Normal;
    bool visible = true;
    bool minimised = false;
};

class PassedOverTest : public WindowDiscoveryTest,
                       public ::testing::WithParamInterface<PassOverCase> {};

TEST_P(PassedOverTest, LeavesTheBrowserBehindTheTopmostCandidate) {
    // Added first, so that the window under test ends up in front of it.
    const WindowId browser = Add(kChromeClass, "Fortune Bingo");
    WindowSpec spec;
    spec.className = GetParam().className;
    spec.title = GetParam().title;
    // The size is ample, which leaves class, title, type or state as the reason for passing the
    // window over.
    spec.rect = kBig;
    spec.type = GetParam().type;
    spec.visible = GetParam().visible;
    spec.minimised = GetParam().minimised;
    desktop.AddWindow(std::move(spec));
    EXPECT_EQ(ListCandidateWindows(windows), std::vector<WindowId>{browser});
}

INSTANTIATE_TEST_SUITE_P(
    Filters, PassedOverTest,
    ::testing::Values(
        PassOverCase{"Hidden", "Notepad", "Notes", WindowType::Normal, false},
        PassOverCase{"Minimised", kChromeClass, "Other game", WindowType::Normal, true, true},
        PassOverCase{"Untitled", "Notepad", ""}, PassOverCase{"DialogClass", "#32770", "Warning"},
        PassOverCase{"ButtonInsideLongerClass", "MyFancyButtonHost", "Toolbar"},
        PassOverCase{"TrayClass", "Shell_TrayWnd", "Taskbar"},
        PassOverCase{"StoreTitle", "ApplicationFrameWindow", "Microsoft Store"},
        PassOverCase{"XfcePanel", "Xfce4-panel", "xfce4-panel"},
        PassOverCase{"GnomeShell", "gnome-shell", "gnome-shell"},
        PassOverCase{"Notifications", "dunst", "dunst"},
        PassOverCase{"OwnWindowClass", "Daubwise", "Daubwise"},
        PassOverCase{"DockType", "SomeDock", "Dock", WindowType::Dock},
        PassOverCase{"DesktopType", "Desktop", "Desktop", WindowType::Desktop},
        PassOverCase{"TooltipType", "Tip", "Tip", WindowType::Tooltip},
        PassOverCase{"NotificationType", "Notice", "New mail", WindowType::Notification},
        PassOverCase{"MenuType", "Menu", "Menu", WindowType::Menu},
        PassOverCase{"DialogType", "Gtk-dialog", "Save as", WindowType::Dialog}),
    [](const ::testing::TestParamInfo<PassOverCase>& caseInfo) { return caseInfo.param.name; });

// The lowercase class has "button" inside it but not "Button". In the other two, 100 and 250
// filler characters push the telling text beyond the part that is tested, so all three are listed.
TEST_F(WindowDiscoveryTest, ClassAndTitleTestsAreCaseSensitiveAndCutAtTheirBuffers) {
    const WindowId lowercase = Add("mybuttonhost", "Tool");
    const WindowId longClass = Add(std::string(100, 'x') + "Button", "Long class");
    const WindowId longTitle = Add("App", std::string(250, 'x') + "Microsoft Store");
    EXPECT_EQ(ListCandidateWindows(windows),
              (std::vector<WindowId>{longTitle, longClass, lowercase}));
}

TEST_F(WindowDiscoveryTest, ADialogInFrontIsPassedOver) {
    const WindowId browser = Add(kChromeClass, "Fortune Bingo");
    // At 600 x 500 the dialog exceeds both size limits, so its size can't be what rules it out.
    AddDialog(desktop, "Are you sure?", {200, 200, 800, 700});
    EXPECT_EQ(ListCandidateWindows(windows), std::vector<WindowId>{browser});
}

TEST_F(WindowDiscoveryTest, TheOwnWindowIsNeverACandidate) {
    const WindowId browser = Add(kChromeClass, "Fortune Bingo");
    // Nothing in this class or title is filtered, so only the id passed as the second argument
    // keeps the window out.
    const WindowId own = Add("AssistantWindow", "Assistant");
    EXPECT_EQ(ListCandidateWindows(windows, own), std::vector<WindowId>{browser});
}

// The last argument decides whether the frame holds Edge. Both frames share class and title, so
// IsBrowserWindow has to look further than those to tell them apart.
TEST_F(WindowDiscoveryTest, StoreAppFrameWithoutEdgeIsACandidateButNoBrowser) {
    const WindowId bare = AddStoreAppFrame(desktop, "Fortune Bingo", kBig, false);
    const WindowId edge = AddStoreAppFrame(desktop, "Fortune Bingo", kBig, true);
    EXPECT_EQ(ListCandidateWindows(windows), (std::vector<WindowId>{edge, bare}));
    EXPECT_FALSE(IsBrowserWindow(windows, bare));
    EXPECT_TRUE(IsBrowserWindow(windows, edge));
}

TEST_F(WindowDiscoveryTest, KnowsTheBrowsersByTheirClass) {
    struct Case {
        const char* className;
        bool browser;
    };
    // Chrome_WidgetWin_1 counts and Chrome_WidgetWin_0 doesn't, so a test for the common beginning
    // of the class would be too wide.
    for (const Case c :
         {Case{"IEFrame", true}, Case{"Chrome_WidgetWin_1", true}, Case{"MozillaWindowClass", true},
          Case{"Navigator", true}, Case{"firefox", true}, Case{"Firefox-esr", true},
          Case{"Google-chrome", true}, Case{"Chromium", true}, Case{"Brave-browser", true},
          Case{"Microsoft-edge", true}, Case{"Vivaldi-stable", true}, Case{"Opera", true},
          Case{"Chrome_WidgetWin_0", false}, Case{"Notepad", false}, Case{"", false}}) {
        EXPECT_EQ(IsBrowserWindow(windows, Add(c.className, "Window")), c.browser) << c.className;
    }
    // The class part of WM_CLASS of Debian 12's firefox-esr (its Chromium's
    // is "Chromium").
    EXPECT_TRUE(IsBrowserWindow(windows, Add("firefox-esr", "Window")));
    // No window at all is an ordinary answer of false, not an error.
    EXPECT_FALSE(IsBrowserWindow(windows, kNoWindow));
}

// The climb takes two steps from the grandchild, one from the child and none from the top window,
// which is its own answer.
TEST_F(WindowDiscoveryTest, TopLevelOfClimbsToTheTopLevelAncestor) {
    const WindowId top = Add(kChromeClass, "Game");
    const WindowId child =
        Add("Chrome_RenderWidgetHostHWND", "", {0, 80, 1024, 768}, WindowType::Normal, top);
    const WindowId grandchild = Add("Plugin", "", {0, 0, 10, 10}, WindowType::Normal, child);
    EXPECT_EQ(TopLevelOf(windows, grandchild), top);
    EXPECT_EQ(TopLevelOf(windows, child), top);
    EXPECT_EQ(TopLevelOf(windows, top), top);
    EXPECT_EQ(TopLevelOf(windows, kNoWindow), kNoWindow);
    // The point lies within the child's rect, which starts at y = 80. Whichever window of this
    // tree is hit there, the climb must end at the same top window.
    EXPECT_EQ(TopLevelOf(windows, windows.WindowAt({5, 85})), top);
}

TEST_F(WindowDiscoveryTest, FindsTheFirstTitledDescendantThatContainsTheText) {
    const WindowId top = Add("ApplicationFrameWindow", "Frame");
    // It has no title of its own but holds a match, so the search must go through it rather than
    // stop.
    const WindowId untitled = Add("Host", "", kBig, WindowType::Normal, top);
    const WindowId deep = Add("Core", "Start - MICROSOFT EDGE", kBig, WindowType::Normal, untitled);
    Add("Core", "Microsoft Edge", kBig, WindowType::Normal, top);
    // Children are enumerated topmost first, each followed by its descendants:
    // the last one added comes first.
    const WindowId later = windows.ChildWindows(top).front();

    // Both titled windows match when case is ignored. The one added last wins because its branch
    // is searched first.
    EXPECT_EQ(FindChildWindowByTitle(windows, top, "microsoft edge", false), later);
    // Matching case rules out "Microsoft Edge", so the search goes on through the untitled window
    // to the one below it.
    EXPECT_EQ(FindChildWindowByTitle(windows, top, "MICROSOFT", true), deep);
    EXPECT_EQ(FindChildWindowByTitle(windows, top, "microsoft edge", true), kNoWindow);
    EXPECT_EQ(FindChildWindowByTitle(windows, top, "Firefox", false), kNoWindow);
    // The starting window's title is not searched. This one contains "EDGE" but has no children,
    // so nothing is found.
    EXPECT_EQ(FindChildWindowByTitle(windows, deep, "Edge", false), kNoWindow);
}

}  // namespace
}  // namespace dw

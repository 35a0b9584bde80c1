/*
 * Drives a simulated desktop through its public calls and checks what a program using it would
 * see: stacking order, captured pixels, hit tests, input delivery and changes scheduled on the
 * clock. Most tests share a fixture that owns an 800 by 600 platform and adds plain coloured
 * windows, so a captured pixel tells which window was painted there. RecordingContent stands in
 * for a live window and keeps the paints and input that reach it. Time moves only when a test
 * sleeps or advances the virtual clock, which makes ticks exact and scheduled changes repeatable.
 */
#include "platform/virtual/virtual_desktop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"

namespace dw {
namespace {

constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kGreen = MakeColour(0, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);
// Differs from black on purpose: captures read 0 beyond the screen, so bare desktop and off-screen
// pixels can be told apart.
constexpr Colour kDesktop = MakeColour(10, 20, 30);
constexpr Colour kWhite = MakeColour(255, 255, 255);

// A content provider that shows where its canvas corners are and remembers
// what reached it.
class RecordingContent : public WindowContent {
public:
    // Without a clock, painting leaves paintTick at 0.
    explicit RecordingContent(const Clock* clock = nullptr) : clock_(clock) {}

    void Paint(PixelImage& canvas) override {
        canvasSize = canvas.GetSize();
        canvas.SetColour(0, 0, kBlue);
        // The last valid pixel is one less than the size on both axes, so finding green at the
        // window's far corner proves that the canvas has the window's full size.
        canvas.SetColour(canvas.Width() - 1, canvas.Height() - 1, kGreen);
        if (clock_) paintTick = clock_->TickCount();
    }
    void OnButton(MouseButton button, bool down, Point windowPoint) override {
        // Press puts the point first, unlike the parameter order, so expected values in the tests
        // read as point, button, down.
        buttons.push_back({windowPoint, button, down});
    }
    void OnKey(Key key, bool down) override { keys.emplace_back(key, down); }

    Size canvasSize;
    std::uint32_t paintTick = 0;
    struct Press {
        Point at;
        MouseButton button;
        bool down;
        // Lets whole vectors of presses be compared in one expectation.
        friend bool operator==(const Press&, const Press&) = default;
    };
    std::vector<Press> buttons;
    std::vector<std::pair<Key, bool>> keys;

private:
    // Not owned; the clock has to outlive every Paint that reads it.
    const Clock* clock_;
};

// Fixture with an empty desktop in a known colour. Its constructor body runs after the member
// initialisers below, so the desktop reference is already bound when the colour is set.
class VirtualDesktopTest : public ::testing::Test {
protected:
    VirtualDesktopTest() { desktop.SetDesktopColour(kDesktop); }

    // Adds a top-level window, which lands above the other ordinary windows and becomes the
    // foreground one. Tests therefore build a stack from bottom to top by the order of their
    // calls.
    WindowId Add(Rect rect, Colour background = kWhite, std::string className = "App") {
        WindowSpec spec;
        spec.className = std::move(className);
        spec.title = "Window";
        spec.rect = rect;
        spec.background = background;
        return desktop.AddWindow(std::move(spec));
    }

    // Must stay declared before the two references, which are bound to objects obtained from it;
    // members are initialised in declaration order.
    VirtualPlatform platform{{800, 600}};
    VirtualDesktop& desktop = platform.Desktop();
    VirtualClock& clock = platform.DrivenClock();
};

TEST_F(VirtualDesktopTest, KeepsTheStackingOrderTopmostFirst) {
    const WindowId a = Add({0, 0, 100, 100});
    const WindowId b = Add({0, 0, 100, 100});
    const WindowId c = Add({0, 0, 100, 100});
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{c, b, a}));
    EXPECT_EQ(desktop.ForegroundWindow(), c);

    // Raising moves one window and keeps the others in their relative order: c, b, a becomes a, c,
    // b, and then activating b gives b, a, c.
    EXPECT_TRUE(desktop.BringToTop(a));
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{a, c, b}));
    EXPECT_TRUE(desktop.SetForeground(b));
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{b, a, c}));
    EXPECT_EQ(desktop.ForegroundWindow(), b);
    EXPECT_TRUE(desktop.LowerToBottom(b));
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{a, c, b}));

    // Closing the foreground window hands the focus to the topmost one left.
    EXPECT_TRUE(desktop.CloseWindow(b));
    // A closed id stays valid to ask about: the calls report false and its rectangle is the empty
    // default.
    EXPECT_FALSE(desktop.Exists(b));
    EXPECT_EQ(desktop.ForegroundWindow(), a);
    EXPECT_FALSE(desktop.BringToTop(b));
    EXPECT_FALSE(desktop.SetForeground(b));
    EXPECT_EQ(desktop.WindowRect(b), Rect{});
}

TEST_F(VirtualDesktopTest, TopmostWindowsStayAboveAndCoverWhatIsBelow) {
    const WindowId game = Add({0, 0, 400, 400});
    WindowSpec note;
    note.className = "NotifyOSD";
    note.title = "Note";
    note.rect = {300, 300, 500, 350};
    note.type = WindowType::Notification;
    note.topmost = true;
    const WindowId overlay = desktop.AddWindow(std::move(note));
    const WindowId later = Add({50, 50, 100, 100});
    const WindowId hidden = Add({0, 0, 10, 10});
    // A minimised window keeps its place in the stacking list but covers nothing, so it is missing
    // from the rectangles above later even though it is listed higher.
    desktop.SetMinimised(hidden, true);
    EXPECT_EQ(desktop.TopLevelWindows().front(), overlay);

    // Raising stops below the topmost layer: the order goes from overlay, hidden, later, game to
    // overlay, game, hidden, later.
    EXPECT_TRUE(desktop.BringToTop(game));
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{overlay, game, hidden, later}));
    // The covering rectangle comes back whole, up to x = 500, although game itself ends at x =
    // 400.
    EXPECT_EQ(desktop.RectsAbove(game), (std::vector<Rect>{{300, 300, 500, 350}}));
    EXPECT_EQ(desktop.RectsAbove(later),
              (std::vector<Rect>{{300, 300, 500, 350}, {0, 0, 400, 400}}));
    EXPECT_TRUE(desktop.RectsAbove(overlay).empty());
    EXPECT_EQ(desktop.WindowAt({310, 310}), overlay);

    desktop.CloseWindow(overlay);
    EXPECT_TRUE(desktop.RectsAbove(game).empty());
    EXPECT_TRUE(desktop.RectsAbove(overlay).empty());  // gone
}

TEST_F(VirtualDesktopTest, CaptureCompositesWindowsInStackingOrderAndReadsOffScreenAsBlack) {
    Add({100, 100, 300, 300}, kRed);
    Add({200, 200, 400, 400}, kGreen);
    const PixelImage shot = desktop.Capture({-10, -10, 410, 410});
    ASSERT_EQ(shot.GetSize(), (Size{420, 420}));
    // The capture starts at (-10, -10), so screen point (x, y) sits at image point (x + 10, y +
    // 10).
    const auto at = [&](int x, int y) { return shot.ColourAt(x + 10, y + 10); };
    EXPECT_EQ(at(-5, -5), 0u);
    EXPECT_EQ(at(-1, 50), 0u);
    EXPECT_EQ(at(0, 0), kDesktop);
    EXPECT_EQ(at(99, 150), kDesktop);
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(250, 250), kGreen);  // The later window lies on top.
    EXPECT_EQ(at(399, 399), kGreen);
    EXPECT_EQ(at(400, 399), kDesktop);  // Right and bottom edges are exclusive.
    EXPECT_EQ(at(150, 350), kDesktop);

    // The screen ends at x = 800 and y = 600, so offset 4 (799 or 599) is its last pixel and
    // offset 5 is already off it.
    const PixelImage edge = desktop.Capture({795, 595, 805, 605});
    EXPECT_EQ(edge.ColourAt(4, 4), kDesktop);
    EXPECT_EQ(edge.ColourAt(5, 4), 0u);
    EXPECT_EQ(edge.ColourAt(4, 5), 0u);
    // A rectangle of zero width gives an empty image.
    EXPECT_TRUE(desktop.Capture({10, 10, 10, 20}).IsEmpty());
}

TEST_F(VirtualDesktopTest, HiddenAndMinimisedWindowsAreNeitherPaintedNorHit) {
    const WindowId back = Add({0, 0, 200, 200}, kRed);
    const WindowId front = Add({0, 0, 200, 200}, kGreen);
    struct Case {
        bool visible;
        bool minimised;
    };
    // Each case has one reason for the window to be out of sight. The second makes it visible
    // again, so only the minimised flag can still hide it.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        desktop.SetVisible(front, c.visible);
        desktop.SetMinimised(front, c.minimised);
        EXPECT_EQ(desktop.Capture({50, 50, 51, 51}).ColourAt(0, 0), kRed);
        EXPECT_EQ(desktop.WindowAt({50, 50}), back);
        EXPECT_EQ(desktop.ForegroundWindow(), back);
    }
    // The second case is still in force here and shows that the two flags are kept apart: a
    // minimised window still counts as visible.
    EXPECT_TRUE(desktop.IsVisible(front));
    EXPECT_TRUE(desktop.IsMinimised(front));
    EXPECT_EQ(desktop.WindowAt({500, 500}), desktop.DesktopWindow());
}

TEST_F(VirtualDesktopTest, ChildrenMoveWithTheirParentAndAreClippedToIt) {
    const WindowId parent = Add({100, 100, 300, 300}, kRed);
    WindowSpec childSpec;
    childSpec.title = "Child";
    // The parent is 200 wide and high, so the child's 150 to 250 leaves only its first 50 pixels
    // inside on each axis.
    childSpec.rect = {150, 150, 250, 250};  // Relative to the parent; half sticks out.
    childSpec.background = kGreen;
    const WindowId child = desktop.AddWindow(childSpec, parent);
    childSpec.title = "Grandchild";
    childSpec.rect = {10, 10, 20, 20};
    childSpec.background = kBlue;
    const WindowId grandchild = desktop.AddWindow(childSpec, child);
    // The spec is reused, so this window keeps the grandchild's blue background and only its title
    // and rectangle change.
    childSpec.title = "Second";
    childSpec.rect = {0, 0, 10, 10};
    const WindowId second = desktop.AddWindow(childSpec, parent);

    // Parent corner 100 plus relative 150 gives 250. The reported rectangle is not clipped,
    // although painting and hit tests are.
    EXPECT_EQ(desktop.WindowRect(child), (Rect{250, 250, 350, 350}));
    EXPECT_EQ(desktop.Parent(grandchild), child);
    EXPECT_EQ(desktop.Parent(parent), kNoWindow);
    // Lists all descendants, topmost sibling first, with each window followed by its own children.
    EXPECT_EQ(desktop.ChildWindows(parent), (std::vector<WindowId>{second, child, grandchild}));
    EXPECT_EQ(desktop.WindowAt({265, 265}), grandchild);
    EXPECT_EQ(desktop.WindowAt({290, 290}), child);

    PixelImage shot = desktop.Capture({0, 0, 400, 400});
    EXPECT_EQ(shot.ColourAt(260, 260), kBlue);
    EXPECT_EQ(shot.ColourAt(290, 290), kGreen);
    // (310, 310) lies in the child's rectangle but past the parent's edge at 300, so it is neither
    // painted nor hit there.
    EXPECT_EQ(shot.ColourAt(310, 310), kDesktop);  // Outside the parent.
    EXPECT_EQ(desktop.WindowAt({310, 310}), desktop.DesktopWindow());

    desktop.MoveWindow(parent, {0, 0, 200, 200});
    // Only the parent was moved: 0 + 150 + 10 puts the grandchild at 160, because children keep
    // their relative positions.
    EXPECT_EQ(desktop.WindowRect(grandchild), (Rect{160, 160, 170, 170}));
    shot = desktop.Capture({0, 0, 400, 400});
    EXPECT_EQ(shot.ColourAt(165, 165), kBlue);
    EXPECT_EQ(shot.ColourAt(265, 265), kDesktop);

    desktop.CloseWindow(parent);
    // Closing a window also closes everything nested below it, at any depth shown here.
    EXPECT_FALSE(desktop.Exists(grandchild));
}

TEST_F(VirtualDesktopTest, ImageSitsAtTheTopLeftOverTheBackground) {
    WindowSpec spec;
    spec.title = "Picture";
    spec.rect = {10, 10, 30, 30};
    spec.background = kRed;
    // The 5 by 5 image fills only a corner of the 20 by 20 window: (4, 4) is its last pixel, and
    // from (5, 5) on the background shows.
    spec.image = PixelImage(5, 5, PixelImage::FromColour(kGreen));
    spec.image.SetColour(4, 4, kBlue);
    desktop.AddWindow(std::move(spec));
    const PixelImage shot = desktop.Capture({10, 10, 30, 30});
    EXPECT_EQ(shot.ColourAt(0, 0), kGreen);
    EXPECT_EQ(shot.ColourAt(4, 4), kBlue);
    EXPECT_EQ(shot.ColourAt(5, 5), kRed);
}

TEST_F(VirtualDesktopTest, ContentPaintsAtTheWindowSizeAndGetsInputInWindowCoordinates) {
    auto content = std::make_shared<RecordingContent>(&clock);
    const WindowId game =
        AddBrowserWindow(desktop, kChromeClass, "Game", {100, 50, 400, 250}, content);
    clock.Advance(777);

    // Painting happens during a capture, so the content sees the clock as it stands now, at tick
    // 777.
    const PixelImage shot = desktop.Capture({0, 0, 800, 600});
    EXPECT_EQ(content->canvasSize, (Size{300, 200}));
    EXPECT_EQ(content->paintTick, 777u);  // The clock can be read while painting.
    EXPECT_EQ(shot.ColourAt(100, 50), kBlue);
    EXPECT_EQ(shot.ColourAt(399, 249), kGreen);

    desktop.MoveCursor({130, 70});
    desktop.SetButton(MouseButton::Left, true);
    desktop.SetButton(MouseButton::Left, false);
    desktop.MoveCursor({10, 10});  // Off the window: the content hears nothing.
    desktop.SetButton(MouseButton::Right, true);
    using Press = RecordingContent::Press;
    // Screen point (130, 70) less the window's corner (100, 50) gives (30, 20). The right press is
    // absent because it landed on the bare desktop.
    EXPECT_EQ(content->buttons, (std::vector<Press>{{{30, 20}, MouseButton::Left, true},
                                                    {{30, 20}, MouseButton::Left, false}}));

    desktop.SetKey(Key::Control, true);
    desktop.SetKey(Key::Digit0, true);
    // That press on the bare desktop did not take the focus away. Keys follow the foreground
    // window and not the cursor, so the game still receives them.
    EXPECT_EQ(desktop.ForegroundWindow(), game);
    EXPECT_EQ(content->keys,
              (std::vector<std::pair<Key, bool>>{{Key::Control, true}, {Key::Digit0, true}}));
    EXPECT_TRUE(desktop.IsKeyDown(Key::Control));
}

TEST_F(VirtualDesktopTest, RecordsEveryEventWithCursorTargetSourceAndTick) {
    const WindowId window = Add({100, 100, 200, 200});
    clock.Advance(40);
    desktop.MoveCursor({150, 160});
    desktop.SetButton(MouseButton::Left, true);
    clock.Advance(5);
    desktop.SetButton(MouseButton::Left, false);
    desktop.MoveCursor({-20, 900});  // The pointer stops at the screen's edge.
    desktop.UserMoveCursor({5, 5});

    const std::vector<InputEvent> events = desktop.Events();
    // Asserted, not merely expected, because the lines below index into the list.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(
        events[0],
        (InputEvent{
            .kind = InputEvent::Kind::Move, .cursor = {150, 160}, .target = window, .tick = 40}));
    EXPECT_EQ(events[1], (InputEvent{.kind = InputEvent::Kind::Button,
                                     .cursor = {150, 160},
                                     .down = true,
                                     .target = window,
                                     .tick = 40}));
    EXPECT_EQ(events[2].tick, 45u);
    EXPECT_FALSE(events[2].down);
    // Recorded after clamping: (-20, 900) becomes (0, 599) on the 800 by 600 screen, and the
    // target is looked up at that clamped point.
    EXPECT_EQ(events[3].cursor, (Point{0, 599}));
    EXPECT_EQ(events[3].target, desktop.DesktopWindow());
    EXPECT_EQ(events[4].source, InputSource::User);
    EXPECT_EQ(desktop.CursorPosition(), (Point{5, 5}));
    // The press and its release count as one click, and the moves add none.
    EXPECT_EQ(ClicksIn(events),
              (std::vector<RecordedClick>{{{150, 160}, MouseButton::Left, window}}));

    desktop.ClearEvents();
    EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(VirtualDesktopTest, APressRaisesAndActivatesTheWindowUnderTheCursor) {
    const WindowId back = Add({0, 0, 300, 300});
    const WindowId front = Add({200, 200, 500, 500});
    // (100, 100) lies in back alone, so the press can reach it although front is higher in the
    // stack.
    desktop.MoveCursor({100, 100});
    desktop.SetButton(MouseButton::Left, true);
    EXPECT_EQ(desktop.TopLevelWindows().front(), back);
    EXPECT_EQ(desktop.ForegroundWindow(), back);
    // (250, 250) lies in the overlap of both windows, so its owner shows which one is now on top.
    EXPECT_EQ(desktop.WindowAt({250, 250}), back);
    EXPECT_EQ(desktop.WindowAt({450, 450}), front);
}

TEST_F(VirtualDesktopTest, AButtonIsDownWhileTheUserOrTheProgramHoldsIt) {
    desktop.UserSetButton(MouseButton::Left, true);
    desktop.SetButton(MouseButton::Left, true);
    // The user's hold and the program's hold are tracked separately; with one shared flag, this
    // release would also end the user's press.
    desktop.SetButton(MouseButton::Left, false);
    EXPECT_TRUE(desktop.IsButtonDown(MouseButton::Left));  // The user still holds it.
    EXPECT_FALSE(desktop.IsButtonDown(MouseButton::Right));
    desktop.UserSetButton(MouseButton::Left, false);
    EXPECT_FALSE(desktop.IsButtonDown(MouseButton::Left));
    EXPECT_EQ(ClicksIn(desktop.Events()).size(), 1u);  // The user's press is no click.

    EXPECT_FALSE(desktop.ButtonsSwapped());
    desktop.SetButtonsSwapped(true);
    EXPECT_TRUE(desktop.ButtonsSwapped());
}

TEST_F(VirtualDesktopTest, ScheduledChangesHappenWhenTheClockReachesTheirTick) {
    const WindowId browser = AddBrowserWindow(desktop, kFirefoxClass, "Game", {0, 0, 600, 500});
    const WindowId other = Add({700, 0, 800, 100});
    // Schedules everything up front in absolute ticks. The sleeps below then stop at 999, 1000,
    // 1600, 2200 and 7200 to look between the changes.
    MoveWindowAt(desktop, 1000, browser, {50, 60, 650, 560});
    ResizeWindowAt(desktop, 2000, browser, {700, 520});
    CloseWindowAt(desktop, 3000, other);
    HoldButtonBetween(desktop, MouseButton::Left, 1500, 2500);

    clock.Sleep(999);
    EXPECT_EQ(desktop.WindowRect(browser), (Rect{0, 0, 600, 500}));
    clock.Sleep(1);
    EXPECT_EQ(desktop.WindowRect(browser), (Rect{50, 60, 650, 560}));
    EXPECT_FALSE(desktop.IsButtonDown(MouseButton::Left));
    clock.Sleep(600);
    EXPECT_TRUE(desktop.IsButtonDown(MouseButton::Left));
    clock.Sleep(600);
    // The resize keeps the corner set by the earlier move: 50 + 700 = 750 and 60 + 520 = 580.
    EXPECT_EQ(desktop.WindowRect(browser), (Rect{50, 60, 750, 580}));
    EXPECT_TRUE(desktop.Exists(other));
    // Several changes fall due between two looks: they all happen, in order.
    clock.Sleep(5000);
    EXPECT_FALSE(desktop.IsButtonDown(MouseButton::Left));
    EXPECT_FALSE(desktop.Exists(other));

    // A tick already passed applies at once.
    MoveWindowAt(desktop, 10, browser, {0, 0, 451, 401});
    // The clock is at 7200, long past tick 10, so the move shows without any further sleep.
    EXPECT_EQ(desktop.WindowRect(browser), (Rect{0, 0, 451, 401}));
}

TEST(VirtualDesktop, ScheduledChangesAcrossTheTickWrapKeepTheirOrder) {
    VirtualPlatform late({800, 600}, VirtualClock::Mode::Virtual, 0xFFFFFF00u);
    VirtualDesktop& d = late.Desktop();
    std::vector<int> order;
    // Registered first and smaller as a number, yet due later: from the start at 0xFFFFFF00 it is
    // 0x110 ms away, while 0xFFFFFFF0 is only 0xF0 away. Sorting by plain tick value would run the
    // two backwards.
    d.At(0x10, [&] { order.push_back(2); });
    d.At(0xFFFFFFF0u, [&] { order.push_back(1); });
    late.DrivenClock().Sleep(0xE0);
    // 0xE0 ms stops 0x10 short of the first change. The desktop is queried before order is read,
    // so the test does not depend on the sleep itself running what is due.
    EXPECT_TRUE(d.Events().empty());
    EXPECT_TRUE(order.empty());
    late.DrivenClock().Sleep(0x200);
    EXPECT_TRUE(d.Events().empty());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(VirtualDesktopTest, PlayAndInterfaceThreadsCanUseItTogether) {
    auto content = std::make_shared<RecordingContent>(&clock);
    AddBrowserWindow(desktop, kChromeClass, "Game", {0, 0, 300, 300}, content);
    constexpr int kClicks = 200;
    std::atomic<bool> done{false};
    std::thread player([&] {
        for (int i = 0; i < kClicks; ++i) {
            // i stays below 200, so each press lands inside the 300 pixel wide window and reaches
            // the content.
            desktop.MoveCursor({i % 300, 10});
            desktop.SetButton(MouseButton::Left, true);
            desktop.SetButton(MouseButton::Left, false);
            clock.Sleep(10);
        }
        done = true;
    });
    int captures = 0;
    // Plays the interface's part: it captures and queries while the other thread sends input,
    // until that thread sets the atomic flag.
    while (!done) {
        EXPECT_EQ(desktop.Capture({0, 0, 300, 300}).Width(), 300);
        desktop.TopLevelWindows();
        desktop.IsButtonDown(MouseButton::Left);
        ++captures;
    }
    // Join before reading content->buttons: RecordingContent has no lock of its own, and the
    // player thread causes the writes to that vector.
    player.join();
    EXPECT_GT(captures, 0);
    EXPECT_EQ(ClicksIn(desktop.Events()).size(), static_cast<std::size_t>(kClicks));
    // Each click delivers two events to the content, one down and one up.
    EXPECT_EQ(content->buttons.size(), 2u * kClicks);
}

}  // namespace
}  // namespace dw

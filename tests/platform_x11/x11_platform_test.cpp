// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform_x11/scoped_variable.h"
#include "tests/platform_x11/x11_fixture.h"

namespace dw::testing {
namespace {

// Each row sets both variables and the requested name, then expects a null platform and a reason
// holding the given text. The third row shows that a set but unreachable DISPLAY still gets the
// Wayland explanation; the last shows that a name passed in wins over DISPLAY, since the message
// names :999 and not :0.
TEST(CreateX11Platform, ExplainsInOneLineWhyThereIsNoDisplay) {
    struct Case {
        const char* display;  // DISPLAY; null: unset
        const char* wayland;  // WAYLAND_DISPLAY; null: unset
        std::string name;     // asked for; empty: DISPLAY
        std::string expectedPart;
    };
    // Display 999 is never started by these tests.
    const Case cases[] = {
        {nullptr, nullptr, "", "DISPLAY is not set"},
        {nullptr, "wayland-0", "", "Wayland session without X11 access"},
        {":999", "wayland-0", "", "Wayland session without X11 access"},
        {":999", nullptr, "", "cannot open X display \":999\""},
        {":0", nullptr, ":999", "cannot open X display \":999\""},
    };
    for (const Case& test : cases) {
        // Both objects are made before the call and live for one pass of the loop, so each row
        // runs with its own values.
        const ScopedVariable display("DISPLAY", test.display);
        const ScopedVariable wayland("WAYLAND_DISPLAY", test.wayland);
        std::string whyNot;
        EXPECT_EQ(CreateX11Platform(test.name, whyNot), nullptr);
        EXPECT_NE(whyNot.find(test.expectedPart), std::string::npos) << whyNot;
        EXPECT_EQ(whyNot.find('\n'), std::string::npos) << whyNot;
    }
}

TEST_F(BareDesktop, OpensTheDisplayInDisplay) {
    const ScopedVariable display("DISPLAY", display_->Name().c_str());
    std::string whyNot;
    const auto platform = CreateX11Platform("", whyNot);
    ASSERT_NE(platform, nullptr) << whyNot;
    EXPECT_EQ(platform->Name(), "x11");
    EXPECT_EQ(platform->GetScreen().ScreenSize(), (Size{1280, 1024}));
}

TEST_F(BareDesktop, TickCountFollowsSleep) {
    Clock& clock = platform_->GetClock();
    const std::uint32_t before = clock.TickCount();
    clock.Sleep(30);
    // The cast keeps the difference in 32 unsigned bits, so it stays right when the counter wraps:
    // from 0xFFFFFFF0 to 0x0000000E is still 30.
    EXPECT_GE(static_cast<std::uint32_t>(clock.TickCount() - before), 30u);
}

// The user-interface thread and the play thread use one platform at once;
// their requests must not mix on the connection.
TEST_F(ManagedDesktop, TwoThreadsShareThePlatform) {
    auto window = ShowWindow({100, 100, 635, 589}, 0x123456);
    const Rect rect = Windows().WindowRect(window->Id());
    auto reader = [&](int rounds, bool& allGood) {
        allGood = true;
        for (int i = 0; i < rounds; ++i) {
            const PixelImage copy = GetScreen().Capture(rect);
            // The window spans 635 - 100 = 535 by 589 - 100 = 489 pixels. The flag is only ever
            // and-ed, so one bad round stays visible to the end.
            allGood = allGood && copy.GetSize() == (Size{535, 489}) && copy.At(7, 7) == 0x123456;
            allGood = allGood && Windows().Title(window->Id()) == "test window";
            allGood = allGood && Windows().IsVisible(window->Id());
        }
    };
    bool firstGood = false;
    bool secondGood = false;
    std::thread first(reader, 40, std::ref(firstGood));
    std::thread second([&] {
        // The reader sets its flag to true when it starts, so it has to run before the cursor
        // loop, or it would wipe out a failure found there.
        reader(40, secondGood);
        for (int i = 0; i < 40; ++i) {
            GetInput().MoveCursor({i, i});
            secondGood = secondGood && GetInput().CursorPosition() == (Point{i, i});
        }
    });
    // The flags are plain bools, each written by one thread; they may be read only after both
    // joins.
    first.join();
    second.join();
    EXPECT_TRUE(firstGood);
    EXPECT_TRUE(secondGood);
}

}  // namespace
}  // namespace dw::testing

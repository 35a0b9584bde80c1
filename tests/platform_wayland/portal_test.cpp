// The desktop portal's session, with its dialog answered by
// wayland_portal_answer as a user would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/wayland/wayland_platform.h"
#include "platform/wayland/wayland_token_file.h"
#include "tests/platform_wayland/wayland_fixture.h"

namespace dw::testing {
namespace {

// Builds on the bare session rather than WaylandDesktop, because the platform has to be opened
// here, through the portal and with a chosen answer.
class PortalSession : public WaylandSessionOnly {
protected:
    std::unique_ptr<WaylandPlatform> OpenAnswering(const char* answer, std::string& whyNot) {
        // The helper has to be running before CreateWaylandPlatform is called: that call waits for
        // the dialog's answer, and nothing else would give one.
        ChildProcess answerer({DAUBWISE_PORTAL_ANSWER, answer});
        WaylandOptions options;
        options.tokenFile = WaylandTokenFile(folder_ / "settings");
        // Twice the 60 seconds the helper spends looking for the dialog.
        options.answerWait = std::chrono::seconds(120);
        auto platform = CreateWaylandPlatform(options, whyNot);
        while (!answerer.ExitStatus()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value; the platform, null or not, still goes back to the test.
        EXPECT_EQ(answerer.ExitStatus(), 0) << "the dialog was not answered";
        return platform;
    }
};

TEST_F(PortalSession, RefusalSaysWhy) {
    std::string whyNot;
    const auto platform = OpenAnswering("cancel", whyNot);
    EXPECT_EQ(platform, nullptr);
    EXPECT_EQ(whyNot,
              "Screen sharing was not allowed: allow Daubwise to share the screen and use the "
              "pointer");
    // A refusal must leave no token behind.
    EXPECT_FALSE(std::filesystem::exists(WaylandTokenFile(folder_ / "settings")));
}

TEST_F(PortalSession, ScreenWithoutThePointerSaysWhy) {
    std::string whyNot;
    const auto platform = OpenAnswering("share-screen-only", whyNot);
    EXPECT_EQ(platform, nullptr);
    EXPECT_EQ(whyNot, "Pointer control was not allowed: Daubwise cannot click the game");
}

TEST_F(PortalSession, SharedMonitorIsTheOneWindow) {
    std::string whyNot;
    const auto platform = OpenAnswering("share", whyNot);
    ASSERT_NE(platform, nullptr) << whyNot;
    const auto windows = platform->Windows().TopLevelWindows();
    // Fatal, because windows[0] is read next.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(platform->Windows().WindowRect(windows[0]), (Rect{0, 0, 1280, 1024}));
    const PixelImage copy = platform->GetScreen().Capture({0, 0, 1280, 1024});
    EXPECT_EQ(copy.GetSize(), (Size{1280, 1024}));
}

// A portal that keeps permissions hands out a restore token: the second
// start shows no dialog. Debian 12's portal (RemoteDesktop version 1) keeps
// none, so there every start asks.
TEST_F(PortalSession, SecondStartNeedsNoAnswer) {
    std::string whyNot;
    {
        // The block ends the first platform before the second one is opened.
        const auto first = OpenAnswering("share", whyNot);
        ASSERT_NE(first, nullptr) << whyNot;
    }
    const auto tokenFile = WaylandTokenFile(folder_ / "settings");
    if (!std::filesystem::exists(tokenFile)) {
        GTEST_SKIP() << "this desktop portal keeps no permission (RemoteDesktop version 1)";
    }
    WaylandOptions options;
    options.tokenFile = tokenFile;
    // No helper runs this time, so a dialog that did appear would stay unanswered and the null
    // check below would fail.
    options.answerWait = std::chrono::seconds(20);
    const auto second = CreateWaylandPlatform(options, whyNot);
    EXPECT_NE(second, nullptr) << whyNot;
}

}  // namespace
}  // namespace dw::testing

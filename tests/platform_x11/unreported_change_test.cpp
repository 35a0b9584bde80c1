// Pixels changed behind the X server's back (written straight into an Xvfb
// framebuffer, so no DAMAGE report comes): a kept copy then shows the old
// picture, a fresh copy never does, and once a fresh copy has disagreed with
// a kept one no copy is kept again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/platform_x11/x11_fixture.h"
#include "tests/platform_x11/xvfb_framebuffer.h"

namespace dw::testing {
namespace {

class UnreportedChange : public X11Fixture {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("daubwise-fbdir-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        TestDisplay::Options options;
        options.serverArguments = {"-fbdir", folder_.string()};
        X11Options platform;
        platform.reuseUnchangedCopiesFor = std::chrono::hours(1);
        StartDesktop(options, platform);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

constexpr Rect kArea{200, 150, 260, 190};

TEST_F(UnreportedChange, FreshCopySeesItAndReuseStops) {
    XvfbFramebuffer framebuffer(folder_ / "Xvfb_screen0");
    ASSERT_TRUE(framebuffer.Usable());
    const PixelImage before = GetScreen().Capture(kArea);
    ASSERT_FALSE(before.IsEmpty());
    const PixelImage drawn(kArea.Width(), kArea.Height(), 0x00C04090);
    framebuffer.Write(drawn, {kArea.left, kArea.top});

    // The kept copy missed it: nothing was reported.
    EXPECT_EQ(GetScreen().Capture(kArea), before);
    EXPECT_FALSE(GetScreen().ReuseStopped());

    PixelImage fresh(kArea.Width(), kArea.Height());
    ASSERT_TRUE(GetScreen().CaptureFresh(kArea, fresh, {0, 0}));
    EXPECT_EQ(fresh, drawn);
    EXPECT_TRUE(GetScreen().ReuseStopped());

    // From now on every copy is asked of the server.
    const PixelImage again(kArea.Width(), kArea.Height(), 0x0020A040);
    framebuffer.Write(again, {kArea.left, kArea.top});
    EXPECT_EQ(GetScreen().Capture(kArea), again);
}

TEST_F(UnreportedChange, DroppedCopiesAreAskedAgain) {
    XvfbFramebuffer framebuffer(folder_ / "Xvfb_screen0");
    ASSERT_TRUE(framebuffer.Usable());
    GetScreen().Capture(kArea);
    const PixelImage drawn(kArea.Width(), kArea.Height(), 0x00304050);
    framebuffer.Write(drawn, {kArea.left, kArea.top});
    GetScreen().DropCopies({kArea.left + 10, kArea.top + 10, kArea.left + 11, kArea.top + 11});
    EXPECT_EQ(GetScreen().Capture(kArea), drawn);
    EXPECT_FALSE(GetScreen().ReuseStopped());
}

}  // namespace
}  // namespace dw::testing

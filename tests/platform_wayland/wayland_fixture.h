// A private headless GNOME session per test (test-session.sh), the pattern
// window shown in it as a native Wayland client, and the Wayland platform
// on Mutter's remote desktop. The test is skipped when the session's
// programs are missing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/wayland/wayland_platform.h"
#include "tests/platform_wayland/child_process.h"

namespace dw::testing {

// The session alone; the test opens the platform itself.
class WaylandSessionOnly : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path folder_;

private:
    std::unique_ptr<ChildProcess> session_;
};

class WaylandDesktop : public WaylandSessionOnly {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the pattern window and waits until the screen shows it; its
    // client area's top-left corner on the screen, or nothing.
    std::optional<Point> ShowPatternWindow();
    // The lines the pattern window wrote, once it has written `count`.
    std::vector<std::string> EventLines(std::size_t count);

    WaylandPlatform& Platform() { return *platform_; }

private:
    std::unique_ptr<ChildProcess> window_;
    std::unique_ptr<WaylandPlatform> platform_;
};

// Where the pattern's top-left pixel lies in `screen`, looked for with
// the whole pattern, or nothing.
std::optional<Point> FindPattern(const PixelImage& screen);

}  // namespace dw::testing

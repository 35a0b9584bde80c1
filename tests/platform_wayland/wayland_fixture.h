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

    enum class Painting {
        // Ten times a second, as a web page keeps drawing.
        Again,
        // Only when RequestChanges asks it to change.
        OnRequest
    };
    // Starts the pattern window and waits until the screen shows it; its
    // client area's top-left corner on the screen, or nothing.
    std::optional<Point> ShowPatternWindow(Painting painting = Painting::Again);
    // The lines the pattern window wrote, once it has written `count`.
    std::vector<std::string> EventLines(std::size_t count);
    // Asks a window painting on request to change its picture twice, on two
    // frames in a row; true once it wrote that it drew the second change.
    bool ChangeTwiceAndWait();

    WaylandPlatform& Platform() { return *platform_; }

private:
    std::unique_ptr<ChildProcess> window_;
    int changesAsked_ = 0;
    std::unique_ptr<WaylandPlatform> platform_;
};

// Where the pattern's top-left pixel lies in `screen`, looked for with
// the whole pattern, or nothing.
std::optional<Point> FindPattern(const PixelImage& screen);

}  // namespace dw::testing

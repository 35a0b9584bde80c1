// The fixture of the backend's tests: a private Xvfb display (with openbox
// when the test needs a window manager), the backend on it, and a second
// connection through which the test plays the applications.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/x11/x11_handles.h"
#include "platform/x11/x11_platform.h"
#include "tests/platform_x11/test_display.h"
#include "tests/platform_x11/test_window.h"

namespace dw::testing {

class X11Fixture : public ::testing::Test {
protected:
    // Called from SetUp of the derived fixtures; skips when no display.
    void StartDesktop(const TestDisplay::Options& options, const X11Options& platformOptions = {}) {
        std::string whyNot;
        display_ = TestDisplay::Start(options, whyNot);
        if (!display_) GTEST_SKIP() << "no test display: " << whyNot;
        platform_ = CreateX11Platform(display_->Name(), whyNot, platformOptions);
        ASSERT_TRUE(platform_) << whyNot;
        client_.reset(XOpenDisplay(display_->Name().c_str()));
        ASSERT_TRUE(client_);
    }

    Display* Client() const { return client_.get(); }
    WindowSystem& Windows() { return platform_->Windows(); }
    Screen& GetScreen() { return platform_->GetScreen(); }
    Input& GetInput() { return platform_->GetInput(); }

    std::unique_ptr<TestWindow> ShowWindow(const Rect& rect, unsigned long background) {
        auto window = std::make_unique<TestWindow>(Client(), rect, background);
        window->SetNetTitle("test window");
        window->Show();
        return window;
    }

    std::unique_ptr<TestDisplay> display_;
    std::unique_ptr<X11Platform> platform_;
    x11::DisplayHandle client_;
};

// A desktop with nothing but the X server.
class BareDesktop : public X11Fixture {
protected:
    void SetUp() override { StartDesktop({}); }
};

// A desktop with a window manager, as users have.
class ManagedDesktop : public X11Fixture {
protected:
    void SetUp() override {
        TestDisplay::Options options;
        options.windowManager = true;
        StartDesktop(options);
    }
};

}  // namespace dw::testing

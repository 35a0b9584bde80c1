// The whole virtual platform: a virtual desktop and its clock behind the
// Platform interface, with direct access to both for building scenes and
// driving time.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "platform/virtual/virtual_clock.h"
#include "platform/virtual/virtual_desktop.h"

namespace dw {

class VirtualPlatform final : public Platform {
public:
    explicit VirtualPlatform(Size screenSize = {1920, 1080},
                             VirtualClock::Mode clockMode = VirtualClock::Mode::Virtual,
                             std::uint32_t startTick = 0)
        : clock_(clockMode, startTick), desktop_(clock_, screenSize) {}

    std::string_view Name() const override { return "virtual"; }

    WindowSystem& Windows() override { return desktop_; }
    Screen& GetScreen() override { return desktop_; }
    Input& GetInput() override { return desktop_; }
    Clock& GetClock() override { return clock_; }

    VirtualDesktop& Desktop() { return desktop_; }
    VirtualClock& DrivenClock() { return clock_; }

private:
    VirtualClock clock_;  // Declared first: the desktop reads it.
    VirtualDesktop desktop_;
};

}  // namespace dw

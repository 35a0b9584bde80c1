// The desktop that would not let Daubwise in (its dialog was refused, or it
// offers no way to click): an empty screen with no windows, input that goes
// nowhere and the real clock, so that the window can stay open and say
// why. Refusal() gives the reason.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/virtual/virtual_platform.h"

namespace dw {

class RefusedPlatform final : public Platform {
public:
    explicit RefusedPlatform(std::string reason)
        : reason_(std::move(reason)), empty_({1, 1}, VirtualClock::Mode::RealTime) {}

    std::string_view Name() const override { return "refused"; }
    std::string_view Refusal() const override { return reason_; }

    WindowSystem& Windows() override { return empty_.Windows(); }
    Screen& GetScreen() override { return empty_.GetScreen(); }
    Input& GetInput() override { return empty_.GetInput(); }
    Clock& GetClock() override { return empty_.GetClock(); }

private:
    std::string reason_;
    VirtualPlatform empty_;
};

}  // namespace dw

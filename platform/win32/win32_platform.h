// The Win32 desktop behind the platform interface: windows through the
// window manager calls of user32, screen copies through GDI, input through
// SendInput. Every call is safe from any thread: the calls used keep no
// state in this process.
//
// Coordinates are physical pixels when the process is per-monitor DPI aware,
// which the programs declare in their manifest (platform/win32/dpi_aware.manifest).
#pragma once

#include <memory>
#include <string_view>

#include "platform/platform.h"

namespace dw {

class Win32Platform final : public Platform {
public:
    Win32Platform();
    ~Win32Platform() override;

    std::string_view Name() const override { return "win32"; }
    WindowSystem& Windows() override;
    Screen& GetScreen() override;
    Input& GetInput() override;
    Clock& GetClock() override;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

// Whether this process sees the screen in physical pixels: per-monitor DPI
// aware (either version), as the manifest asks.
bool IsPerMonitorDpiAware();

}  // namespace dw

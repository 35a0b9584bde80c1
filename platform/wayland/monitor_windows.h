// Wayland tells no client about the other windows. Each cast monitor stands
// in as the one window the game is searched in: what shows of the game is
// what the pixels show, nothing lies above it, and raising it does nothing.
#pragma once

#include <vector>

#include "platform/platform.h"
#include "platform/wayland/desktop_session.h"

namespace dw::wayland {

class MonitorWindows final : public WindowSystem {
public:
    explicit MonitorWindows(std::vector<CastStream> streams) : streams_(std::move(streams)) {}

    // The window of stream `index`.
    static WindowId OfStream(std::size_t index) {
        return static_cast<WindowId>(static_cast<std::uint64_t>(index) + 1);
    }
    // The stream of a monitor window, or -1.
    int StreamOf(WindowId window) const;
    // The stream that shows a desktop point, or -1.
    int StreamAt(Point screen) const;

    std::vector<WindowId> TopLevelWindows() const override;
    std::vector<WindowId> ChildWindows(WindowId) const override { return {}; }
    std::string Title(WindowId window) const override;
    std::string ClassName(WindowId window) const override;
    WindowType Type(WindowId) const override { return WindowType::Normal; }
    Rect WindowRect(WindowId window) const override;
    bool IsVisible(WindowId window) const override { return Exists(window); }
    bool IsMinimised(WindowId) const override { return false; }
    WindowId Parent(WindowId) const override { return kNoWindow; }
    bool Exists(WindowId window) const override;
    WindowId DesktopWindow() const override;
    WindowId WindowAt(Point screen) const override;
    std::vector<Rect> RectsAbove(WindowId) const override { return {}; }
    WindowId ForegroundWindow() const override { return OfStream(0); }
    bool BringToTop(WindowId window) override { return Exists(window); }
    bool SetForeground(WindowId window) override { return Exists(window); }

private:
    std::vector<CastStream> streams_;
};

}  // namespace dw::wayland

/*
 * Presents each cast monitor as a window whose id is its stream index plus one, so zero names no
 * monitor. Queries by id go through StreamOf, queries by point through StreamAt, and a separate id
 * stands for the whole desktop.
 */
#include "platform/wayland/monitor_windows.h"

namespace dw::wayland {
namespace {

// The desktop as a whole: no monitor's id, so never taken for the game.
constexpr WindowId kDesktop{0xFFFFFFFFu};

}  // namespace

int MonitorWindows::StreamOf(WindowId window) const {
    const auto value = static_cast<std::uint64_t>(window);
    // With two streams, ids 1 and 2 give indexes 0 and 1, while 0, 3 and the desktop's id give -1.
    if (value == 0 || value > streams_.size()) return -1;
    return static_cast<int>(value - 1);
}

int MonitorWindows::StreamAt(Point screen) const {
    for (std::size_t i = 0; i < streams_.size(); ++i) {
        // Where monitors overlap, the one with the lowest index wins.
        if (streams_[i].rect.Contains(screen)) return static_cast<int>(i);
    }
    return -1;
}

std::vector<WindowId> MonitorWindows::TopLevelWindows() const {
    std::vector<WindowId> windows;
    for (std::size_t i = 0; i < streams_.size(); ++i) windows.push_back(OfStream(i));
    return windows;
}

std::string MonitorWindows::Title(WindowId window) const {
    const int stream = StreamOf(window);
    return stream < 0 ? "" : "Monitor " + std::to_string(stream + 1);
}

std::string MonitorWindows::ClassName(WindowId window) const {
    return StreamOf(window) < 0 ? "" : "wayland-monitor";
}

Rect MonitorWindows::WindowRect(WindowId window) const {
    if (window == kDesktop) {
        Rect all;
        for (const CastStream& stream : streams_) {
            // While the result is still empty it is replaced, not united, so the default rectangle
            // takes no part in the union.
            all = all.IsEmpty() ? stream.rect : Union(all, stream.rect);
        }
        return all;
    }
    const int stream = StreamOf(window);
    return stream < 0 ? Rect{} : streams_[static_cast<std::size_t>(stream)].rect;
}

bool MonitorWindows::Exists(WindowId window) const {
    return window == kDesktop || StreamOf(window) >= 0;
}

WindowId MonitorWindows::DesktopWindow() const {
    return kDesktop;
}

WindowId MonitorWindows::WindowAt(Point screen) const {
    const int stream = StreamAt(screen);
    return stream < 0 ? kDesktop : OfStream(static_cast<std::size_t>(stream));
}

}  // namespace dw::wayland

// A Wayland desktop behind the platform interface. Wayland lets no client
// read the screen or send input on its own; the compositor's remote-desktop
// session does both: the screen from the cast monitors' PipeWire streams,
// input through the session, and each monitor stands in for the window the
// game is searched in (monitor_windows.h).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace dw {

enum class WaylandSession {
    // The XDG desktop portal: what GNOME and KDE offer every application.
    Portal,
    // GNOME Mutter's own services, without the portal and its dialog.
    Mutter
};

struct WaylandOptions {
    WaylandSession session = WaylandSession::Portal;
    // Where the portal's restore token is kept between starts, so that the
    // user is asked once; empty keeps none.
    std::filesystem::path tokenFile;
    // How long the user may take to answer the portal's dialog.
    std::chrono::seconds answerWait{300};
};

class WaylandPlatform final : public Platform {
public:
    ~WaylandPlatform() override;

    std::string_view Name() const override { return "wayland"; }
    WindowSystem& Windows() override;
    Screen& GetScreen() override;
    Input& GetInput() override;
    Clock& GetClock() override;

    struct Services;

private:
    explicit WaylandPlatform(std::unique_ptr<Services> services);
    friend std::unique_ptr<WaylandPlatform> CreateWaylandPlatform(const WaylandOptions&,
                                                                  std::string&);
    std::unique_ptr<Services> services_;
};

// Opens the session (the portal may ask the user first). Null with a
// one-line reason for the user's status line when it cannot.
std::unique_ptr<WaylandPlatform> CreateWaylandPlatform(const WaylandOptions& options,
                                                       std::string& whyNot);

// True for a Wayland session by its environment: WAYLAND_DISPLAY set or
// XDG_SESSION_TYPE "wayland".
bool IsWaylandSession(std::string_view waylandDisplay, std::string_view sessionType);

}  // namespace dw

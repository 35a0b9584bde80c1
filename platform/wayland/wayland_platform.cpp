#include "platform/wayland/wayland_platform.h"

#include <fstream>
#include <system_error>

#include "platform/steady_clock.h"
#include "platform/wayland/cast_screen.h"
#include "platform/wayland/monitor_windows.h"
#include "platform/wayland/mutter_session.h"
#include "platform/wayland/pipewire_cast.h"
#include "platform/wayland/portal_session.h"
#include "platform/wayland/remote_input.h"

namespace dw {
namespace {

std::string ReadToken(const std::filesystem::path& file) {
    std::string token;
    if (file.empty()) return token;
    std::ifstream in(file);
    std::getline(in, token);
    return token;
}

void WriteToken(const std::filesystem::path& file, const std::string& token) {
    if (file.empty() || token.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::trunc);
    out << token << '\n';
}

}  // namespace

// Declared in the order they depend on each other: the session first, so
// that it outlives the stream and the services that use both.
struct WaylandPlatform::Services {
    Services(std::unique_ptr<wayland::DesktopSession> opened,
             std::unique_ptr<wayland::PipeWireCast> frames)
        : session(std::move(opened)),
          cast(std::move(frames)),
          windows(session->Streams()),
          screen(*cast, *session, windows, session->Streams()),
          input(*session, windows, *cast, screen) {}

    std::unique_ptr<wayland::DesktopSession> session;
    std::unique_ptr<wayland::PipeWireCast> cast;
    wayland::MonitorWindows windows;
    wayland::CastScreen screen;
    wayland::RemoteInput input;
    SteadyClock clock;
};

WaylandPlatform::WaylandPlatform(std::unique_ptr<Services> services)
    : services_(std::move(services)) {}
WaylandPlatform::~WaylandPlatform() = default;

WindowSystem& WaylandPlatform::Windows() {
    return services_->windows;
}
Screen& WaylandPlatform::GetScreen() {
    return services_->screen;
}
Input& WaylandPlatform::GetInput() {
    return services_->input;
}
Clock& WaylandPlatform::GetClock() {
    return services_->clock;
}

std::unique_ptr<WaylandPlatform> CreateWaylandPlatform(const WaylandOptions& options,
                                                       std::string& whyNot) {
    std::unique_ptr<wayland::DesktopSession> session;
    if (options.session == WaylandSession::Mutter) {
        session = wayland::OpenMutterSession(whyNot);
    } else {
        wayland::PortalRequest request;
        request.restoreToken = ReadToken(options.tokenFile);
        request.answerWait = options.answerWait;
        std::string nextToken;
        session = wayland::OpenPortalSession(request, nextToken, whyNot);
        // A token is good for one start: the next start needs the new one.
        if (session) WriteToken(options.tokenFile, nextToken);
    }
    if (!session) return nullptr;
    // The compositor loses the first key of a session while it sets up the
    // session's keyboard; a Shift tap, which types nothing, takes that place.
    session->KeyboardKeycode(wayland::kKeyLeftShift, true);
    session->KeyboardKeycode(wayland::kKeyLeftShift, false);
    auto cast = wayland::PipeWireCast::Open(session->OpenPipeWire(), session->Streams(), whyNot);
    if (!cast) return nullptr;
    return std::unique_ptr<WaylandPlatform>(new WaylandPlatform(
        std::make_unique<WaylandPlatform::Services>(std::move(session), std::move(cast))));
}

bool IsWaylandSession(std::string_view waylandDisplay, std::string_view sessionType) {
    return !waylandDisplay.empty() || sessionType == "wayland";
}

}  // namespace dw

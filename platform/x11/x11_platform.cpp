/*
 * Ties the window, screen and input services to one X connection and hands them out by reference
 * together with a clock. The references stay valid only as long as the X11Platform that gave them.
 */
#include "platform/x11/x11_platform.h"

#include "platform/steady_clock.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_input.h"
#include "platform/x11/x11_screen.h"
#include "platform/x11/x11_window_system.h"

namespace dw {

// The connection is declared first so that it outlives the services that
// hold references to it.
struct X11Platform::Services {
    // The services dereference the connection while they are being built, so it must be the first
    // member initialized; moving its declaration down would break this.
    Services(std::unique_ptr<x11::Connection> opened, const X11Options& options)
        : connection(std::move(opened)),
          windows(*connection),
          screen(*connection, options.sharedMemory, options.reuseUnchangedCopiesFor),
          input(*connection) {}

    std::unique_ptr<x11::Connection> connection;
    x11::X11WindowSystem windows;
    x11::X11Screen screen;
    x11::X11Input input;
    SteadyClock clock;
};

X11Platform::X11Platform(std::unique_ptr<Services> services) : services_(std::move(services)) {}
// Defined here because destroying the unique_ptr needs the complete Services type, which the
// header only declares.
X11Platform::~X11Platform() = default;

WindowSystem& X11Platform::Windows() {
    return services_->windows;
}
Screen& X11Platform::GetScreen() {
    return services_->screen;
}
Input& X11Platform::GetInput() {
    return services_->input;
}
Clock& X11Platform::GetClock() {
    return services_->clock;
}
bool X11Platform::UsesSharedMemory() const {
    return services_->screen.UsesSharedMemory();
}
std::uint64_t X11Platform::CopiesAskedOfServer() const {
    return services_->screen.CopiesAskedOfServer();
}

std::unique_ptr<X11Platform> CreateX11Platform(const std::string& displayName, std::string& whyNot,
                                               const X11Options& options) {
    auto connection = x11::Connection::Open(displayName, whyNot);
    // Open has already filled in whyNot, so the reason passes through unchanged.
    if (!connection) return nullptr;
    // Plain new, because only this friend function may call the private constructor.
    return std::unique_ptr<X11Platform>(
        new X11Platform(std::make_unique<X11Platform::Services>(std::move(connection), options)));
}

}  // namespace dw

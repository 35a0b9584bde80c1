// A scoped X error handler. Xlib reports a failed request (a window that
// vanished between two calls, a refused shared-memory attach, ...) through one
// process-wide handler whose default ends the process. While a trap is alive,
// errors on its display are recorded instead; errors on any other display go
// to the handler that was installed before, which the trap puts back when it
// ends.
#pragma once

#include <X11/Xlib.h>

#include <mutex>

namespace dw::x11 {

class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Waits until the server has handled every request sent so far and tells
    // whether any request failed since the trap was set or last asked.
    bool Failed();

private:
    // The handler is process-wide, so only one trap may be set at a time.
    std::unique_lock<std::mutex> lock_;
    Display* display_;
    XErrorHandler previous_;
};

}  // namespace dw::x11

#include "platform/x11/x11_error_trap.h"

namespace dw::x11 {
namespace {

std::mutex trapMutex;

// Written only while trapMutex is held by the thread that set the trap.
Display* trappedDisplay = nullptr;
bool errorSeen = false;
XErrorHandler forwardTo = nullptr;

int RecordError(Display* display, XErrorEvent* error) {
    if (display == trappedDisplay) {
        errorSeen = true;
        return 0;
    }
    return forwardTo != nullptr ? forwardTo(display, error) : 0;
}

}  // namespace

ErrorTrap::ErrorTrap(Display* display) : lock_(trapMutex), display_(display) {
    trappedDisplay = display;
    errorSeen = false;
    forwardTo = nullptr;
    previous_ = XSetErrorHandler(RecordError);
    forwardTo = previous_;
}

ErrorTrap::~ErrorTrap() {
    // Errors of requests sent under the trap must arrive while it is set.
    XSync(display_, False);
    XSetErrorHandler(previous_);
    trappedDisplay = nullptr;
    forwardTo = nullptr;
}

bool ErrorTrap::Failed() {
    XSync(display_, False);
    const bool failed = errorSeen;
    errorSeen = false;
    return failed;
}

}  // namespace dw::x11

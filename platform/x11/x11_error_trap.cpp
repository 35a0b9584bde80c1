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

// Waits for the server only when a request may still be unanswered: after a
// request with a reply, every error before it has arrived already.
void SyncIfPending(Display* display) {
    if (LastKnownRequestProcessed(display) + 1 != NextRequest(display)) XSync(display, False);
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
    SyncIfPending(display_);
    XSetErrorHandler(previous_);
    trappedDisplay = nullptr;
    forwardTo = nullptr;
}

bool ErrorTrap::Failed() {
    SyncIfPending(display_);
    const bool failed = errorSeen;
    errorSeen = false;
    return failed;
}

}  // namespace dw::x11

/*
 * Bundles the Win32 window, screen, input and clock services into one heap object and hands out
 * references to its members. Those references are valid only while the platform object lives.
 */
#include "platform/win32/win32_platform.h"

#include <windows.h>

#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_screen.h"
#include "platform/win32/win32_window_system.h"

namespace dw {

struct Win32Platform::Services {
    win32::Win32WindowSystem windows;
    win32::Win32Screen screen;
    win32::Win32Input input;
    win32::Win32Clock clock;
};

Win32Platform::Win32Platform() : services_(std::make_unique<Services>()) {}
// Defaulted here because destroying the services needs their complete type.
Win32Platform::~Win32Platform() = default;

WindowSystem& Win32Platform::Windows() {
    return services_->windows;
}
Screen& Win32Platform::GetScreen() {
    return services_->screen;
}
Input& Win32Platform::GetInput() {
    return services_->input;
}
Clock& Win32Platform::GetClock() {
    return services_->clock;
}

bool IsPerMonitorDpiAware() {
    const DPI_AWARENESS_CONTEXT context = GetThreadDpiAwarenessContext();
    // Asks about the calling thread; both per-monitor contexts, V1 and V2, report this awareness
    // value.
    return GetAwarenessFromDpiAwarenessContext(context) == DPI_AWARENESS_PER_MONITOR_AWARE;
}

}  // namespace dw

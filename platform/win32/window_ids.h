// A window handle is the WindowId's value: HWNDs are process-independent
// numbers that fit in 64 bits.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/platform.h"

namespace dw::win32 {

inline HWND ToHwnd(WindowId window) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

inline WindowId ToId(HWND window) {
    return static_cast<WindowId>(reinterpret_cast<std::uintptr_t>(window));
}

}  // namespace dw::win32

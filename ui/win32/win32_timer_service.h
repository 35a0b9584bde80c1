// TimerService on a window: SetTimer/KillTimer with the controller's ids;
// the window hands each WM_TIMER's id back to the controller.
#pragma once

#include <windows.h>

#include "app/timer_service.h"

namespace dw::win32 {

class Win32TimerService final : public TimerService {
public:
    void Attach(HWND window) { window_ = window; }

    void SetTimer(int id, std::uint32_t intervalMs) override {
        // Setting a running id on the same window restarts it.
        ::SetTimer(window_, static_cast<UINT_PTR>(id), intervalMs, nullptr);
    }
    void KillTimer(int id) override { ::KillTimer(window_, static_cast<UINT_PTR>(id)); }

private:
    HWND window_ = nullptr;
};

}  // namespace dw::win32

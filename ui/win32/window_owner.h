// The object behind a window of this program: handed to CreateWindowExW as
// its creation parameter and kept in the window's user data from
// WM_NCCREATE on, so that a static window procedure finds its owner.
#pragma once

#include <windows.h>

namespace dw::win32 {

template <typename Owner>
Owner* OwnerOf(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace dw::win32

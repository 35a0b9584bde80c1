// CAboutDlg on Win32: the modal "About Daubwise" box (template 100), its two
// links painted in their areas and opened through the shell, web addresses
// only.
#pragma once

#include <windows.h>

#include "platform/win32/win32_handles.h"

namespace dw::win32 {

class AboutBox {
public:
    void Run(HWND owner);

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HWND dialog);
    // The link area the screen point lies in (its control id), or 0.
    static int LinkAt(HWND dialog, POINT screen);

    GdiObject<HFONT> noticeFont_;
};

}  // namespace dw::win32

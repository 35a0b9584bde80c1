// CSystemTray on Win32: the program's icon in the notification area
// (Shell_NotifyIconW) with its tooltip and its menu (template 129: Restore
// as the default item, Options, Exit). The icon's messages come to the main
// window, which hands them to HandleMessage. When Explorer restarts, the
// icon is added again (TaskbarCreated).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace dw::win32 {

class TrayIcon {
public:
    // The message the icon sends to `window`.
    static constexpr UINT kCallbackMessage = WM_APP + 2;

    TrayIcon(HWND window, HICON icon, std::wstring tip);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Puts the icon into the notification area, or takes it out.
    void Show(bool shown);
    bool Shown() const { return shown_; }

    // A message of the window: the icon's own and TaskbarCreated. The menu's
    // commands go to the window as WM_COMMAND; a double click sends Restore.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The menu as it pops up (loaded from the resources), for tests; the
    // caller destroys it.
    static HMENU LoadTrayMenu();

private:
    void ShowMenu();
    bool Add();

    HWND window_;
    HICON icon_;
    std::wstring tip_;
    UINT taskbarCreated_;
    bool shown_ = false;
};

}  // namespace dw::win32

#include "ui/win32/tray_icon.h"

#include <shellapi.h>

#include "ui/win32/resource_ids.h"

namespace dw::win32 {
namespace {

constexpr UINT kIconId = 1;

NOTIFYICONDATAW IconData(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    data.uID = kIconId;
    return data;
}

}  // namespace

TrayIcon::TrayIcon(HWND window, HICON icon, std::wstring tip)
    : window_(window),
      icon_(icon),
      tip_(std::move(tip)),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {}

TrayIcon::~TrayIcon() {
    Show(false);
}

bool TrayIcon::Add() {
    NOTIFYICONDATAW data = IconData(window_);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = icon_;
    // The tip field holds 128 characters with the terminating zero.
    tip_.copy(data.szTip, std::size(data.szTip) - 1);
    return Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void TrayIcon::Show(bool shown) {
    if (shown == shown_) return;
    if (shown) {
        // No notification area (no shell running): the program goes on
        // without the icon.
        shown_ = Add();
    } else {
        NOTIFYICONDATAW data = IconData(window_);
        Shell_NotifyIconW(NIM_DELETE, &data);
        shown_ = false;
    }
}

HMENU TrayIcon::LoadTrayMenu() {
    return LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDM_TRAY_MENU));
}

void TrayIcon::ShowMenu() {
    const HMENU menu = LoadTrayMenu();
    if (menu == nullptr) return;
    const HMENU popup = GetSubMenu(menu, 0);
    SetMenuDefaultItem(popup, IDC_TRAY_RESTORE, FALSE);
    POINT at{};
    GetCursorPos(&at);
    // The menu closes when the user clicks elsewhere only if the window is
    // in the foreground (a documented quirk of tray menus).
    SetForegroundWindow(window_);
    TrackPopupMenu(popup, TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
    PostMessageW(window_, WM_NULL, 0, 0);
    DestroyMenu(menu);
}

bool TrayIcon::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        // Explorer restarted with an empty notification area.
        if (shown_) shown_ = Add();
        return true;
    }
    if (message != kCallbackMessage || wParam != kIconId) return false;
    switch (LOWORD(lParam)) {
        case WM_LBUTTONDBLCLK:
            PostMessageW(window_, WM_COMMAND, IDC_TRAY_RESTORE, 0);
            break;
        case WM_RBUTTONUP:
        case WM_CONTEXTMENU:
            ShowMenu();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace dw::win32

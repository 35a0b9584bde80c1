/*
 * Answers questions about desktop windows, and raises or activates them, by calling user32 afresh
 * each time; the class keeps no state between calls. Each WindowId is turned into an HWND on the
 * way in and back on the way out. Since a window may vanish at any moment, queries give an empty
 * or neutral result for a dead handle instead of failing. The stacking and activation methods
 * first climb to the root window, so a child's id can be passed to them.
 */
#include "platform/win32/win32_window_system.h"

#include <windows.h>

#include "platform/win32/text_conversion.h"
#include "platform/win32/window_ids.h"

namespace dw::win32 {
namespace {

// The enumeration calls run this before they return, so list can point to a vector on the caller's
// stack. Returning TRUE keeps the enumeration going; FALSE would end it early.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<WindowId>*>(list)->push_back(ToId(window));
    return TRUE;
}

// How long another thread may take to activate its window, and how often
// the foreground is looked at meanwhile.
constexpr DWORD kActivationWaitMs = 500;
constexpr DWORD kActivationPollMs = 5;

// The longest window class name Windows registers.
constexpr int kClassNameCapacity = 257;

}  // namespace

std::vector<WindowId> Win32WindowSystem::TopLevelWindows() const {
    std::vector<WindowId> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<WindowId> Win32WindowSystem::ChildWindows(WindowId window) const {
    std::vector<WindowId> windows;
    // EnumChildWindows with a null parent lists the top-level windows, so an absent window has to
    // be stopped here.
    if (window == kNoWindow || !IsWindow(ToHwnd(window))) return windows;
    EnumChildWindows(ToHwnd(window), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string Win32WindowSystem::Title(WindowId window) const {
    const HWND hwnd = ToHwnd(window);
    if (window == kNoWindow || !IsWindow(hwnd)) return {};
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) return {};
    // GetWindowTextW counts the terminator in its capacity but not in its result: a title of 5
    // characters needs room for 6 and returns 5. The resize drops the terminator, and the rest too
    // if the title got shorter between the two calls.
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, title.data(), length + 1);
    title.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return ToUtf8(title);
}

std::string Win32WindowSystem::ClassName(WindowId window) const {
    if (window == kNoWindow) return {};
    wchar_t name[kClassNameCapacity] = {};
    const int length = GetClassNameW(ToHwnd(window), name, kClassNameCapacity);
    return length > 0 ? ToUtf8({name, static_cast<std::size_t>(length)}) : std::string();
}

WindowType Win32WindowSystem::Type(WindowId window) const {
    const HWND hwnd = ToHwnd(window);
    if (window == kNoWindow || !IsWindow(hwnd)) return WindowType::Normal;
    // The tool window style is tested first, so a dialog that has it counts as Utility.
    if ((GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0) {
        return WindowType::Utility;
    }
    if (ClassName(window) == "#32770") return WindowType::Dialog;
    return WindowType::Normal;
}

Rect Win32WindowSystem::WindowRect(WindowId window) const {
    RECT rect{};
    if (window == kNoWindow || !GetWindowRect(ToHwnd(window), &rect)) return {};
    return {rect.left, rect.top, rect.right, rect.bottom};
}

bool Win32WindowSystem::IsVisible(WindowId window) const {
    return window != kNoWindow && IsWindowVisible(ToHwnd(window));
}

bool Win32WindowSystem::IsMinimised(WindowId window) const {
    return window != kNoWindow && IsIconic(ToHwnd(window));
}

WindowId Win32WindowSystem::Parent(WindowId window) const {
    if (window == kNoWindow) return kNoWindow;
    const HWND parent = GetAncestor(ToHwnd(window), GA_PARENT);
    // The parent of a top-level window is the desktop window, so this is how the walk upwards
    // ends.
    if (parent == nullptr || parent == GetDesktopWindow()) return kNoWindow;
    return ToId(parent);
}

bool Win32WindowSystem::Exists(WindowId window) const {
    return window != kNoWindow && IsWindow(ToHwnd(window));
}

WindowId Win32WindowSystem::DesktopWindow() const {
    return ToId(GetDesktopWindow());
}

WindowId Win32WindowSystem::WindowAt(Point screen) const {
    const HWND window = WindowFromPoint(POINT{screen.x, screen.y});
    return window != nullptr ? ToId(window) : DesktopWindow();
}

std::vector<Rect> Win32WindowSystem::RectsAbove(WindowId window) const {
    std::vector<Rect> above;
    if (!Exists(window)) return above;
    // GW_HWNDPREV walks from the game's top-level window towards the top of
    // the z-order, through the topmost band as well.
    for (HWND other = GetWindow(GetAncestor(ToHwnd(window), GA_ROOT), GW_HWNDPREV);
         other != nullptr; other = GetWindow(other, GW_HWNDPREV)) {
        // Hidden and minimised windows cover nothing. The others are listed whether or not they
        // overlap the window; that test is left to the caller.
        if (!IsWindowVisible(other) || IsIconic(other)) continue;
        const Rect rect = WindowRect(ToId(other));
        if (!rect.IsEmpty()) above.push_back(rect);
    }
    return above;
}

WindowId Win32WindowSystem::ForegroundWindow() const {
    return ToId(GetForegroundWindow());
}

bool Win32WindowSystem::BringToTop(WindowId window) {
    if (!Exists(window)) return false;
    return BringWindowToTop(GetAncestor(ToHwnd(window), GA_ROOT)) != FALSE;
}

bool Win32WindowSystem::SetForeground(WindowId window) {
    if (!Exists(window)) return false;
    const HWND top = GetAncestor(ToHwnd(window), GA_ROOT);
    // A refusal still counts as success when the window is in front already.
    if (!SetForegroundWindow(top)) return GetForegroundWindow() == top;
    // A window of another thread is activated by that thread, which may take
    // a moment (under Wine always); the caller is about to click into it.
    const DWORD start = GetTickCount();
    while (GetForegroundWindow() != top) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        if (GetTickCount() - start > kActivationWaitMs) return false;
        Sleep(kActivationPollMs);
    }
    return true;
}

}  // namespace dw::win32

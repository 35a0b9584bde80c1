// Windows on a Win32 desktop, seen the way the game logic needs them.
//
// Rectangles are window rectangles (GetWindowRect), frame included, in
// physical screen pixels: the process is per-monitor DPI aware (see the
// manifest), so no coordinate is scaled on its way.
#pragma once

#include "platform/platform.h"

namespace dw::win32 {

class Win32WindowSystem final : public WindowSystem {
public:
    // EnumWindows: top-level windows, topmost first.
    std::vector<WindowId> TopLevelWindows() const override;
    // EnumChildWindows: every descendant, children before their own children.
    std::vector<WindowId> ChildWindows(WindowId window) const override;

    std::string Title(WindowId window) const override;
    // The window class name ("Chrome_WidgetWin_1", "MozillaWindowClass").
    std::string ClassName(WindowId window) const override;
    // Tool windows (WS_EX_TOOLWINDOW) are utility windows, the standard
    // dialog class is a dialog; everything else is normal.
    WindowType Type(WindowId window) const override;
    Rect WindowRect(WindowId window) const override;
    bool IsVisible(WindowId window) const override;
    bool IsMinimised(WindowId window) const override;
    // GetAncestor(GA_PARENT), the desktop counted as no parent. An owner is
    // no parent: an owned pop-up is a top-level window of its own.
    WindowId Parent(WindowId window) const override;
    bool Exists(WindowId window) const override;

    WindowId DesktopWindow() const override;
    WindowId WindowAt(Point screen) const override;
    // The window rectangle of each visible, not iconic window before the
    // game's top-level window in the z-order (GW_HWNDPREV). The whole window
    // rectangle, not DWM's extended frame bounds inside it: on Windows 10 and
    // later the invisible resize borders between the two are drawn
    // transparent yet take the mouse, so a click there would not reach the
    // game.
    std::vector<Rect> RectsAbove(WindowId window) const override;
    WindowId ForegroundWindow() const override;
    bool BringToTop(WindowId window) override;
    // True when the window is the foreground window afterwards. Windows lets
    // a process take the foreground only in some situations (it received the
    // last input, or the foreground process allowed it); otherwise the
    // window's taskbar button flashes instead and this returns false.
    bool SetForeground(WindowId window) override;
};

}  // namespace dw::win32

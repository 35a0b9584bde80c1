// Windows on an X11 desktop, seen the way the game logic needs them.
//
// A top-level window is a client window: the window an application created
// and the window manager manages (it carries WM_STATE), not the frame the
// window manager wraps around it. Without a window manager the top-level
// windows are the root's children. WindowId is the XID of the window.
//
// Rectangles are the client area in root coordinates, without the window
// manager's frame: the browser's own picture, which is what is captured,
// searched for the game and clicked, so one rectangle serves all three.
// The window under a point is the deepest window there; a point on a frame's
// title bar or border belongs to the client window inside that frame.
#pragma once

#include "platform/platform.h"
#include "platform/x11/x11_connection.h"

namespace dw::x11 {

class X11WindowSystem final : public WindowSystem {
public:
    explicit X11WindowSystem(const Connection& connection) : connection_(connection) {}

    std::vector<WindowId> TopLevelWindows() const override;
    std::vector<WindowId> ChildWindows(WindowId window) const override;

    std::string Title(WindowId window) const override;
    // The class part of WM_CLASS: it names the application ("firefox",
    // "Google-chrome"). The instance part is the resource name, which the
    // user may set per window (-name), so it identifies nothing reliably.
    std::string ClassName(WindowId window) const override;
    WindowType Type(WindowId window) const override;
    Rect WindowRect(WindowId window) const override;
    // Mapped and all its ancestors mapped: windows on another workspace are
    // unmapped by the window manager and so not visible.
    bool IsVisible(WindowId window) const override;
    bool IsMinimised(WindowId window) const override;
    WindowId Parent(WindowId window) const override;
    bool Exists(WindowId window) const override;

    WindowId DesktopWindow() const override;
    WindowId WindowAt(Point screen) const override;
    // The root's viewable children above the one that holds the window (its
    // frame under a window manager), with their borders: the frames of other
    // clients, override-redirect popups and notifications alike.
    std::vector<Rect> RectsAbove(WindowId window) const override;
    WindowId ForegroundWindow() const override;
    // Both ask the window manager to activate the window (which raises it)
    // and wait briefly until it has; without a window manager the window is
    // raised directly, and SetForeground also gives it the keyboard focus.
    bool BringToTop(WindowId window) override;
    bool SetForeground(WindowId window) override;

private:
    bool Activate(WindowId window, bool focus);
    // Sends the request; managed is the client the window manager was asked
    // to activate, None when there is no window manager.
    bool RequestActivation(WindowId window, bool focus, Window& managed);

    const Connection& connection_;
};

}  // namespace dw::x11

// The platform interface: the few window-system, screen, input and clock
// services the engine needs, behind small abstract classes so that the same
// engine runs on the virtual desktop (tests, headless runs), on X11, and on
// any later backend. Nothing here includes an OS header.
//
// Threads: every call may come from the user-interface thread or from the
// play thread; backends make their calls safe for that (one internal lock is
// enough). Ownership: the Platform object owns its four services; callers
// hold references, never copies, and must not outlive it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace dw {

// An opaque window handle. The value means something only to the backend
// that issued it; WindowId{} (zero) is "no window".
enum class WindowId : std::uint64_t {};
inline constexpr WindowId kNoWindow{};

// What the window system says a top-level window is for. Backends that know
// nothing of window types report Normal.
enum class WindowType {
    Normal,
    Dialog,
    Dock,
    Desktop,
    Menu,
    Tooltip,
    Notification,
    Splash,
    Utility
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Top-level windows in stacking order, topmost first.
    virtual std::vector<WindowId> TopLevelWindows() const = 0;
    // Every descendant of a window, in the system's enumeration order.
    virtual std::vector<WindowId> ChildWindows(WindowId window) const = 0;

    virtual std::string Title(WindowId window) const = 0;
    virtual std::string ClassName(WindowId window) const = 0;
    virtual WindowType Type(WindowId window) const = 0;
    // Rectangle in screen coordinates; empty for a window that does not exist.
    virtual Rect WindowRect(WindowId window) const = 0;
    virtual bool IsVisible(WindowId window) const = 0;
    virtual bool IsMinimised(WindowId window) const = 0;
    // The parent, or kNoWindow for a top-level window.
    virtual WindowId Parent(WindowId window) const = 0;
    virtual bool Exists(WindowId window) const = 0;

    // The window that stands for the whole screen.
    virtual WindowId DesktopWindow() const = 0;
    // The topmost visible window at a screen point (the desktop when none).
    virtual WindowId WindowAt(Point screen) const = 0;
    // The screen rectangles of every shown (mapped, not minimised) top-level
    // window stacked above the top-level window that holds `window`, topmost
    // first, each with whatever the window system draws around it (frames,
    // title bars, shadows that take clicks) and including always-on-top
    // windows, notifications and tool windows. Whatever of `window` lies in
    // one of them is hidden from the screen and from the mouse. Empty when
    // nothing is above it or the window does not exist (ask Exists). A
    // backend answers from its own stacking order (on Windows: the windows
    // before it in the z-order, GW_HWNDPREV, that are visible and not
    // iconic, with their extended frame bounds).
    virtual std::vector<Rect> RectsAbove(WindowId window) const = 0;
    virtual WindowId ForegroundWindow() const = 0;
    virtual bool BringToTop(WindowId window) = 0;
    virtual bool SetForeground(WindowId window) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;

    virtual Size ScreenSize() const = 0;
    virtual int BitsPerPixel() const = 0;
    virtual int DotsPerInch() const = 0;
    // Copies a screen rectangle as 32-bit pixels, exactly what the user sees
    // there. Parts of the rectangle outside the screen read black. Returns an
    // empty image for an empty rectangle or when the copy fails.
    virtual PixelImage Capture(const Rect& screenRect) = 0;
    // The same copy written into `target` with its top-left pixel at `at`,
    // into memory the caller keeps from one copy to the next; the target
    // must hold the whole rectangle there. False, with the target's content
    // undefined there, when the copy fails. Backends that can copy in place
    // do so; this one copies through Capture.
    virtual bool CaptureInto(const Rect& screenRect, PixelImage& target, Point at) {
        const PixelImage copy = Capture(screenRect);
        if (copy.IsEmpty() || copy.GetSize() != Size{screenRect.Width(), screenRect.Height()}) {
            return false;
        }
        for (int y = 0; y < copy.Height(); ++y) {
            std::copy(copy.Row(y), copy.Row(y) + copy.Width(), target.Row(at.y + y) + at.x);
        }
        return true;
    }
    // The same copy taken from the screen itself, never from a copy kept
    // from before: what a press is checked against. Backends that keep no
    // copies copy as CaptureInto does.
    virtual bool CaptureFresh(const Rect& screenRect, PixelImage& target, Point at) {
        return CaptureInto(screenRect, target, at);
    }
    // Forgets every kept copy of the screen that overlaps the rectangle, so
    // that the next copy of it comes from the screen.
    virtual void DropCopies(const Rect& /*screenRect*/) {}
    // True once a fresh copy showed other pixels than a kept copy of the
    // same place that no report of drawing had marked: the backend then
    // keeps no copies for the rest of the run.
    virtual bool ReuseStopped() const { return false; }
};

enum class MouseButton { Left, Right };
enum class Key { Control, Digit0 };

class Input {
public:
    virtual ~Input() = default;

    // Moves the real pointer to an absolute screen position in pixels.
    virtual void MoveCursor(Point screen) = 0;
    // Presses or releases a physical button (no swap applied here).
    virtual void SetButton(MouseButton button, bool down) = 0;
    virtual void SetKey(Key key, bool down) = 0;

    // The state of the device at this moment, whoever pressed it.
    virtual bool IsButtonDown(MouseButton button) const = 0;
    virtual bool IsKeyDown(Key key) const = 0;
    virtual Point CursorPosition() const = 0;
    // True when the user has made the right button the primary one.
    virtual bool ButtonsSwapped() const = 0;
};

// The button the user clicks with: the right one when the buttons are swapped.
inline MouseButton PrimaryButton(const Input& input) {
    return input.ButtonsSwapped() ? MouseButton::Right : MouseButton::Left;
}

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since some start, wrapping at 2^32; differences of two
    // ticks are taken as unsigned 32-bit differences.
    virtual std::uint32_t TickCount() const = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
    // Whole seconds of the wall clock (the time of day the user sees), for
    // timing that spans hours. A driven clock moves it with its ticks.
    virtual std::int64_t WallSeconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

class Platform {
public:
    virtual ~Platform() = default;

    // A short name for diagnostics: "virtual", "x11", ...
    virtual std::string_view Name() const = 0;
    // Empty while the desktop lets Daubwise read and click it; else the one
    // line for the user that says why it does not (the desktop's dialog
    // was refused): then nothing can be watched or played.
    virtual std::string_view Refusal() const { return {}; }

    virtual WindowSystem& Windows() = 0;
    virtual Screen& GetScreen() = 0;
    virtual Input& GetInput() = 0;
    virtual Clock& GetClock() = 0;
};

}  // namespace dw

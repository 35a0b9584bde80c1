// The virtual desktop: a complete in-process window system, screen and
// input device. Tests and headless runs build a scene of windows on it, the
// engine reads and clicks it through the platform interface exactly as it
// would a real desktop, and every input event is kept for inspection.
//
// Threads: every public function may be called from any thread; one internal
// lock guards the whole desktop. Window contents are called with that lock
// held (see window_content.h) and may read the clock, which has no lock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_image.h"
#include "platform/platform.h"
#include "platform/virtual/input_event.h"
#include "platform/virtual/window_content.h"

namespace dw {

// Everything a new window is made of.
struct WindowSpec {
    std::string className;
    std::string title;
    // Screen coordinates for a top-level window; for a child window,
    // coordinates relative to its parent's top-left corner, so that a child
    // moves with its parent.
    Rect rect;
    WindowType type = WindowType::Normal;
    bool visible = true;
    bool minimised = false;
    // Stays above every other top-level window, as notifications, tool
    // windows and "always on top" windows do; raising another window never
    // puts it above this one.
    bool topmost = false;
    // What the window shows: the background colour, then the image at the
    // top-left corner over it, then whatever a live content provider paints.
    Colour background = MakeColour(255, 255, 255);
    PixelImage image;
    std::shared_ptr<WindowContent> content;
};

class VirtualDesktop final : public WindowSystem, public Screen, public Input {
public:
    // Ticks of recorded events and of scheduled changes come from the clock,
    // which must outlive the desktop.
    explicit VirtualDesktop(const Clock& clock, Size screenSize = {1920, 1080});

    // Building and changing the scene. A new top-level window goes on top of
    // the stack and, when it is an ordinary visible window or dialog, into the
    // foreground, as a window manager would do; a new child goes on top of
    // its siblings. Functions taking a window return false when it does not
    // exist (or is the desktop).
    WindowId AddWindow(WindowSpec spec, WindowId parent = kNoWindow);
    bool CloseWindow(WindowId window);                   // With all its descendants.
    bool MoveWindow(WindowId window, const Rect& rect);  // Coordinates as in WindowSpec.
    bool SetVisible(WindowId window, bool visible);
    bool SetMinimised(WindowId window, bool minimised);
    bool SetContent(WindowId window, std::shared_ptr<WindowContent> content);
    bool LowerToBottom(WindowId window);

    void SetDesktopColour(Colour colour);
    void SetBitsPerPixel(int bits);
    void SetButtonsSwapped(bool swapped);

    // The simulated user's hand: moves and presses that did not come from the
    // program. A button or key counts as down while the user or the program
    // holds it.
    void UserMoveCursor(Point screen);
    void UserSetButton(MouseButton button, bool down);

    // Runs an action once the clock has reached a tick (at once for a tick
    // already passed, up to 2^31 ms back). Due actions run, in tick order, at
    // the start of the next call into the desktop, before that call looks at
    // anything, so every observer sees the change from that tick on. An action
    // may call any public function of the desktop.
    void At(std::uint32_t tick, std::function<void()> action);
    // Runs an action right after the program's next cursor move, before the
    // desktop answers any later call: a change that falls between the
    // program's aim at a point and its press there.
    void AfterNextProgramMove(std::function<void()> action);
    // Runs an action right after the program's next button press, before
    // the desktop answers any later call: a change between press and
    // release.
    void AfterNextProgramPress(std::function<void()> action);

    // Every input event so far, oldest first.
    std::vector<InputEvent> Events() const;
    void ClearEvents();

    // WindowSystem
    std::vector<WindowId> TopLevelWindows() const override;
    std::vector<WindowId> ChildWindows(WindowId window) const override;
    std::string Title(WindowId window) const override;
    std::string ClassName(WindowId window) const override;
    WindowType Type(WindowId window) const override;
    Rect WindowRect(WindowId window) const override;
    bool IsVisible(WindowId window) const override;
    bool IsMinimised(WindowId window) const override;
    WindowId Parent(WindowId window) const override;
    bool Exists(WindowId window) const override;
    WindowId DesktopWindow() const override;
    WindowId WindowAt(Point screen) const override;
    std::vector<Rect> RectsAbove(WindowId window) const override;
    WindowId ForegroundWindow() const override;
    bool BringToTop(WindowId window) override;
    bool SetForeground(WindowId window) override;

    // Screen
    Size ScreenSize() const override;
    int BitsPerPixel() const override;
    int DotsPerInch() const override;
    PixelImage Capture(const Rect& screenRect) override;
    bool CaptureInto(const Rect& screenRect, PixelImage& target, Point at) override;

    // Input. Button presses go to the window under the cursor (a press also
    // raises and activates its top-level window, as a click does on a real
    // desktop); keys go to the foreground window.
    void MoveCursor(Point screen) override;
    void SetButton(MouseButton button, bool down) override;
    void SetKey(Key key, bool down) override;
    bool IsButtonDown(MouseButton button) const override;
    bool IsKeyDown(Key key) const override;
    Point CursorPosition() const override;
    bool ButtonsSwapped() const override;

private:
    struct Window {
        WindowSpec spec;
        WindowId parent = kNoWindow;
        std::vector<WindowId> children;  // Topmost first.
        // The content's last picture, kept until it changes.
        mutable PixelImage canvas;
        mutable bool painted = false;
    };
    struct Scheduled {
        std::uint32_t since = 0;  // Tick when scheduled.
        std::uint32_t delay = 0;  // Milliseconds from then.
        std::uint64_t order = 0;
        std::function<void()> action;
    };
    struct DeviceState {
        std::array<bool, 2> buttons{};
        std::array<bool, 2> keys{};
    };

    void RunDueActions() const;
    // Every call from outside starts here: due actions first, then the lock.
    std::unique_lock<std::mutex> Enter() const;

    // The functions below expect the lock to be held.
    const Window* Find(WindowId window) const;
    Window* Find(WindowId window);
    bool IsOrdinary(WindowId window) const;  // Exists and is not the desktop.
    Rect ScreenRectOf(WindowId window) const;
    bool IsShown(WindowId window) const;  // Visible, not minimised, nor any ancestor.
    WindowId TopLevel(WindowId window) const;
    WindowId HitTest(Point screen) const;
    WindowId DeepestAt(WindowId window, Point screen) const;
    void Raise(WindowId window);
    void KeepTopmostOnTop();
    void Activate(WindowId window);
    void RepairForeground();
    void CollectDescendants(WindowId window, std::vector<WindowId>& out) const;
    void Paint(PixelImage& out, Point outOrigin, WindowId window, const Rect& clip) const;
    void MoveCursorLocked(Point screen, InputSource source);
    void SetButtonLocked(MouseButton button, bool down, InputSource source);
    void SetKeyLocked(Key key, bool down, InputSource source);
    void Record(InputEvent event);

    const Clock& clock_;
    const Size screenSize_;

    mutable std::mutex mutex_;
    std::map<WindowId, Window> windows_;
    std::vector<WindowId> stack_;  // Top-level windows, topmost first.
    WindowId desktop_ = kNoWindow;
    WindowId foreground_ = kNoWindow;
    std::uint64_t nextId_ = 1;
    Colour desktopColour_ = MakeColour(58, 110, 165);
    int bitsPerPixel_ = 32;
    int dotsPerInch_ = 96;
    bool buttonsSwapped_ = false;
    Point cursor_;
    DeviceState program_;
    DeviceState user_;
    std::vector<InputEvent> events_;
    mutable std::vector<Scheduled> scheduled_;
    std::uint64_t nextOrder_ = 0;
    std::vector<std::function<void()>> afterProgramMove_;
    std::vector<std::function<void()>> afterProgramPress_;
};

}  // namespace dw

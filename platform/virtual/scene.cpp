/*
 * Builds ready-made windows on a virtual desktop and schedules later changes to them. The Add
 * functions fill a WindowSpec and return the new window's id, which the scheduling functions take.
 * Those only register an action for a tick and return.
 */
#include "platform/virtual/scene.h"

#include <utility>

namespace dw {

WindowId AddBrowserWindow(VirtualDesktop& desktop, std::string className, std::string title,
                          const Rect& rect, std::shared_ptr<WindowContent> content) {
    WindowSpec spec;
    spec.className = std::move(className);
    spec.title = std::move(title);
    spec.rect = rect;
    spec.content = std::move(content);
    return desktop.AddWindow(std::move(spec));
}

WindowId AddStoreAppFrame(VirtualDesktop& desktop, std::string title, const Rect& rect,
                          bool edgeInside) {
    WindowSpec frame;
    frame.className = "ApplicationFrameWindow";
    frame.title = std::move(title);
    frame.rect = rect;
    // The frame is added first because the inner window needs its id as parent.
    const WindowId id = desktop.AddWindow(std::move(frame));
    if (edgeInside) {
        WindowSpec core;
        core.className = "Windows.UI.Core.CoreWindow";
        core.title = "Microsoft Edge";
        // Relative to the frame: one from 100 to 900 across gives a child from 0 to 800.
        core.rect = {0, 0, rect.Width(), rect.Height()};
        desktop.AddWindow(std::move(core), id);
    }
    return id;
}

WindowId AddDialog(VirtualDesktop& desktop, std::string title, const Rect& rect) {
    WindowSpec spec;
    spec.className = "#32770";
    spec.title = std::move(title);
    spec.rect = rect;
    spec.type = WindowType::Dialog;
    spec.background = MakeColour(240, 240, 240);
    return desktop.AddWindow(std::move(spec));
}

void MoveWindowAt(VirtualDesktop& desktop, std::uint32_t tick, WindowId window, const Rect& rect) {
    // The window and rectangle are captured by value because the action runs after this function
    // has returned.
    desktop.At(tick, [&desktop, window, rect] { desktop.MoveWindow(window, rect); });
}

void ResizeWindowAt(VirtualDesktop& desktop, std::uint32_t tick, WindowId window, Size size) {
    // The position is read when the action runs, so moves made before that tick are kept.
    desktop.At(tick, [&desktop, window, size] {
        // A child's rectangle is kept relative to its parent.
        Rect now = desktop.WindowRect(window);
        const Rect parent = desktop.WindowRect(desktop.Parent(window));
        // With the parent's left edge at 100, a child at 130 on the screen gets left 30; a width
        // of 50 then puts its right edge at 80.
        now.left -= parent.left;
        now.top -= parent.top;
        desktop.MoveWindow(window,
                           {now.left, now.top, now.left + size.width, now.top + size.height});
    });
}

void CloseWindowAt(VirtualDesktop& desktop, std::uint32_t tick, WindowId window) {
    desktop.At(tick, [&desktop, window] { desktop.CloseWindow(window); });
}

void HoldButtonBetween(VirtualDesktop& desktop, MouseButton button, std::uint32_t from,
                       std::uint32_t until) {
    // Press and release are separate actions, so the button stays down for whatever happens
    // between the two ticks.
    desktop.At(from, [&desktop, button] { desktop.UserSetButton(button, true); });
    desktop.At(until, [&desktop, button] { desktop.UserSetButton(button, false); });
}

}  // namespace dw

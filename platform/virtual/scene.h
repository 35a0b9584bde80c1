// Helpers that build the scenes tests meet on a real desktop: browsers,
// dialogs in front of them, minimised windows, windows that move or change
// size while the engine works, and a user who holds the mouse button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/platform.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/virtual/window_content.h"

namespace dw {

// Top-level window classes of the common browsers, as their windows report
// them.
inline constexpr const char* kChromeClass = "Chrome_WidgetWin_1";
inline constexpr const char* kFirefoxClass = "MozillaWindowClass";

// A browser's top-level window showing `content` (nothing but its background
// when none is given), on top and in the foreground.
WindowId AddBrowserWindow(VirtualDesktop& desktop, std::string className, std::string title,
                          const Rect& rect, std::shared_ptr<WindowContent> content = nullptr);

// A store-app frame ("ApplicationFrameWindow"); with `edgeInside` it holds a
// child window titled "Microsoft Edge", as the frame of that browser does.
WindowId AddStoreAppFrame(VirtualDesktop& desktop, std::string title, const Rect& rect,
                          bool edgeInside);

// A message-box-like dialog on top of everything, in the foreground.
WindowId AddDialog(VirtualDesktop& desktop, std::string title, const Rect& rect);

// The window takes the rectangle `rect` once the clock reaches `tick`.
void MoveWindowAt(VirtualDesktop& desktop, std::uint32_t tick, WindowId window, const Rect& rect);

// The window keeps its top-left corner and takes the size `size` at `tick`.
void ResizeWindowAt(VirtualDesktop& desktop, std::uint32_t tick, WindowId window, Size size);

// The window disappears at `tick`, as when the user closes the browser.
void CloseWindowAt(VirtualDesktop& desktop, std::uint32_t tick, WindowId window);

// The simulated user presses `button` at `from` and lets it go at `until`.
void HoldButtonBetween(VirtualDesktop& desktop, MouseButton button, std::uint32_t from,
                       std::uint32_t until);

}  // namespace dw

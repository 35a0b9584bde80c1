// Windows that tests create on their own connection to the test display, as
// an application would, to see what the backend makes of them.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/pixel_image.h"
#include "platform/platform.h"

namespace dw::testing {

// Polls until the condition holds; false when it did not within the time.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

class TestWindow {
public:
    // A window with the given position and size in its parent (the root by
    // default), filled with one colour (0x00RRGGBB on a true-colour screen).
    // The position is asked of the window manager as a user-given one.
    TestWindow(Display* display, const Rect& rect, unsigned long background, Window parent = None);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    Window Xid() const { return window_; }
    WindowId Id() const { return static_cast<WindowId>(window_); }

    void SetNetTitle(const std::string& utf8);
    void SetLegacyTitle(const std::string& latin1);
    void SetClass(const std::string& instance, const std::string& className);
    void SetTypes(const std::vector<std::string>& typeAtomNames);
    void SetTransientFor(Window owner);
    // Shows the picture as the window's background, so the server repaints
    // it whenever the window is uncovered. Depth-24 screens only.
    void SetPicture(const PixelImage& picture);
    void SelectInput(long mask);

    // Maps the window and waits until it is viewable and, under a window
    // manager, managed (listed among the clients).
    void Show();
    void Destroy();

private:
    Display* display_;
    Window window_;
    bool topLevel_;
};

// The next event of the given type on the window, or false after a while.
bool NextEvent(Display* display, Window window, int type, XEvent& event);

}  // namespace dw::testing

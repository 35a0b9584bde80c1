// Windows that the tests put on the desktop, as another application would:
// they live on a thread of their own with its own message loop, paint a
// known picture, and record the clicks they receive.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/geometry.h"
#include "platform/platform.h"

namespace dw::testing {

// What a test window received: a button message and where, in client
// coordinates, or a key press and its virtual key.
struct InputEvent {
    UINT message = 0;  // WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_KEYDOWN, ...
    Point client;
    WPARAM key = 0;
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// The colour a test window paints at a client pixel: different for every
// pixel of a window up to 256 x 256 and for every window seed, so a copy
// shifted or cut by one pixel shows. 0x00RRGGBB, as PixelImage holds it.
std::uint32_t TestPixel(int seed, int x, int y);

struct TestWindowOptions {
    Rect rect;  // the whole window, on the screen (in the parent's client area for a child)
    std::wstring title = L"test window";
    // Not "Daubwise...": the assistant's own windows are never candidates.
    std::wstring className = L"TestAppWindow";
    bool framed = false;  // a captioned, framed window rather than a bare pop-up
    int seed = 1;
    HWND parent = nullptr;  // a child window of this one
};

class TestDesktop {
public:
    TestDesktop();
    ~TestDesktop();
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

    // Creates and shows a window on the desktop's thread; null on failure.
    HWND Open(const TestWindowOptions& options);
    void Close(HWND window);
    // Runs a call on the windows' thread and waits for it.
    void OnWindowThread(const std::function<void()>& call);

    // The input messages a window has received so far.
    std::vector<InputEvent> Events(HWND window);
    // Waits until the window has received at least `count` input messages.
    bool WaitForEvents(HWND window, std::size_t count);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::thread thread_;
    DWORD threadId_ = 0;
};

// True in a process that Wine runs (ntdll then exports wine_get_version).
bool RunningUnderWine();

// Polls until the condition holds; false when it did not within the time.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000);

}  // namespace dw::testing

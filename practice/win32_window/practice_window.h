// The practice table's Win32 window: a line with the referee's tallies above
// the game picture, which sits inside a margin of the page so that it is
// nowhere near the window's corner, as in a browser. Each frame the table
// paints its picture and StretchDIBits puts it on the window at 1:1. A
// primary-button click that goes down and comes up on the picture reaches
// the table at the picture point where it came up, as a page element in a
// browser acts; Windows has already applied the user's button swap to it.
#pragma once

#include <windows.h>

#include <functional>

#include "platform/pixel_image.h"
#include "platform/win32/win32_handles.h"
#include "practice/practice_table.h"
#include "practice/referee_report.h"
#include "practice/window/frame_clock.h"

namespace dw::practice {

class Win32PracticeWindow {
public:
    Win32PracticeWindow(PracticeTable& table, FrameClock& clock);
    ~Win32PracticeWindow();
    Win32PracticeWindow(const Win32PracticeWindow&) = delete;
    Win32PracticeWindow& operator=(const Win32PracticeWindow&) = delete;

    // False when the window could not be made.
    explicit operator bool() const { return window_ != nullptr; }
    HWND Handle() const { return window_.get(); }

    // Called, before the frame that shows it reaches the screen, whenever
    // the referee's tally has changed (and once for the first frame).
    std::function<void(const RefereeTally&)> refereeChanged;

    void Show();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void NextFrame();
    void FramePainted();
    void ButtonDown(POINT client);
    void ButtonUp(POINT client);

    PracticeTable& table_;
    FrameClock& clock_;
    PixelImage picture_;
    win32::WindowClass class_;
    win32::BrushHandle barBrush_;
    win32::BrushHandle pageBrush_;
    win32::WindowHandle window_;
    bool pressedOnGame_ = false;
    RefereeTally shown_;
    bool anyShown_ = false;
};

}  // namespace dw::practice

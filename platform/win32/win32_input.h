// Real input through SendInput: Windows treats these events as if the
// devices had produced them, so they reach whichever window is under the
// cursor, pass through the button swap, and move the async key state.
#pragma once

#include "platform/platform.h"

namespace dw::win32 {

class Win32Input final : public Input {
public:
    // An absolute move in normalised virtual-screen coordinates, so that it
    // reaches every monitor.
    void MoveCursor(Point screen) override;
    // The physical button: Windows applies the user's swap to it, so the
    // engine presses Right to click with a left-handed user's primary button.
    void SetButton(MouseButton button, bool down) override;
    // VK_CONTROL and the 0 key (0x30), with their scan codes.
    void SetKey(Key key, bool down) override;

    // GetAsyncKeyState: the physical button or key, held at this moment.
    bool IsButtonDown(MouseButton button) const override;
    bool IsKeyDown(Key key) const override;
    Point CursorPosition() const override;
    // GetSystemMetrics(SM_SWAPBUTTON), read afresh on every call.
    bool ButtonsSwapped() const override;
};

}  // namespace dw::win32

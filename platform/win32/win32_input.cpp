/*
 * Sends mouse and keyboard events one at a time through SendInput and answers state queries by
 * asking Windows. Nothing is remembered between calls, so the queries also see what the user does
 * with the real devices.
 */
#include "platform/win32/win32_input.h"

#include <windows.h>

#include "platform/win32/virtual_screen.h"

namespace dw::win32 {
namespace {

// One event per SendInput call.
void Send(INPUT input) {
    SendInput(1, &input, sizeof(input));
}

int VirtualKey(Key key) {
    return key == Key::Control ? VK_CONTROL : 0x30;
}

int ButtonKey(MouseButton button) {
    return button == MouseButton::Left ? VK_LBUTTON : VK_RBUTTON;
}

// The high bit says the key is down now; the low bit, a press since an earlier call, is masked
// out.
bool HeldNow(int virtualKey) {
    return (static_cast<unsigned short>(GetAsyncKeyState(virtualKey)) & 0x8000u) != 0;
}

}  // namespace

void Win32Input::MoveCursor(Point screen) {
    // The bounds are read on every move, so a changed monitor layout takes effect at once.
    const NormalisedPoint position = ToNormalised(screen, VirtualScreenRect());
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = position.dx;
    input.mi.dy = position.dy;
    // Without MOUSEEVENTF_VIRTUALDESK, Windows would map the position onto the primary monitor
    // alone.
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    Send(input);
}

void Win32Input::SetButton(MouseButton button, bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    if (button == MouseButton::Left) {
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    } else {
        input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    }
    Send(input);
}

void Win32Input::SetKey(Key key, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(VirtualKey(key));
    // The scan code follows the current keyboard layout; with no KEYEVENTF_SCANCODE flag, the
    // virtual key still decides which key is pressed.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(input.ki.wVk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    Send(input);
}

bool Win32Input::IsButtonDown(MouseButton button) const {
    return HeldNow(ButtonKey(button));
}

bool Win32Input::IsKeyDown(Key key) const {
    return HeldNow(VirtualKey(key));
}

Point Win32Input::CursorPosition() const {
    // Zeroed first, so a failed GetCursorPos yields (0, 0).
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

bool Win32Input::ButtonsSwapped() const {
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

}  // namespace dw::win32

#include "platform/x11/x11_input.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace dw::x11 {
namespace {

// A window manager that focuses the window under a click holds the pointer
// until it has done so, and only then lets the click through. This long at
// most a button change is awaited before the next event is sent.
constexpr auto kButtonTakenWait = std::chrono::milliseconds(500);
constexpr auto kButtonTakenPoll = std::chrono::milliseconds(1);

unsigned int PhysicalButton(MouseButton button) {
    return button == MouseButton::Left ? 1 : 3;
}

// The logical button each physical button produces; index 0 is button 1.
std::vector<unsigned char> PointerMapping(Display* display) {
    std::array<unsigned char, 256> map{};
    const int count = XGetPointerMapping(display, map.data(), static_cast<int>(map.size()));
    return {map.begin(), map.begin() + (count > 0 ? count : 0)};
}

// The keycodes that carry a key; either Control key counts as Control.
std::vector<KeyCode> KeyCodes(Display* display, Key key) {
    const std::vector<KeySym> symbols = key == Key::Control
                                            ? std::vector<KeySym>{XK_Control_L, XK_Control_R}
                                            : std::vector<KeySym>{XK_0};
    std::vector<KeyCode> codes;
    for (KeySym symbol : symbols) {
        if (const KeyCode code = XKeysymToKeycode(display, symbol); code != 0) {
            codes.push_back(code);
        }
    }
    return codes;
}

struct PointerState {
    Point position;
    unsigned int mask = 0;  // logical buttons and modifiers held
};

PointerState QueryPointer(const Connection& c) {
    Window root = None;
    Window child = None;
    int windowX = 0;
    int windowY = 0;
    PointerState state;
    XQueryPointer(c.Dpy(), c.Root(), &root, &child, &state.position.x, &state.position.y, &windowX,
                  &windowY, &state.mask);
    return state;
}

}  // namespace

void X11Input::MoveCursor(Point screen) {
    auto session = connection_.Begin();
    XTestFakeMotionEvent(connection_.Dpy(), connection_.ScreenNumber(), screen.x, screen.y,
                         CurrentTime);
}

void X11Input::SetButton(MouseButton button, bool down) {
    {
        auto session = connection_.Begin();
        XTestFakeButtonEvent(connection_.Dpy(), PhysicalButton(button), down ? True : False,
                             CurrentTime);
    }
    // A held button event takes the pointer's position when it is let
    // through, not when it was sent: a cursor move sent before then would
    // carry the release away from where the button went up. So the change is
    // awaited until the server reports it.
    const auto deadline = std::chrono::steady_clock::now() + kButtonTakenWait;
    while (IsButtonDown(button) != down && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kButtonTakenPoll);
    }
}

void X11Input::SetKey(Key key, bool down) {
    auto session = connection_.Begin();
    const auto codes = KeyCodes(connection_.Dpy(), key);
    if (codes.empty()) return;
    XTestFakeKeyEvent(connection_.Dpy(), codes.front(), down ? True : False, CurrentTime);
}

bool X11Input::IsButtonDown(MouseButton button) const {
    auto session = connection_.Begin();
    const auto map = PointerMapping(connection_.Dpy());
    const unsigned int physical = PhysicalButton(button);
    if (physical > map.size()) return false;
    const unsigned int logical = map[physical - 1];
    // The pointer's state mask holds logical buttons 1 to 5 only.
    if (logical < 1 || logical > 5) return false;
    return (QueryPointer(connection_).mask & (Button1Mask << (logical - 1))) != 0;
}

bool X11Input::IsKeyDown(Key key) const {
    auto session = connection_.Begin();
    std::array<char, 32> keys{};
    XQueryKeymap(connection_.Dpy(), keys.data());
    for (KeyCode code : KeyCodes(connection_.Dpy(), key)) {
        if ((static_cast<unsigned char>(keys[code / 8]) >> (code % 8)) & 1) return true;
    }
    return false;
}

Point X11Input::CursorPosition() const {
    auto session = connection_.Begin();
    return QueryPointer(connection_).position;
}

bool X11Input::ButtonsSwapped() const {
    auto session = connection_.Begin();
    const auto map = PointerMapping(connection_.Dpy());
    return map.size() >= 3 && map[0] != 1 && map[2] == 1;
}

}  // namespace dw::x11

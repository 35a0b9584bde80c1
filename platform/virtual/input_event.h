// The record of one input event on the virtual desktop, kept so that tests
// can check exactly what was moved, pressed and released, where, and when.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/platform.h"

namespace dw {

// Who produced the event: the program through the Input service, or the
// simulated user of a test (the hand on the mouse).
enum class InputSource { Program, User };

struct InputEvent {
    enum class Kind { Move, Button, Key };

    Kind kind = Kind::Move;
    InputSource source = InputSource::Program;
    // The cursor position after the event, in screen coordinates.
    Point cursor;
    MouseButton button = MouseButton::Left;  // Button events only.
    Key key = Key::Control;                  // Key events only.
    bool down = false;                       // Button and key events.
    // The window that received the event: the window under the cursor for
    // moves and buttons, the foreground window for keys.
    WindowId target = kNoWindow;
    std::uint32_t tick = 0;

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// One press and release of a button by the program.
struct RecordedClick {
    Point at;  // Where the button went down.
    MouseButton button = MouseButton::Left;
    WindowId target = kNoWindow;
    friend bool operator==(const RecordedClick&, const RecordedClick&) = default;
};

// The program's clicks in a record: every button-down that a button-up of
// the same button follows before the next down of it. The user's events are
// left out.
std::vector<RecordedClick> ClicksIn(const std::vector<InputEvent>& events);

}  // namespace dw

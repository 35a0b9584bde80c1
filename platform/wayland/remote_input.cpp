#include "platform/wayland/remote_input.h"

namespace dw::wayland {
namespace {

// The compositor moves the pointer on a thread of its own and finds the
// window under it later; a press sent before then goes to whatever was
// under the pointer before. So a move is awaited until the stream shows the
// cursor there, this long at most.
constexpr auto kMoveTakenWait = std::chrono::milliseconds(250);

}  // namespace
}  // namespace dw::wayland

namespace dw::wayland {

void RemoteInput::MoveCursor(Point screen) {
    const int stream = monitors_.StreamAt(screen);
    if (stream < 0) return;
    const Rect monitor = monitors_.WindowRect(MonitorWindows::OfStream(stream));
    std::lock_guard lock(mutex_);
    screen_.NoteInput();
    const Point local{screen.x - monitor.left, screen.y - monitor.top};
    if (!session_.PointerMotionAbsolute(static_cast<std::size_t>(stream), local.x, local.y)) return;
    screen_.NotePointerSent(static_cast<std::size_t>(stream), local);
    cursor_ = screen;
    movedAt_ = std::chrono::steady_clock::now();
    if (session_.CursorAsMetadata()) {
        cast_.WaitForCursorAt(static_cast<std::size_t>(stream), local, kMoveTakenWait);
    }
}

void RemoteInput::SetButton(MouseButton button, bool down) {
    std::lock_guard lock(mutex_);
    screen_.NoteInput();
    const bool left = button == MouseButton::Left;
    if (session_.PointerButton(left ? kButtonLeft : kButtonRight, down)) {
        buttons_[left ? 0 : 1] = down;
    }
}

void RemoteInput::SetKey(Key key, bool down) {
    std::lock_guard lock(mutex_);
    screen_.NoteInput();
    const bool control = key == Key::Control;
    if (session_.KeyboardKeycode(control ? kKeyLeftCtrl : kKey0, down)) {
        keys_[control ? 0 : 1] = down;
    }
}

bool RemoteInput::IsButtonDown(MouseButton button) const {
    std::lock_guard lock(mutex_);
    return buttons_[button == MouseButton::Left ? 0 : 1];
}

bool RemoteInput::IsKeyDown(Key key) const {
    std::lock_guard lock(mutex_);
    return keys_[key == Key::Control ? 0 : 1];
}

Point RemoteInput::CursorPosition() const {
    std::lock_guard lock(mutex_);
    // The stream's word, when it came after our last move: the user may
    // have moved the mouse since.
    const int stream = monitors_.StreamAt(cursor_);
    if (stream >= 0) {
        const auto seen = cast_.Cursor(static_cast<std::size_t>(stream));
        if (seen && seen->when > movedAt_) {
            const Rect monitor = monitors_.WindowRect(MonitorWindows::OfStream(stream));
            return {monitor.left + seen->at.x, monitor.top + seen->at.y};
        }
    }
    return cursor_;
}

}  // namespace dw::wayland

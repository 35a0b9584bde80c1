// The input device of the virtual desktop: cursor, buttons and keys, pressed
// by the program or by the simulated user, delivered to the window they land
// on and recorded.
#include "platform/virtual/virtual_desktop.h"

#include <algorithm>

namespace dw {
namespace {

// Index into the two-element arrays of DeviceState; every button other than Left shares the second
// slot, and the keys below follow the same pattern with Control.
std::size_t IndexOf(MouseButton button) {
    return button == MouseButton::Left ? 0 : 1;
}

std::size_t IndexOf(Key key) {
    return key == Key::Control ? 0 : 1;
}

}  // namespace

void VirtualDesktop::SetButtonsSwapped(bool swapped) {
    const std::lock_guard lock(mutex_);
    buttonsSwapped_ = swapped;
}

void VirtualDesktop::MoveCursor(Point screen) {
    const auto lock = Enter();
    MoveCursorLocked(screen, InputSource::Program);
    // Due at once: they run at the start of the next call, before it looks.
    for (auto& action : afterProgramMove_) {
        // Only queued here, because the lock is held and the action may call the desktop. The
        // rising order number makes actions with the same tick run as they were registered.
        scheduled_.push_back({clock_.TickCount(), 0, nextOrder_++, std::move(action)});
    }
    // Each action serves one move only, and its function has already been moved out of the list.
    afterProgramMove_.clear();
}

void VirtualDesktop::AfterNextProgramMove(std::function<void()> action) {
    const auto lock = Enter();
    afterProgramMove_.push_back(std::move(action));
}

void VirtualDesktop::AfterNextProgramPress(std::function<void()> action) {
    const auto lock = Enter();
    afterProgramPress_.push_back(std::move(action));
}

void VirtualDesktop::SetButton(MouseButton button, bool down) {
    const auto lock = Enter();
    SetButtonLocked(button, down, InputSource::Program);
    // A release leaves the waiting actions in place for the next press.
    if (!down) return;
    for (auto& action : afterProgramPress_) {
        scheduled_.push_back({clock_.TickCount(), 0, nextOrder_++, std::move(action)});
    }
    afterProgramPress_.clear();
}

void VirtualDesktop::SetKey(Key key, bool down) {
    const auto lock = Enter();
    SetKeyLocked(key, down, InputSource::Program);
}

void VirtualDesktop::UserMoveCursor(Point screen) {
    const auto lock = Enter();
    MoveCursorLocked(screen, InputSource::User);
}

void VirtualDesktop::UserSetButton(MouseButton button, bool down) {
    const auto lock = Enter();
    SetButtonLocked(button, down, InputSource::User);
}

bool VirtualDesktop::IsButtonDown(MouseButton button) const {
    const auto lock = Enter();
    // Program and user states are kept apart, so a release by one does not end the other's hold.
    return program_.buttons[IndexOf(button)] || user_.buttons[IndexOf(button)];
}

bool VirtualDesktop::IsKeyDown(Key key) const {
    const auto lock = Enter();
    return program_.keys[IndexOf(key)] || user_.keys[IndexOf(key)];
}

Point VirtualDesktop::CursorPosition() const {
    const auto lock = Enter();
    return cursor_;
}

bool VirtualDesktop::ButtonsSwapped() const {
    const auto lock = Enter();
    return buttonsSwapped_;
}

std::vector<InputEvent> VirtualDesktop::Events() const {
    const auto lock = Enter();
    return events_;
}

void VirtualDesktop::ClearEvents() {
    const std::lock_guard lock(mutex_);
    events_.clear();
}

// The pointer cannot leave the screen: a move past an edge stops at it.
void VirtualDesktop::MoveCursorLocked(Point screen, InputSource source) {
    // On a screen 1920 wide, x = 2500 becomes 1919 and x = -5 becomes 0. The inner max keeps the
    // upper bound from falling below 0 on an empty screen, which std::clamp requires.
    cursor_ = {std::clamp(screen.x, 0, std::max(screenSize_.width - 1, 0)),
               std::clamp(screen.y, 0, std::max(screenSize_.height - 1, 0))};
    InputEvent event;
    event.kind = InputEvent::Kind::Move;
    event.source = source;
    event.target = HitTest(cursor_);
    Record(event);
}

void VirtualDesktop::SetButtonLocked(MouseButton button, bool down, InputSource source) {
    (source == InputSource::Program ? program_ : user_).buttons[IndexOf(button)] = down;
    // Found before the press raises anything, and used for both the event and the content. A
    // release goes to whatever lies under the cursor then, which need not be the window that got
    // the press.
    const WindowId target = HitTest(cursor_);
    // A press on the bare desktop leaves stacking and foreground as they were.
    if (down && target != desktop_) Activate(target);
    InputEvent event;
    event.kind = InputEvent::Kind::Button;
    event.source = source;
    event.button = button;
    event.down = down;
    event.target = target;
    Record(event);
    // Never null: the hit test yields a listed window or the desktop, which CloseWindow refuses to
    // remove.
    const Window& window = *Find(target);
    if (window.spec.content) {
        const Rect rect = ScreenRectOf(target);
        // The content gets the point relative to its window: cursor (150, 220) over a window at
        // (100, 200) arrives as (50, 20). The lock is held, so the content must not call the
        // desktop's public functions.
        window.spec.content->OnButton(button, down, {cursor_.x - rect.left, cursor_.y - rect.top});
    }
}

void VirtualDesktop::SetKeyLocked(Key key, bool down, InputSource source) {
    (source == InputSource::Program ? program_ : user_).keys[IndexOf(key)] = down;
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.source = source;
    event.key = key;
    event.down = down;
    event.target = foreground_;
    Record(event);
    // With no foreground window the key is still recorded and its state kept, but no content hears
    // of it.
    const Window* window = Find(foreground_);
    if (window && window->spec.content) window->spec.content->OnKey(key, down);
}

void VirtualDesktop::Record(InputEvent event) {
    // Stamps the cursor and tick for every kind of event, so a move has to update cursor_ before
    // recording.
    event.cursor = cursor_;
    event.tick = clock_.TickCount();
    events_.push_back(event);
}

}  // namespace dw

// The X11 platform with its input recorded on the way through, so that a
// test can check what the engine did with the pointer.
#pragma once

#include <mutex>
#include <vector>

#include "platform/platform.h"

namespace dw::testing {

struct PointerEvent {
    enum class Kind { Move, Down, Up } kind;
    Point at;  // the destination of a move; the cursor position otherwise
};

// Passes every call on to the real input and notes pointer moves and button changes in a list.
// Events may be read from one thread while another is clicking.
class RecordingInput final : public Input {
public:
    explicit RecordingInput(Input& real) : real_(real) {}

    void MoveCursor(Point screen) override {
        // Recorded before it is forwarded, so an event is in the list by the time its effect can
        // be seen.
        Record(PointerEvent::Kind::Move, screen);
        real_.MoveCursor(screen);
    }
    void SetButton(MouseButton button, bool down) override {
        // A button event has no position of its own, so the real cursor is asked before the button
        // changes. Which button it was is not kept.
        Record(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, real_.CursorPosition());
        real_.SetButton(button, down);
    }
    // Keys and the queries below are forwarded without a record.
    void SetKey(Key key, bool down) override { real_.SetKey(key, down); }
    bool IsButtonDown(MouseButton button) const override { return real_.IsButtonDown(button); }
    bool IsKeyDown(Key key) const override { return real_.IsKeyDown(key); }
    Point CursorPosition() const override { return real_.CursorPosition(); }
    bool ButtonsSwapped() const override { return real_.ButtonsSwapped(); }

    // Returns a copy made under the lock, so the caller can walk it while recording goes on.
    std::vector<PointerEvent> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }

private:
    void Record(PointerEvent::Kind kind, Point at) {
        std::lock_guard lock(mutex_);
        events_.push_back({kind, at});
    }

    // Not owned: the real input must outlive this object.
    Input& real_;
    // Mutable so that the const Events() can lock it.
    mutable std::mutex mutex_;
    std::vector<PointerEvent> events_;
};

// Stands in for the real platform, which it does not own and which must outlive it. Only the input
// is replaced; windows, screen and clock are the real ones.
class RecordingPlatform final : public Platform {
public:
    explicit RecordingPlatform(Platform& real) : real_(real), input_(real.GetInput()) {}

    std::string_view Name() const override { return real_.Name(); }
    WindowSystem& Windows() override { return real_.Windows(); }
    Screen& GetScreen() override { return real_.GetScreen(); }
    Input& GetInput() override { return input_; }
    Clock& GetClock() override { return real_.GetClock(); }

    const RecordingInput& Recorded() const { return input_; }

private:
    Platform& real_;
    RecordingInput input_;
};

}  // namespace dw::testing

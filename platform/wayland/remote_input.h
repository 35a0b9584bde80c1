// Input through the remote-desktop session: absolute pointer motion on the
// monitor's stream, evdev buttons and keys. The session reports nothing
// back, so the state queries answer from what was sent: the cursor is where
// it was last sent (or where the stream's cursor metadata puts it), a button
// is down only while Daubwise holds it, and the buttons are never swapped.
// Daubwise cannot see the user hold the button on Wayland; Stop is the
// user's way to end auto-play there.
#pragma once

#include <chrono>
#include <mutex>

#include "platform/platform.h"
#include "platform/wayland/cast_screen.h"
#include "platform/wayland/desktop_session.h"
#include "platform/wayland/monitor_windows.h"
#include "platform/wayland/pipewire_cast.h"

namespace dw::wayland {

class RemoteInput final : public Input {
public:
    RemoteInput(DesktopSession& session, const MonitorWindows& monitors, PipeWireCast& cast,
                CastScreen& screen)
        : session_(session), monitors_(monitors), cast_(cast), screen_(screen) {}

    // A point outside every monitor is not sent.
    void MoveCursor(Point screen) override;
    void SetButton(MouseButton button, bool down) override;
    void SetKey(Key key, bool down) override;

    bool IsButtonDown(MouseButton button) const override;
    bool IsKeyDown(Key key) const override;
    Point CursorPosition() const override;
    bool ButtonsSwapped() const override { return false; }

private:
    DesktopSession& session_;
    const MonitorWindows& monitors_;
    PipeWireCast& cast_;
    CastScreen& screen_;
    mutable std::mutex mutex_;
    Point cursor_{};
    std::chrono::steady_clock::time_point movedAt_{};
    bool buttons_[2] = {false, false};
    bool keys_[2] = {false, false};
};

}  // namespace dw::wayland

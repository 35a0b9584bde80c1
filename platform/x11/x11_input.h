// Real input through the XTest extension: the server treats these events as
// if the devices had produced them, so they pass through the pointer mapping
// and reach whichever window is under the pointer.
#pragma once

#include "platform/platform.h"
#include "platform/x11/x11_connection.h"

namespace dw::x11 {

class X11Input final : public Input {
public:
    explicit X11Input(const Connection& connection) : connection_(connection) {}

    void MoveCursor(Point screen) override;
    // Left is physical button 1, Right physical button 3.
    void SetButton(MouseButton button, bool down) override;
    void SetKey(Key key, bool down) override;

    // The state of the physical button: the server reports logical buttons,
    // so the pointer mapping is applied in reverse.
    bool IsButtonDown(MouseButton button) const override;
    bool IsKeyDown(Key key) const override;
    Point CursorPosition() const override;
    // True when the pointer mapping makes physical button 3 the logical
    // button 1 (a left-handed mouse).
    bool ButtonsSwapped() const override;

private:
    const Connection& connection_;
};

}  // namespace dw::x11

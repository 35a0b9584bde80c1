// A remote-desktop session with the compositor: the monitors it casts (each
// a PipeWire stream placed on the desktop) and the input it lets us send.
// Two kinds exist: the XDG desktop portal's (what desktops offer to every
// application) and GNOME Mutter's own interfaces (no dialog, for a private
// test session).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/wayland/unique_fd.h"

namespace dw::wayland {

struct CastStream {
    std::uint32_t nodeId = 0;
    // Where the monitor lies on the desktop, in desktop pixels.
    Rect rect;
};

// evdev codes, as the remote-desktop interfaces take them.
inline constexpr int kButtonLeft = 0x110;
inline constexpr int kButtonRight = 0x111;
inline constexpr int kKeyLeftCtrl = 29;
inline constexpr int kKey0 = 11;
inline constexpr int kKeyLeftShift = 42;

class DesktopSession {
public:
    virtual ~DesktopSession() = default;

    virtual const std::vector<CastStream>& Streams() const = 0;
    // The PipeWire connection the streams are on; an invalid descriptor
    // means the user's default PipeWire daemon.
    virtual UniqueFd OpenPipeWire() = 0;
    // True when the streams carry the cursor as metadata (its position
    // comes with the frames) rather than leaving it out.
    virtual bool CursorAsMetadata() const = 0;

    // Each returns false when the compositor refused or the session ended.
    virtual bool PointerMotionAbsolute(std::size_t stream, double x, double y) = 0;
    virtual bool PointerButton(int evdevButton, bool down) = 0;
    virtual bool KeyboardKeycode(int evdevKey, bool down) = 0;
};

}  // namespace dw::wayland

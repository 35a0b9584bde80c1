// A remote-desktop session straight with GNOME Mutter, through its own
// org.gnome.Mutter.ScreenCast and org.gnome.Mutter.RemoteDesktop services on
// the session bus: no dialog and no portal. These are private to GNOME
// Shell's own tools, so Daubwise uses them only when asked (a private test
// session, or a GNOME desktop whose portal is broken).
#pragma once

#include <memory>
#include <string>

#include "platform/wayland/desktop_session.h"

namespace dw::wayland {

// Casts the primary monitor. Null with a one-line reason when Mutter's
// services are missing or the session could not start.
std::unique_ptr<DesktopSession> OpenMutterSession(std::string& whyNot);

}  // namespace dw::wayland

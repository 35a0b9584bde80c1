// The remote-desktop session of the XDG desktop portal: one monitor cast
// through org.freedesktop.portal.ScreenCast and pointer and keyboard input
// through org.freedesktop.portal.RemoteDesktop, in one session. The portal
// asks the user once; the restore token it hands back lets a later start
// open the same session without asking again.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/wayland/desktop_session.h"

namespace dw::wayland {

struct PortalRequest {
    // The token of an earlier session, or empty to ask the user.
    std::string restoreToken;
    // How long the user may take to answer the portal's dialog.
    std::chrono::seconds answerWait{300};
};

class PortalSession;

// Opens the session. Null with a one-line reason for the user when the
// portal is missing, the user refused or the session could not start.
// `restoreToken` gets the token to keep for the next start (empty when the
// portal gave none).
std::unique_ptr<DesktopSession> OpenPortalSession(const PortalRequest& request,
                                                  std::string& restoreToken, std::string& whyNot);

}  // namespace dw::wayland

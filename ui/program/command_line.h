// The daubwise program's command line, read the way Qt programs read theirs:
// --help and --version print Qt's texts and end the program; any other
// option Qt does not take itself (such as -geometry) ends it with Qt's
// complaint.
#pragma once

#include <string>

class QCoreApplication;

namespace dw::ui {

// The desktop Daubwise plays on: "wayland" or "x11" from --desktop, else
// "wayland" in a Wayland session (WAYLAND_DISPLAY set or XDG_SESSION_TYPE
// wayland) and "x11" elsewhere. Read before the application object exists,
// because it decides Qt's platform too.
std::string ChosenDesktop(int argc, char** argv);

// --wayland-session: "mutter" talks to GNOME Mutter's own remote desktop
// instead of the desktop portal; "portal" otherwise.
std::string ChosenWaylandSession(int argc, char** argv);

// Answers --help and --version before the program needs a display, so that
// both work in a terminal without one. Returns when neither is asked for.
void AnswerInformationOptions(int argc, char** argv);

// Checks what is left of the command line once the application object has
// taken Qt's own options. Returns when it is fine.
void CheckCommandLine(const QCoreApplication& application);

}  // namespace dw::ui

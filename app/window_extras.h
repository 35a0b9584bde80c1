// The optional parts of the main window that come as components of their
// own: the Program Options dialog, the tray icon, the news ticker, the About
// box and the start-up sound. The controller works without them (a null
// pointer): the commands that need one then do nothing.
#pragma once

#include <filesystem>

#include "settings/program_options.h"

namespace dw {

class WindowExtras {
public:
    virtual ~WindowExtras() = default;

    // Runs the Program Options dialog on a copy; true with the edited
    // values in `options` when it ended with OK.
    virtual bool RunOptionsDialog(ProgramOptions& options) = 0;
    virtual void ShowAboutBox() = 0;
    // Puts the tray icon in the notification area, or takes it out.
    virtual void ShowTrayIcon(bool shown) = 0;
    // Starts the news ticker in the status line (not when Ctrl is held).
    virtual void StartTicker() = 0;
    virtual void PlaySound(const std::filesystem::path& file) = 0;
};

}  // namespace dw

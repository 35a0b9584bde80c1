// daubwise-cli on a real desktop (X11, Win32): the game is whatever window
// shows it there, a browser or daubwise-practice's window.
#pragma once

#include <ostream>

#include "platform/platform.h"
#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

// Runs the read or play command on the desktop and returns the exit code.
// For play, the summary goes to `out` and the progress to `err`; with
// options.refereeFile, the practice referee's tally read from that file is
// the truth the counts must match.
int RunOnDesktop(Platform& platform, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace dw::cli

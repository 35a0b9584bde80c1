// daubwise-cli on the X display in DISPLAY: the game is whatever window
// shows it there, a browser or daubwise-practice's window.
#pragma once

#include <ostream>

#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

// Runs the read or play command on X11 and returns the exit code: 2 with a
// one-line reason on `err` when there is no usable X display (a Wayland
// session without X11 access, no DISPLAY). For play, the summary goes to
// `out` and the progress to `err`; with options.refereeFile, the practice
// referee's tally read from that file is the truth the counts must match.
int RunOnX11(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace dw::cli

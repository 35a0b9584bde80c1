// daubwise-cli on a Wayland desktop: the game is looked for on the monitor
// the desktop portal (or GNOME Mutter) casts.
#pragma once

#include <ostream>

#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

// Runs the read or play command on Wayland and returns the exit code: 2 with
// a one-line reason on `err` when no session could be opened (no portal,
// permission refused). The portal's restore token is kept in the settings
// folder, so that only the first start asks.
int RunOnWayland(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace dw::cli

// daubwise-cli on the Windows desktop: the game is whatever window shows it
// there, a browser or daubwise-practice.exe's window.
#pragma once

#include <ostream>

#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

// Runs the read or play command on the Win32 desktop and returns the exit
// code, as RunOnDesktop.
int RunOnWin32(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace dw::cli

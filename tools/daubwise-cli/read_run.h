// The read command: the engine reads the game once and says what it sees.
#pragma once

#include <ostream>

#include "platform/platform.h"
#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

// Returns the process exit code: 0 when the game was located and read.
int RunRead(const Options& options, std::ostream& out, std::ostream& err);

// Reads whatever game the desktop shows, once, and reports it; the exit code
// as for RunRead.
int ReadOnDesktop(Platform& platform, std::ostream& out, std::ostream& err);

}  // namespace dw::cli

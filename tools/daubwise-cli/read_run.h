// The read command: the engine reads the game once and says what it sees.
#pragma once

#include <ostream>

#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

// Returns the process exit code: 0 when the game was located and read.
int RunRead(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace dw::cli

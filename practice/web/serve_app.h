// daubwise-practice's serving mode: the practice table behind the loopback
// HTTP server until the process is asked to end.
#pragma once

#include <filesystem>

#include "practice/practice_table.h"

namespace dw::practice {

// Serves the table on 127.0.0.1:`port` (0: a free port) and prints the page's
// address on standard output. The referee's tally is kept in `refereeFile`
// as by the window, and printed at the end. SIGINT and SIGTERM end the run.
// Returns the process exit code: 0, 1 when the referee file could not be
// written, 2 when the port cannot be bound.
int RunPracticeServer(const TableOptions& options, const std::filesystem::path& refereeFile,
                      int port);

}  // namespace dw::practice

// daubwise-practice's window mode: the practice table in a window on the
// desktop until the window closes or the process is asked to end.
#pragma once

#include <filesystem>

#include "practice/practice_table.h"

namespace dw::practice {

// Runs the window (Qt; on Windows a plain Win32 window, practice/win32_window). The referee's tally
// is printed on standard output at the end, and, with a `refereeFile`, kept in that file from the
// first frame on (rewritten whenever it changes) and written once more at the end. SIGINT and
// SIGTERM close the window as the Quit button does. Returns the process exit code: 0, or 1 when the
// referee file could not be written, 2 when there is no display to open the window on. With a
// `stateFile`, what the table shows is kept there for a scripted user (practice/table_state.h),
// rewritten whenever a painted frame shows something else.
int RunPracticeWindow(int& argc, char** argv, const TableOptions& options,
                      const std::filesystem::path& refereeFile,
                      const std::filesystem::path& stateFile = {});

}  // namespace dw::practice

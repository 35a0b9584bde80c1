// The template pack on the command line: loading the user's pack before a
// run, cutting templates from screenshots into a pack, and telling which
// ids the user's pack provides.
#pragma once

#include <filesystem>
#include <ostream>

#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

// The settings folder of a run: --settings-folder, else the usual one.
std::filesystem::path SettingsFolderOf(const Options& options);

// Reads and installs the user's template pack, as Daubwise does at start;
// skipped files go to the debug log of the settings folder.
void LoadUserPackForRun(const Options& options);

// daubwise-cli cut. 0 when every shot was cut with nothing at odds with
// the pack.
int RunCut(const Options& options, std::ostream& out, std::ostream& err);

// daubwise-cli pack-status.
int RunPackStatus(const Options& options, std::ostream& out);

}  // namespace dw::cli

// Where the running program's executable is, for the files kept beside it.
// Built by the system's backend (platform/posix, platform/win32/files).
#pragma once

#include <filesystem>

namespace dw {

// The executable's full path; empty when the system does not tell.
std::filesystem::path RunningProgramFile();

}  // namespace dw

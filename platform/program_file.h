// Where the running program's executable is, for the files kept beside it,
// and where this user's Daubwise keeps its settings otherwise.
// Built by the system's backend (platform/posix, platform/win32/files).
#pragma once

#include <filesystem>

namespace dw {

// The executable's full path; empty when the system does not tell.
std::filesystem::path RunningProgramFile();

// The folder this user's Daubwise programs keep their settings and pack in
// when the program's own folder holds no settings file: the system's rule
// (platform/user_settings_folder.h) applied to this process's environment.
// Empty when the environment names no such folder. Not created here.
std::filesystem::path UserSettingsFolder();

}  // namespace dw

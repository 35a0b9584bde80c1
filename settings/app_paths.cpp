/*
 * Works out the settings file's path in one chain, from the running executable's folder through
 * the choice between a portable and a user's file; the settings and diagnostics folders are that
 * path without its file name. Nothing is cached, so a settings file put beside the executable
 * counts from the next call.
 */
#include "settings/app_paths.h"

#include <system_error>

#include "platform/program_file.h"

namespace dw {
namespace fs = std::filesystem;

fs::path GetAppDirectory() {
    const fs::path executable = RunningProgramFile();
    if (executable.has_parent_path()) return executable.parent_path();
    std::error_code error;
    fs::path current = fs::current_path(error);
    return error ? fs::path(".") : current;
}

fs::path ResolvePath(const fs::path& baseDirectory, const fs::path& fileName) {
    if (fileName.is_absolute()) return fileName;
    // Folded as text without asking the disk: "/opt/x" with "../a" gives "/opt/a", whether or not
    // either exists.
    return (baseDirectory / fileName).lexically_normal();
}

fs::path ChooseSettingsFile(const fs::path& appDirectory, const fs::path& userSettingsFolder) {
    const fs::path besideExecutable = appDirectory / kSettingsFileName;
    std::error_code error;
    // With the error code the check cannot throw on a file system error; it then yields false and
    // the user's folder is tried.
    if (fs::exists(besideExecutable, error)) return besideExecutable;
    if (userSettingsFolder.empty()) return {};
    return userSettingsFolder / kSettingsFileName;
}

fs::path SettingsFilePath() {
    return ChooseSettingsFile(GetAppDirectory(), UserSettingsFolder());
}

fs::path SettingsFolder() {
    return SettingsFilePath().parent_path();
}

fs::path DiagnosticsDirectory() {
    return SettingsFolder();
}

}  // namespace dw

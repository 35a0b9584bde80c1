#include "settings/app_paths.h"

#include <cstdlib>
#include <system_error>

#include "platform/program_file.h"
#include "settings/text_file.h"

namespace dw {
namespace fs = std::filesystem;

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

fs::path GetAppDirectory() {
    const fs::path executable = RunningProgramFile();
    if (executable.has_parent_path()) return executable.parent_path();
    std::error_code error;
    fs::path current = fs::current_path(error);
    return error ? fs::path(".") : current;
}

fs::path ResolvePath(const fs::path& baseDirectory, const fs::path& fileName) {
    if (fileName.is_absolute()) return fileName;
    return (baseDirectory / fileName).lexically_normal();
}

fs::path ChooseSettingsFile(const fs::path& appDirectory, std::string_view xdgConfigHome,
                            std::string_view home) {
    const fs::path besideExecutable = appDirectory / kSettingsFileName;
    std::error_code error;
    if (fs::exists(besideExecutable, error) || CanCreateFilesIn(appDirectory)) {
        return besideExecutable;
    }
    // Relative values of XDG_CONFIG_HOME are to be ignored, as the base
    // directory convention says.
    if (const fs::path xdg(xdgConfigHome); xdg.is_absolute()) {
        return xdg / "daubwise" / kSettingsFileName;
    }
    if (!home.empty()) return fs::path(home) / ".config" / "daubwise" / kSettingsFileName;
    return besideExecutable;
}

fs::path SettingsFilePath() {
    return ChooseSettingsFile(GetAppDirectory(), Environment("XDG_CONFIG_HOME"),
                              Environment("HOME"));
}

fs::path DiagnosticsDirectory() {
    return SettingsFilePath().parent_path();
}

}  // namespace dw

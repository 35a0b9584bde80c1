/*
 * Looks for a shipped file in the executable's folder first and the share folder second, asking
 * the disk on each call.
 */
#include "settings/data_files.h"

#include <system_error>

#include "settings/app_paths.h"

namespace dw {
namespace fs = std::filesystem;

std::vector<fs::path> DataDirectories(const fs::path& appDirectory) {
    // The ".." folds away: "/usr/bin" leads to "/usr/share/daubwise".
    return {appDirectory.lexically_normal(),
            ResolvePath(appDirectory, fs::path("..") / "share" / "daubwise")};
}

fs::path FindDataFile(const fs::path& appDirectory, const fs::path& name) {
    if (name.is_absolute()) return name;
    for (const fs::path& folder : DataDirectories(appDirectory)) {
        const fs::path candidate = ResolvePath(folder, name);
        std::error_code error;
        // A folder of that name does not count, and a failed check moves on to the next place.
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return ResolvePath(appDirectory, name);
}

}  // namespace dw

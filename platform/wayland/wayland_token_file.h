// Where the desktop portal's restore token is kept: a file in the settings
// folder, beside the settings file.
#pragma once

#include <filesystem>

namespace dw {

inline constexpr const char* kWaylandTokenFileName = "portal-restore-token";

// Empty when the settings folder is unknown: no token is kept then.
inline std::filesystem::path WaylandTokenFile(const std::filesystem::path& settingsFolder) {
    if (settingsFolder.empty()) return {};
    return settingsFolder / kWaylandTokenFileName;
}

}  // namespace dw

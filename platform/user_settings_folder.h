// The per-user settings folder by each system's convention, from the
// environment's values, so that the rules can be checked on any system.
#pragma once

#include <filesystem>
#include <string_view>

namespace dw {

// POSIX desktops: $XDG_CONFIG_HOME/daubwise, or ~/.config/daubwise when
// XDG_CONFIG_HOME is unset, empty or relative (the base directory
// convention says relative values are to be ignored). Empty when HOME is
// needed and not absolute either.
inline std::filesystem::path XdgSettingsFolder(std::string_view xdgConfigHome,
                                               std::string_view home) {
    if (const std::filesystem::path xdg(xdgConfigHome); xdg.is_absolute()) return xdg / "daubwise";
    if (const std::filesystem::path homeFolder(home); homeFolder.is_absolute())
        return homeFolder / ".config" / "daubwise";
    return {};
}

// Windows: %APPDATA%\Daubwise, the user's roaming application data. Empty
// when APPDATA is unset or not absolute.
inline std::filesystem::path AppDataSettingsFolder(const std::filesystem::path& appData) {
    if (!appData.is_absolute()) return {};
    return appData / "Daubwise";
}

}  // namespace dw

// Where Daubwise keeps its files, and how a file name from the settings is
// turned into a path.
//
// The settings file "RazurerIdoru.ini" lives beside the executable when that
// folder already holds it or when files can be created there (a portable
// install, a build tree). Otherwise it lives in $XDG_CONFIG_HOME/daubwise/,
// or ~/.config/daubwise/ when XDG_CONFIG_HOME is unset, empty or relative.
// That folder is created on the first write, not before.
#pragma once

#include <filesystem>
#include <string_view>

namespace dw {

inline constexpr std::string_view kSettingsFileName = "RazurerIdoru.ini";

// The folder that holds the running executable (no trailing separator).
// Falls back to the current folder when the system does not say.
std::filesystem::path GetAppDirectory();

// The full path of a file named in the settings (the start-up sound): an
// absolute path is returned unchanged; anything else is taken below
// `baseDirectory` (callers pass GetAppDirectory()), with "." and ".."
// steps and doubled separators folded away.
std::filesystem::path ResolvePath(const std::filesystem::path& baseDirectory,
                                  const std::filesystem::path& fileName);

// The choice described at the top of this file, from the executable's folder
// and the values of XDG_CONFIG_HOME and HOME (empty when unset). When no
// place qualifies at all, the executable's folder is returned: reads then
// give the defaults and writes fail quietly.
std::filesystem::path ChooseSettingsFile(const std::filesystem::path& appDirectory,
                                         std::string_view xdgConfigHome, std::string_view home);

// ChooseSettingsFile for this process and its environment.
std::filesystem::path SettingsFilePath();

// The folder for diagnostic files (the debug log, bitmaps of unknown glyphs):
// the settings file's folder. It may not exist yet; writers create it.
std::filesystem::path DiagnosticsDirectory();

}  // namespace dw

// Where Daubwise keeps its files, and how a file name from the settings is
// turned into a path.
//
// Every Daubwise program (the window, daubwise-cli, the practice table) keeps
// one settings folder: the settings file "RazurerIdoru.ini", the user's
// template pack beside it, the debug log. It is the executable's own folder
// only when that already holds the settings file (a portable copy);
// otherwise the user's folder (UserSettingsFolder(): ~/.config/daubwise/ or
// %APPDATA%\Daubwise\), so an installed program never writes beside
// itself. That folder is created on the first write, not before.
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
// and the user's settings folder. Empty when neither qualifies (no settings
// file beside the program and no user folder known): reads then give the
// defaults and writes fail.
std::filesystem::path ChooseSettingsFile(const std::filesystem::path& appDirectory,
                                         const std::filesystem::path& userSettingsFolder);

// ChooseSettingsFile for this process and its environment.
std::filesystem::path SettingsFilePath();

// The folder of SettingsFilePath(), which holds the user's pack; empty as
// that is.
std::filesystem::path SettingsFolder();

// The folder for diagnostic files (the debug log, bitmaps of unknown glyphs):
// the settings file's folder. It may not exist yet; writers create it.
std::filesystem::path DiagnosticsDirectory();

}  // namespace dw

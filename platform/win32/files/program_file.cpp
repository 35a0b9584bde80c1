#include "platform/program_file.h"

#include <windows.h>

#include <cstdlib>

#include <string>

#include "platform/user_settings_folder.h"

namespace dw {

std::filesystem::path RunningProgramFile() {
    // GetModuleFileNameW cuts the path to the buffer and says so only by
    // filling it: grow until the path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 8; ++attempt) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
    return {};
}

std::filesystem::path UserSettingsFolder() {
    // The wide form keeps a user name outside the ANSI code page intact.
    const wchar_t* appData = _wgetenv(L"APPDATA");
    return AppDataSettingsFolder(appData ? std::filesystem::path(appData)
                                         : std::filesystem::path());
}

}  // namespace dw

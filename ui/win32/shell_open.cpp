#include "ui/win32/shell_open.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <filesystem>
#include <system_error>

#include "app/rooms.h"
#include "platform/win32/text_conversion.h"

namespace dw::win32 {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

std::wstring LocalFileOf(std::string_view address) {
    if (!address.starts_with(kFileScheme)) return {};
    std::string_view path = address.substr(kFileScheme.size());
    // "file:///C:/..." names the same file as "file://C:/...".
    if (path.size() > 2 && path[0] == '/' && path[2] == ':') path.remove_prefix(1);
    std::filesystem::path file(ToWide(path));
    file.make_preferred();
    return file.wstring();
}

bool OpenInShell(std::string_view address) {
    std::wstring target;
    if (IsWebAddress(address)) {
        target = ToWide(address);
    } else {
        target = LocalFileOf(address);
        std::error_code error;
        if (target.empty() || !std::filesystem::is_regular_file(target, error)) return false;
        // Only a page: the shell would run a program just as readily.
        const std::wstring extension = std::filesystem::path(target).extension().wstring();
        if (_wcsicmp(extension.c_str(), L".html") != 0 && _wcsicmp(extension.c_str(), L".htm") != 0)
            return false;
    }
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecute reports success as a value above 32.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace dw::win32

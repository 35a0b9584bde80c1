// std::fopen for a path in the system's own encoding: UTF-16 on Windows,
// where fopen would take the path in the ANSI code page. Mode "wbx" creates
// a file that must not exist yet; Windows' C runtime does not know the "x",
// so there it is an open with _O_EXCL.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace dw {

inline std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    const std::string_view text(mode);
    if (text == "wbx") {
        const int descriptor =
            _wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (descriptor < 0) return nullptr;
        std::FILE* file = _fdopen(descriptor, "wb");
        if (file == nullptr) _close(descriptor);
        return file;
    }
    return _wfopen(path.c_str(), std::wstring(text.begin(), text.end()).c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

}  // namespace dw

#include "platform/regular_file.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

namespace dw {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

RegularFileContents Refused(std::string problem) {
    return {{}, std::move(problem)};
}

}  // namespace

RegularFileContents ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder open too, so that it can be
    // named as what it is. Sharing everything keeps other programs free to
    // write or replace the file meanwhile.
    const HANDLE opened = CreateFileW(file.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return Refused("it cannot be opened");
    const FileHandle handle(opened);
    // Pipes, consoles and devices such as NUL are not disk files.
    if (GetFileType(handle.get()) != FILE_TYPE_DISK)
        return Refused("it is not a regular file (a FIFO, a device or a socket)");
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle.get(), &information))
        return Refused("it cannot be read");
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Refused("it is a folder");
    const std::uintmax_t size =
        (std::uintmax_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    if (size > maxBytes) return Refused(tooLarge);

    // The file may grow while it is read: one byte more than allowed tells.
    RegularFileContents contents;
    contents.bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == contents.bytes.size()) {
            if (filled > maxBytes) return Refused(tooLarge);
            contents.bytes.resize(std::min<std::uintmax_t>(2 * filled, maxBytes + 1));
        }
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(contents.bytes.size() - filled, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(handle.get(), contents.bytes.data() + filled, wanted, &got, nullptr))
            return Refused("it cannot be read");
        if (got == 0) break;
        filled += got;
    }
    if (filled > maxBytes) return Refused(tooLarge);
    contents.bytes.resize(filled);
    return contents;
}

}  // namespace dw

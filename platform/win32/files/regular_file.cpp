#include "platform/regular_file.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "platform/bounded_read.h"

namespace dw {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

}  // namespace

RegularFileContents ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    using namespace bounded_read;
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder open too, so that it can be
    // named as what it is. Sharing everything keeps other programs free to
    // write or replace the file meanwhile.
    const HANDLE opened = CreateFileW(file.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return CannotOpen();
    const FileHandle handle(opened);
    // Pipes, consoles and devices such as NUL are not disk files.
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) return NotRegular();
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle.get(), &information)) return CannotRead();
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Folder();
    const std::uintmax_t size =
        (std::uintmax_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    return ReadToTheEnd(size, maxBytes, [&handle](std::uint8_t* buffer, std::size_t count) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(handle.get(), buffer, wanted, &got, nullptr)) return -1L;
        return static_cast<long>(got);
    });
}

}  // namespace dw

#include "platform/file_safety.h"

#include <io.h>
#include <windows.h>

#include <system_error>

namespace dw {
namespace {

HANDLE ToHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Windows locks byte ranges of files, not folders: a folder is locked
// through a file inside it that every locker opens.
std::filesystem::path LockFileFor(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error) ? path / ".lock" : path;
}

}  // namespace

ExclusiveFileLock::ExclusiveFileLock(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    // Shared for everything, so that holding the lock keeps nobody from
    // reading the file or renaming another over it.
    const HANDLE handle = CreateFileW(LockFileFor(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    // The first byte, and only that: a lock may lie beyond the file's end.
    // Without LOCKFILE_FAIL_IMMEDIATELY the call waits for the lock.
    OVERLAPPED range{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &range)) {
        CloseHandle(handle);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (!Held()) return;
    OVERLAPPED range{};
    UnlockFileEx(ToHandle(handle_), 0, 1, 0, &range);
    CloseHandle(ToHandle(handle_));
}

bool SyncFileToDisk(std::FILE* file) {
    const intptr_t handle = _get_osfhandle(_fileno(file));
    if (handle == -1) return false;
    return FlushFileBuffers(ToHandle(handle)) != FALSE;
}

bool SyncFolderToDisk(const std::filesystem::path&) {
    // Windows has no flush for a folder's entries; RenameReplacing writes
    // the rename through.
    return true;
}

bool RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

}  // namespace dw

// What a program needs to replace a small file safely when other processes
// may do the same at once and the power may fail: an exclusive advisory lock
// and flushing a file and its folder to the disk. Declared here, built by the
// system's backend (platform/posix, platform/win32/files).
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace dw {

// Holds an exclusive advisory lock on an existing file or folder from
// construction until destruction; nothing is created or changed there. The
// lock is between open handles: other processes, and other objects in this
// process, that lock the same path wait in their constructor until it is
// released. Held() is false when the path could not be opened or locked;
// nothing is locked then. (Windows cannot lock a folder: there the lock is
// on the file ".lock" inside it, created when missing.)
class ExclusiveFileLock {
public:
    explicit ExclusiveFileLock(const std::filesystem::path& path);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool Held() const { return handle_ != -1; }

private:
    // A file descriptor, or a Windows HANDLE; -1 for none.
    std::intptr_t handle_ = -1;
};

// Makes the written contents of an open file durable (after fflush). False
// when the system reports an error.
bool SyncFileToDisk(std::FILE* file);

// Makes a folder's entries (a rename into it, a new file) durable.
bool SyncFolderToDisk(const std::filesystem::path& folder);

// Renames `from` to `to` in one step, replacing a file `to` that exists.
// On Windows the rename is durable when this returns; elsewhere call
// SyncFolderToDisk afterwards.
bool RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace dw

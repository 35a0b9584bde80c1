// What a program needs to replace a small file safely when other processes
// may do the same at once and the power may fail: an exclusive advisory lock
// and flushing a file and its folder to the disk. Declared here, built by the
// system's backend (platform/posix; a Windows build provides the same three
// with LockFileEx on a file kept beside the locked path, FlushFileBuffers,
// and nothing to do for a folder).
#pragma once

#include <cstdio>
#include <filesystem>

namespace dw {

// Holds an exclusive advisory lock on an existing file or folder from
// construction until destruction; nothing is created or changed there. The
// lock is between open handles: other processes, and other objects in this
// process, that lock the same path wait in their constructor until it is
// released. Held() is false when the path could not be opened or locked;
// nothing is locked then.
class ExclusiveFileLock {
public:
    explicit ExclusiveFileLock(const std::filesystem::path& path);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool Held() const { return handle_ >= 0; }

private:
    int handle_ = -1;
};

// Makes the written contents of an open file durable (after fflush). False
// when the system reports an error.
bool SyncFileToDisk(std::FILE* file);

// Makes a folder's entries (a rename into it, a new file) durable.
bool SyncFolderToDisk(const std::filesystem::path& folder);

}  // namespace dw

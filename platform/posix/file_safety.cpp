/*
 * Carries out the locking, flushing and renaming with POSIX calls. The lock belongs to a
 * descriptor that the object keeps open for its whole life.
 */
#include "platform/file_safety.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace dw {

ExclusiveFileLock::ExclusiveFileLock(const std::filesystem::path& path) {
    // Without O_CREAT a missing path fails here; handle_ then stays -1.
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return;
    int result = 0;
    do {
        // A signal may interrupt the wait for another holder, so EINTR tries again; another error
        // gives up.
        result = ::flock(handle, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(handle);
        return;
    }
    handle_ = handle;
}

ExclusiveFileLock::~ExclusiveFileLock() {
    // Closing the file releases the lock.
    if (Held()) ::close(static_cast<int>(handle_));
}

bool SyncFileToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0;
}

bool SyncFolderToDisk(const std::filesystem::path& folder) {
    // O_DIRECTORY refuses a path that is not a folder.
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

bool RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace dw

// Whole-file reads and crash-safe whole-file replacement for the small text
// files that the user may also edit by hand (the settings file).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_safety.h"

namespace dw {

// The file's bytes, unchanged; an empty text when the file does not exist;
// nothing when it exists but cannot be read (a folder, no permission, an I/O
// error), so that a caller never takes an unreadable file for an empty one
// and overwrites what the user has in it.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

// Replaces the file's contents so that any reader, and the file after a crash
// or a full disk, holds either the old contents or the new ones: the text is
// written to a new file in the same folder, which then takes the file's name.
// Missing folders on the way are created, readable by the owner only. A file
// reached through a symbolic link is replaced where the link points, so the
// link stays. The old file's permission bits carry over, and a file that
// cannot be written to (read-only) is not replaced. Returns false, with
// the old file untouched and no temporary file left behind, when any step
// fails.
//
// The new file is flushed to the disk before it takes the name, and the
// folder after, so that after a power cut the file holds the old contents or
// the new ones. Temporary files that an earlier writer of this file left when
// it died are removed first; so writers that may run at once hold
// LockTextFile around their read-modify-replace.
bool ReplaceTextFile(const std::filesystem::path& file, std::string_view contents);

// Takes the exclusive advisory lock of a file for one read-modify-replace:
// the lock of the folder that holds it (made when missing), since the file
// itself is replaced by every write and a lock on it would go with the old
// one. Other processes and threads that ask for it wait. Not Held() when the
// folder cannot be made or opened (where writing fails anyway).
std::unique_ptr<ExclusiveFileLock> LockTextFile(const std::filesystem::path& file);

// True when a new file can be created in the folder; checked by creating and
// removing one, because permission bits alone do not tell (owner, root,
// read-only mounts).
bool CanCreateFilesIn(const std::filesystem::path& folder);

}  // namespace dw

// Reading a whole file that other programs or the user may have replaced by
// something else under the expected name: a folder, a FIFO that never ends
// its data, a device such as /dev/zero that never ends at all, or a huge
// file. Only an ordinary file of a bounded size is read. The kind and size
// are those of the file as opened, so nothing can be swapped in between the
// check and the reading. Built by the system's backend (platform/posix,
// platform/win32/files).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dw {

struct RegularFileContents {
    std::vector<std::uint8_t> bytes;
    // Why nothing was read, in words that follow a file's name ("it is a
    // folder"); empty when `bytes` holds the whole file.
    std::string problem;
};

// The bytes of `file` when it is a regular file (or a link to one) of at
// most `maxBytes` bytes; otherwise no bytes and the problem. Opening never
// waits for a writer, and no more than `maxBytes` + 1 bytes are ever read.
RegularFileContents ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace dw

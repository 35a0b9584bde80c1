// What both backends of ReadRegularFile share: the words for each problem
// and the reading itself, which stops one byte past the limit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/regular_file.h"

namespace dw::bounded_read {

inline RegularFileContents Refused(std::string problem) {
    return {{}, std::move(problem)};
}

inline RegularFileContents CannotOpen() {
    return Refused("it cannot be opened");
}
inline RegularFileContents CannotRead() {
    return Refused("it cannot be read");
}
inline RegularFileContents Folder() {
    return Refused("it is a folder");
}
inline RegularFileContents NotRegular() {
    return Refused("it is not a regular file (a FIFO, a device or a socket)");
}
inline RegularFileContents TooLarge(std::uintmax_t maxBytes) {
    return Refused("it is larger than " + std::to_string(maxBytes) + " bytes");
}

// Reads until `readSome(buffer, count)` gives 0 (the end); it gives the bytes
// it read, or less than 0 on an error. `size` is the file's size when it
// was opened. The file may grow meanwhile: one byte more than `maxBytes`
// tells, and no more is read.
template <typename ReadSome>
RegularFileContents ReadToTheEnd(std::uintmax_t size, std::uintmax_t maxBytes, ReadSome readSome) {
    if (size > maxBytes) return TooLarge(maxBytes);
    RegularFileContents contents;
    contents.bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == contents.bytes.size()) {
            if (filled > maxBytes) return TooLarge(maxBytes);
            contents.bytes.resize(std::min<std::uintmax_t>(2 * filled, maxBytes + 1));
        }
        const auto got = readSome(contents.bytes.data() + filled, contents.bytes.size() - filled);
        if (got < 0) return CannotRead();
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) return TooLarge(maxBytes);
    contents.bytes.resize(filled);
    return contents;
}

}  // namespace dw::bounded_read

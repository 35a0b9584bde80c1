#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace dw {
namespace {

// Closes the descriptor it was given.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }

private:
    int fd_;
};

RegularFileContents Refused(std::string problem) {
    return {{}, std::move(problem)};
}

}  // namespace

RegularFileContents ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer. O_NOCTTY:
    // a terminal device must not become ours.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) return Refused("it cannot be opened");
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) return Refused("it cannot be read");
    if (S_ISDIR(status.st_mode)) return Refused("it is a folder");
    if (!S_ISREG(status.st_mode))
        return Refused("it is not a regular file (a FIFO, a device or a socket)");
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return Refused(tooLarge);

    // The file may grow while it is read: one byte more than allowed tells.
    RegularFileContents contents;
    contents.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == contents.bytes.size()) {
            if (filled > maxBytes) return Refused(tooLarge);
            contents.bytes.resize(std::min<std::uintmax_t>(2 * filled, maxBytes + 1));
        }
        const ssize_t got =
            ::read(fd.Get(), contents.bytes.data() + filled, contents.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Refused("it cannot be read");
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) return Refused(tooLarge);
    contents.bytes.resize(filled);
    return contents;
}

}  // namespace dw

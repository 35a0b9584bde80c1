/*
 * Opens the path first and then asks fstat about the open descriptor, so the checks and the
 * reading concern the same file. Descriptor closes it on every return, and ReadToTheEnd does the
 * bounded reading through the lambda.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/bounded_read.h"

namespace dw {
namespace {

// Closes the descriptor it was given.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

RegularFileContents ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    using namespace bounded_read;
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer. O_NOCTTY:
    // a terminal device must not become ours.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) return CannotOpen();
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) return CannotRead();
    if (S_ISDIR(status.st_mode)) return Folder();
    if (!S_ISREG(status.st_mode)) return NotRegular();
    // The size sets the first buffer, not the end: for 10 bytes it holds 11, and a second read
    // giving 0 confirms the end.
    return ReadToTheEnd(static_cast<std::uintmax_t>(status.st_size), maxBytes,
                        [&fd](std::uint8_t* buffer, std::size_t count) {
                            ssize_t got = 0;
                            do {
                                got = ::read(fd.Get(), buffer, count);
                            } while (got < 0 && errno == EINTR);
                            return got;
                        });
}

}  // namespace dw

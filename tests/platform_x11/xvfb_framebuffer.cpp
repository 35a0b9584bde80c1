/*
 * Maps an X server's framebuffer file into memory and copies pictures straight into its pixels.
 * The constructor opens and maps the file, then reads from the header where the pixels start and
 * how long a line is; Write depends on those values. A failed open or mapping leaves the base
 * pointer null, so Usable must be asked before Write.
 */
#include "tests/platform_x11/xvfb_framebuffer.h"

#include <X11/XWDFile.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace dw::testing {

XvfbFramebuffer::XvfbFramebuffer(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDWR);
    if (fd < 0) return;
    struct stat status {};
    if (fstat(fd, &status) == 0 && status.st_size > static_cast<off_t>(sizeof(XWDFileHeader))) {
        size_ = static_cast<std::size_t>(status.st_size);
        void* memory = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (memory != MAP_FAILED) base_ = static_cast<unsigned char*>(memory);
    }
    // The mapping outlives the descriptor, so closing here is right on success and on failure.
    close(fd);
    if (!base_) return;
    // The file is an XWD dump: a header of 32-bit numbers, most significant
    // byte first, then the colour map, then the pixels.
    const auto field = [&](std::size_t offset) {
        std::uint32_t value = 0;
        std::memcpy(&value, base_ + offset, 4);
        return ntohl(value);
    };
    bytesPerLine_ = field(offsetof(XWDFileHeader, bytes_per_line));
    bitsPerPixel_ = field(offsetof(XWDFileHeader, bits_per_pixel));
    // With a header of 160 bytes and 256 colours of 12 bytes each, the pixels start at byte 160 +
    // 3072 = 3232.
    pixels_ = base_ + field(offsetof(XWDFileHeader, header_size)) +
              field(offsetof(XWDFileHeader, ncolors)) * sizeof(XWDColor);
}

XvfbFramebuffer::~XvfbFramebuffer() {
    if (base_) munmap(base_, size_);
}

bool XvfbFramebuffer::Usable() const {
    return base_ && bitsPerPixel_ == 32;
}

void XvfbFramebuffer::Write(const PixelImage& picture, Point at) {
    for (int y = 0; y < picture.Height(); ++y) {
        // Nothing is clipped: the caller keeps the whole picture on the screen. With 5120 bytes a
        // line, the point (10, 2) starts at byte 2 * 5120 + 10 * 4 = 10280.
        unsigned char* row = pixels_ + static_cast<std::size_t>(at.y + y) * bytesPerLine_ +
                             static_cast<std::size_t>(at.x) * 4;
        std::memcpy(row, picture.Row(y), static_cast<std::size_t>(picture.Width()) * 4);
    }
}

}  // namespace dw::testing

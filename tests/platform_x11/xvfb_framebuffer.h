// The framebuffer of an Xvfb started with -fbdir, mapped into the test's
// memory: pixels written here are on the screen at once, and the X server
// knows nothing of them, so no DAMAGE report tells of the change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace dw::testing {

class XvfbFramebuffer {
public:
    // `file`: the server's file for screen 0 ("Xvfb_screen0" in the folder).
    explicit XvfbFramebuffer(const std::filesystem::path& file);
    ~XvfbFramebuffer();
    XvfbFramebuffer(const XvfbFramebuffer&) = delete;
    XvfbFramebuffer& operator=(const XvfbFramebuffer&) = delete;

    // Mapped, with 32 bits a pixel.
    bool Usable() const;
    // Writes the picture with its top-left pixel at a screen point.
    void Write(const PixelImage& picture, Point at);

private:
    unsigned char* base_ = nullptr;
    std::size_t size_ = 0;
    unsigned char* pixels_ = nullptr;
    std::uint32_t bytesPerLine_ = 0;
    std::uint32_t bitsPerPixel_ = 0;
};

}  // namespace dw::testing

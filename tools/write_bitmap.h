// How the command-line tools write a picture: a 24-bit BMP file, its path
// printed on success and the reason on stderr otherwise.
#pragma once

#include <cstdio>
#include <filesystem>

#include "platform/pixel_image.h"
#include "vision/cx_image.h"

namespace dw::tools {

// Writes without naming the file on success.
inline bool SaveBitmap(const PixelImage& picture, const std::filesystem::path& path) {
    CxImage image;
    if (!image.FromPlatformBitmap(picture) || !image.SaveToFile(path, CXIMAGE_FORMAT_BMP)) {
        std::fprintf(stderr, "%s: %s\n", path.string().c_str(), image.LastError().c_str());
        return false;
    }
    return true;
}

inline bool WriteBitmap(const PixelImage& picture, const std::filesystem::path& path) {
    if (!SaveBitmap(picture, path)) return false;
    std::printf("%s\n", path.string().c_str());
    return true;
}

}  // namespace dw::tools

// Screenshots as the user saves them: BMP or PNG files.
#pragma once

#include <filesystem>
#include <string>

#include "platform/pixel_image.h"

namespace dw::cli {

// The picture of a BMP or PNG file (told apart by their first bytes); empty
// with `error` saying why when the file cannot be read.
PixelImage ReadScreenshot(const std::filesystem::path& file, std::string& error);

// Writes `picture` as a PNG file; false with `error` saying why when it
// cannot (a build without libpng writes none).
bool WriteScreenshot(const PixelImage& picture, const std::filesystem::path& file,
                     std::string& error);

}  // namespace dw::cli

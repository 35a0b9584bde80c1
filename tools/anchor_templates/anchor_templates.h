// The three templates by which the game area is found: a patch of the game's
// picture (151) and two appearances of the left edge of the end-screen
// button (152, 153).
#pragma once

#include <array>

#include "vision/cx_image.h"

namespace dw {

inline constexpr std::array<int, 3> kAnchorTemplateIds{151, 152, 153};

// The template as the 24-bit image written to resources/bitmaps/<id>.bmp;
// an empty image for another id.
CxImage MakeAnchorTemplate(int id);

}  // namespace dw

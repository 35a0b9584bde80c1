// The size of the main window's skin area on screens above 96 dots per inch:
// the program's pictures are not scaled, the window is only made larger so
// that the platform's bigger fonts fit.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace dw {

// Nothing at 96 dots per inch or below (the skin's own size is kept);
// otherwise the skin size times 1.03 across and 1.18, 1.21 or 1.39 down
// (above 96, 120 and 144 dots per inch), truncated.
std::optional<Size> ScaledWindowSize(Size skin, int dotsPerInchX, int dotsPerInchY);

}  // namespace dw

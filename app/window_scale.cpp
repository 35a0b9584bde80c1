/*
 * Picks fixed growth factors from the mean of the two resolutions.
 */
#include "app/window_scale.h"

namespace dw {

std::optional<Size> ScaledWindowSize(Size skin, int dotsPerInchX, int dotsPerInchY) {
    const int dpi = (dotsPerInchX + dotsPerInchY) / 2;
    if (dpi <= 96) return std::nullopt;
    // 120 itself still takes 1.18: a height of 401 gives 473.18, cut to 473.
    const double down = dpi > 144 ? 1.39 : dpi > 120 ? 1.21 : 1.18;
    return Size{static_cast<int>(skin.width * 1.03), static_cast<int>(skin.height * down)};
}

}  // namespace dw

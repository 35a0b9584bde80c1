// The picture the pattern window paints: every pixel of its 600 x 500 area
// differs from its neighbours, so a copy that is off by one pixel or takes
// the colour channels in the wrong order does not equal it.
#pragma once

#include <cstdint>

namespace dw::testing {

inline constexpr int kPatternWidth = 600;
inline constexpr int kPatternHeight = 500;

// 0x00RRGGBB.
inline std::uint32_t PatternPixel(int x, int y) {
    const auto red = static_cast<std::uint32_t>(x & 0xFF);
    const auto green = static_cast<std::uint32_t>(y & 0xFF);
    const auto blue = static_cast<std::uint32_t>(0x40 + (x >> 8) * 0x10 + (y >> 8) * 0x40);
    return (red << 16) | (green << 8) | blue;
}

// The pattern changed `step` times over (step 0 is the pattern itself).
inline std::uint32_t ChangedPatternPixel(int x, int y, int step) {
    return PatternPixel(x, y) ^ (static_cast<std::uint32_t>(step) * 0x00203040u & 0x00FFFFFFu);
}

}  // namespace dw::testing

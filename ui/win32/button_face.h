// Which of its four pictures a picture button shows.
#pragma once

#include <cstddef>

namespace dw::win32 {

// The order of a ButtonLook's pictures.
enum class ButtonFace : std::size_t { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

// Pressed wins whatever the hover state; a button that becomes disabled
// while lit keeps the hover picture until the pointer leaves.
constexpr ButtonFace ChooseButtonFace(bool pressed, bool hover, bool disabled) {
    if (pressed) return ButtonFace::Pressed;
    if (hover) return ButtonFace::Hover;
    if (disabled) return ButtonFace::Disabled;
    return ButtonFace::Normal;
}

}  // namespace dw::win32

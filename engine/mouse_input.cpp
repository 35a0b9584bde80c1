#include "engine/mouse_input.h"

#include <algorithm>
#include <limits>

namespace dw {
namespace {

int ToAbsoluteAxis(int pixel, int extent) {
    if (extent <= 1) return 0;
    // Far off-screen points would leave the range of int, where the
    // conversion is undefined; they stop at its ends instead.
    const double position = 65535.0 / (extent - 1) * pixel;
    return static_cast<int>(std::clamp(position, double{std::numeric_limits<int>::min()},
                                       double{std::numeric_limits<int>::max()}));
}

}  // namespace

AbsoluteInputPoint ToAbsoluteInput(Point screen, Size screenSize) {
    return {ToAbsoluteAxis(screen.x, screenSize.width),
            ToAbsoluteAxis(screen.y, screenSize.height)};
}

void SendMouseMove(Input& input, Point screen) {
    input.MoveCursor(screen);
}

void SendButtonDown(Input& input) {
    input.SetButton(PrimaryButton(input), true);
}

void SendButtonUp(Input& input) {
    input.SetButton(PrimaryButton(input), false);
}

void SendClick(Input& input) {
    SendButtonDown(input);
    SendButtonUp(input);
}

bool IsPrimaryButtonDown(const Input& input) {
    return input.IsButtonDown(PrimaryButton(input));
}

bool MouseIsFree(const Input& input) {
    return !IsPrimaryButtonDown(input);
}

}  // namespace dw

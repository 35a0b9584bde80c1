// The input primitives from which every synthesised click is made, and the
// test of the user's hand on the mouse. They keep no state: the swap setting
// is read afresh on every call, so a user who swaps the buttons while the
// program runs is followed at once.
#pragma once

#include "platform/geometry.h"
#include "platform/platform.h"

namespace dw {

// A position in the absolute input range, 0 to 65535 across the primary
// display in each direction.
struct AbsoluteInputPoint {
    int dx = 0;
    int dy = 0;
    friend bool operator==(const AbsoluteInputPoint&, const AbsoluteInputPoint&) = default;
};

// dx = 65535.0 / (W - 1) * x and dy likewise, truncated toward zero, for a
// backend whose input takes that range rather than pixels. A display one
// pixel wide or high maps everything on that axis to 0.
AbsoluteInputPoint ToAbsoluteInput(Point screen, Size screenSize);

void SendMouseMove(Input& input, Point screen);
void SendButtonDown(Input& input);
void SendButtonUp(Input& input);
// Down and then at once up, with no pause between.
void SendClick(Input& input);

// True while the primary button is held down at this moment, by anyone.
bool IsPrimaryButtonDown(const Input& input);
bool MouseIsFree(const Input& input);

}  // namespace dw

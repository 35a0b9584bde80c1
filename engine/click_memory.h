// The engine's memory of its own clicks. A browser under load may show what
// a click did (a daub, a closed dialog) only most of a second later, while
// the next read comes sooner; a read made before the game had time to draw
// still shows the target as it was and must not lead to a second click on
// it. A target clicked is therefore left alone until a read made at least
// the draw allowance after the click; that read decides afresh, so a target
// it still shows as clickable is clicked again then.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace dw {

// The time the game is given to draw what a click changed: one play
// interval (the pace the user chose with the play speed), never less than
// a second, which covers the 600 to 850 ms a loaded browser was seen to take.
constexpr std::uint32_t DrawAllowanceMs(int playIntervalMs) {
    return playIntervalMs > 1000 ? static_cast<std::uint32_t>(playIntervalMs) : 1000u;
}

class ClickMemory {
public:
    // A press at the point (click coordinates) went to the game at the tick.
    void Clicked(Point clickPoint, std::uint32_t tick);
    // Whether a read made at `readTick` is too early to show what a click
    // at the point did. Clicks old enough for that read are forgotten.
    bool Blocks(Point clickPoint, std::uint32_t readTick, std::uint32_t allowanceMs);
    void Forget() { clicks_.clear(); }

private:
    struct Click {
        Point point;
        std::uint32_t tick = 0;
    };
    std::vector<Click> clicks_;
};

}  // namespace dw

// The hold-to-stop watch: the user takes the mouse back from auto-play by
// holding the primary button down for 3 s without moving the pointer more
// than 15 pixels; each larger move starts the 3 s again.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace dw {

class HoldToStopWatch {
public:
    static constexpr std::uint32_t kHoldMs = 3000;
    static constexpr double kStillDistance = 15.0;

    // Looks at the button and the pointer now; true once the button has been
    // held still for the whole hold time.
    bool Fires(const Input& input, std::uint32_t now);

private:
    Point anchor_{};
    std::uint32_t since_ = 0;
    bool started_ = false;
};

}  // namespace dw

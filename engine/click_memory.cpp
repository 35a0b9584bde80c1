#include "engine/click_memory.h"

#include <algorithm>

namespace dw {

void ClickMemory::Clicked(Point clickPoint, std::uint32_t tick) {
    std::erase_if(clicks_, [&](const Click& c) { return c.point == clickPoint; });
    clicks_.push_back({clickPoint, tick});
}

bool ClickMemory::Blocks(Point clickPoint, std::uint32_t readTick, std::uint32_t allowanceMs) {
    // Ticks wrap: the age is an unsigned difference, and a read from before
    // the click (a negative age) comes out huge, so it is asked as signed.
    const auto age = [&](const Click& c) { return static_cast<std::int32_t>(readTick - c.tick); };
    std::erase_if(clicks_,
                  [&](const Click& c) { return age(c) >= static_cast<std::int64_t>(allowanceMs); });
    return std::any_of(clicks_.begin(), clicks_.end(),
                       [&](const Click& c) { return c.point == clickPoint; });
}

}  // namespace dw

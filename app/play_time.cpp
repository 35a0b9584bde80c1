/*
 * Turns seconds into clock text and a numbered option into a limit in seconds.
 */
#include "app/play_time.h"

#include <cstdio>

namespace dw {

std::string FormatElapsed(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // For example, 90061 seconds leave 3661 once the whole day is dropped, shown as 01:01:01.
    const std::int64_t ofDay = seconds % (24 * 3600);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
    return text;
}

std::optional<std::int64_t> PlayTimeLimitSeconds(int playTime) {
    if (playTime < 1 || playTime > 6) return std::nullopt;
    constexpr std::int64_t kHours[] = {1, 2, 4, 8, 16, 24};
    return kHours[playTime - 1] * 3600;
}

}  // namespace dw

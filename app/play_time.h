// The auto-play clock: the elapsed time as the status line shows it, and the
// play-time limit chosen in the options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dw {

// "%H:%M:%S" of the elapsed seconds as a time of day: hours wrap at 24 and
// days are not shown. Negative spans (a wall clock set back) show as zero.
std::string FormatElapsed(std::int64_t seconds);

// The limit that PlayTime selects: 1 one hour, 2 two, 3 four, 4 eight,
// 5 sixteen, 6 a day; nothing for 0 or any other value.
std::optional<std::int64_t> PlayTimeLimitSeconds(int playTime);

}  // namespace dw

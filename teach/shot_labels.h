// What a user types about a screenshot that the screen cannot tell itself:
// the numbers on the cards, the tokens an end-of-round screen shows and the
// round's pattern. A small text file, for example:
//
//   # the cards row by row, left to right, the free centre as 0
//   card 1: 5 18 33 49 61  2 22 40 47 70  9 16 0 52 66  ...
//   pattern any-row
//   tokens 125
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board_types.h"

namespace dw::teach {

struct ShotLabels {
    // Card k (counted from 1 as the file gives it) at index k - 1; its 25
    // numbers row by row, 0 in the centre. A card not given is empty.
    std::vector<std::optional<std::array<int, 25>>> cards;
    std::optional<TargetPattern> pattern;
    std::string tokens;  // the digits shown, empty when not given
};

// The labels of a file, or nothing with `error` naming the line at fault.
std::optional<ShotLabels> ParseShotLabels(std::istream& in, std::string& error);

// The pattern names of the labels file ("any-row", "4x4-block", ...).
std::optional<TargetPattern> PatternOfName(std::string_view name);
std::string_view PatternLabel(TargetPattern pattern);

}  // namespace dw::teach

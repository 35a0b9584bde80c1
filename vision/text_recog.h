// Reading short lines of text, in practice numbers, out of the window
// snapshot by glyph run-length matching.
#pragma once

#include <string_view>

namespace dw {

// The number in a read text: its digits in order, other characters (such as
// the "." of an unknown glyph) skipped, negated when the text starts with
// "-". The empty text gives 0.
int ParseNumber(std::string_view text);

}  // namespace dw

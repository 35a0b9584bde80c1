// The glyph table: the run-length encodings of the digits the game draws,
// compiled into the program so that reading a number needs no font files.
//
// Layout, one flat array of signed 32-bit values:
//   font id, run tolerance, structure limit, entry, entry, ..., kGlyphTableEnd
// An entry is a glyph encoding (see glyph_code.h) whose final -1 is replaced
// by the entry's character code.
#pragma once

#include <cstdint>
#include <span>

namespace dw {

// The game's only digit font.
inline constexpr std::int32_t kDigitFontId = 2001;
// Closes a font section.
inline constexpr std::int32_t kGlyphTableEnd = 2000;
// Character code of "0": -0 would be read as a row terminator.
inline constexpr std::int32_t kZeroCode = -9999;

std::span<const std::int32_t> GlyphTable();

// The character a (negative) entry code stands for: -1 to -9 are "1" to "9",
// kZeroCode is "0", any other -c is the character with code c.
char GlyphCharacter(std::int32_t code);

}  // namespace dw

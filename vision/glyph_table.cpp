#include "vision/glyph_table.h"

namespace dw {
namespace {

// New entries come from the unknown-glyph dump: each logged run line, without
// its leading comma and with its final -1 replaced by the character's code, is
// appended before the end mark.
// The first entry in table order that matches wins, so a variant that could be
// confused with an existing digit belongs after it.
// clang-format off
constexpr std::int32_t kTable[] = {
    kDigitFontId, 2, 0,  // font, run tolerance, structure limit

    // "7", 13 rows x 9 columns
    1, 7, 1, 0, 1, 7, 1, 0, 7, 1, 1, 0, 6, 1, 2, 0, 5, 2, 2, 0, 5, 1, 3, 0, 5, 1, 3, 0, 4, 1, 4, 0,
    4, 1, 4, 0, 4, 1, 4, 0, 3, 1, 5, 0, 3, 1, 5, 0, 3, 1, 5, 0, -7,

    // "1", 12 rows x 6 columns
    4, 1, 1, 0, 2, 3, 1, 0, 1, 4, 1, 0, 1, 1, 2, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0,
    4, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0, -1,

    // "0", 13 rows x 8 columns
    3, 2, 3, 0, 2, 4, 2, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0,
    1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0,
    2, 4, 2, 0, 3, 2, 3, 0, kZeroCode,

    // The end-of-game digits of the practice table, logged by the unknown-glyph dump.
    // "5", 13 rows x 9 columns
    1, 7, 1, 0, 1, 1, 7, 0, 1, 1, 7, 0, 1, 1, 7, 0, 1, 5, 3, 0, 6, 1, 2, 0, 7, 1, 1, 0, 7, 1, 1, 0,
    7, 1, 1, 0, 7, 1, 1, 0, 7, 1, 1, 0, 1, 1, 4, 1, 2, 0, 2, 4, 3, 0, -5,

    // "3", 13 rows x 8 columns
    1, 5, 2, 0, 6, 1, 1, 0, 6, 1, 1, 0, 6, 1, 1, 0, 5, 1, 2, 0, 3, 3, 2, 0, 5, 1, 2, 0, 6, 1, 1, 0,
    6, 1, 1, 0, 6, 1, 1, 0, 6, 1, 1, 0, 1, 1, 4, 1, 1, 0, 2, 4, 2, 0, -3,

    // "8", 13 rows x 8 columns
    2, 4, 2, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0,
    2, 1, 2, 1, 2, 0, 3, 2, 3, 0, 2, 1, 2, 1, 2, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0,
    1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 2, 4, 2, 0, -8,

    // "6", 13 rows x 8 columns
    3, 3, 2, 0, 2, 1, 5, 0, 1, 1, 6, 0, 1, 1, 6, 0, 1, 1, 6, 0, 1, 1, 1, 3, 2, 0, 1, 2, 3, 1, 1, 0,
    1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 2, 1, 2, 1, 2, 0,
    3, 2, 3, 0, -6,

    // "2", 13 rows x 9 columns
    2, 5, 2, 0, 1, 1, 5, 1, 1, 0, 7, 1, 1, 0, 7, 1, 1, 0, 6, 1, 2, 0, 5, 1, 3, 0, 4, 1, 4, 0,
    3, 1, 5, 0, 2, 1, 6, 0, 1, 1, 7, 0, 1, 1, 7, 0, 1, 1, 7, 0, 1, 7, 1, 0, -2,

    // "4", 13 rows x 10 columns
    6, 2, 2, 0, 5, 1, 1, 1, 2, 0, 4, 1, 2, 1, 2, 0, 3, 1, 3, 1, 2, 0, 2, 1, 4, 1, 2, 0,
    1, 1, 5, 1, 2, 0, 1, 1, 5, 1, 2, 0, 1, 8, 1, 0, 7, 1, 2, 0, 7, 1, 2, 0, 7, 1, 2, 0, 7, 1, 2, 0,
    7, 1, 2, 0, -4,

    // "9", 13 rows x 8 columns
    2, 4, 2, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0, 1, 1, 4, 1, 1, 0,
    1, 1, 4, 1, 1, 0, 2, 5, 1, 0, 6, 1, 1, 0, 6, 1, 1, 0, 6, 1, 1, 0, 6, 1, 1, 0, 5, 1, 2, 0,
    2, 3, 3, 0, -9,

    kGlyphTableEnd,
};
// clang-format on

}  // namespace

std::span<const std::int32_t> GlyphTable() {
    return kTable;
}

char GlyphCharacter(std::int32_t code) {
    if (code == kZeroCode) return '0';
    if (code >= -9 && code <= -1) return static_cast<char>('0' - code);
    return static_cast<char>(-code);
}

}  // namespace dw

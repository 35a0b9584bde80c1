// The game's bitmap fonts. Each glyph is a small grid of rows in which '#'
// marks ink. The digit fonts are drawn so that no digit's ink lies inside
// another digit's ink: the assistant reads numbers by laying the ink of one
// number over the picture, and a digit hidden inside another would be read
// for it.
#pragma once

#include <string_view>
#include <vector>

namespace dw::practice {

struct Glyph {
    std::vector<std::string_view> rows;
    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    bool Ink(int x, int y) const { return rows[y][x] == '#'; }
};

enum class Font {
    CellLarge,  // card numbers with one or three cards: 8 x 10 digits
    CellSmall,  // card numbers with six cards: 6 x 8 digits
    Panel,      // the called-numbers panel: 5 x 7 digits
    Tokens,     // token numbers on the end screens: 13 rows high
    Text,       // labels and titles: 5 x 7 capitals, digits and signs
    // The alternative look's digits: those of the font above them drawn
    // upside down. Turning every glyph over within the same rows keeps the
    // rule that no number's ink lies inside another's.
    CellLargeAlt,
    CellSmallAlt,
    TokensAlt,
};

// The glyph of a character in a font; an empty glyph when the font lacks it
// (a space is an empty glyph of the font's space width).
const Glyph& GlyphOf(Font font, char c);

// Blank columns between two glyphs of the font.
int LetterSpacing(Font font);

// Width of a text in the font, spacing included, at scale 1.
int TextWidth(Font font, std::string_view text);

// The free centre's mark, drawn where a number would stand.
const Glyph& CentreMark(Font cellFont);

// The font that stands for `font` in the alternative look (itself when the
// look has no other).
Font AltFont(Font font);

}  // namespace dw::practice

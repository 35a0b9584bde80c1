/*
 * Holds the digit and letter shapes as rows of text and hands them out by font and character
 * through GlyphOf, on which TextWidth builds. The shapes of the alternative look are not stored:
 * UpsideDown makes them from the normal tables on first use, and the results are kept for the rest
 * of the program. Glyph rows are views of string literals, so copying a glyph copies no text, and
 * the references handed out stay good because the tables do not change once built.
 */
#include "practice/pixel_fonts.h"

#include <array>
#include <map>

namespace dw::practice {
namespace {

using Rows = std::vector<std::string_view>;

// Card numbers with one or three cards. Two-pixel strokes; the zero is
// slashed and the rounded and square corners differ from digit to digit,
// so that every digit owns ink that no other digit has.
const std::array<Glyph, 10> kCellLarge{{
    {Rows{".######.", "##....##", "##....##", "##...###", "##..#.##", "##.#..##", "###...##",
          "##....##", "##....##", ".######."}},
    {Rows{"...##...", "..###...", ".####...", "...##...", "...##...", "...##...", "...##...",
          "...##...", "...##...", ".######."}},
    {Rows{".######.", "##....##", "......##", ".....##.", "....##..", "...##...", "..##....",
          ".##.....", "##......", "########"}},
    {Rows{"#######.", "......##", "......##", ".....##.", "..####..", ".....##.", "......##",
          "......##", "##....##", ".######."}},
    {Rows{"....###.", "...####.", "..##.##.", ".##..##.", "##...##.", "########", ".....##.",
          ".....##.", ".....##.", ".....##."}},
    {Rows{"########", "##......", "##......", "#######.", "......##", "......##", "......##",
          "......##", "##....##", ".######."}},
    {Rows{"..#####.", ".##.....", "##......", "##......", "#######.", "##....##", "##....##",
          "##....##", "##....##", ".######."}},
    {Rows{"########", "......##", ".....##.", ".....##.", "....##..", "....##..", "...##...",
          "...##...", "..##....", "..##...."}},
    {Rows{".######.", "##....##", "##....##", ".##..##.", "..####..", ".##..##.", "##....##",
          "##....##", "##....##", ".######."}},
    {Rows{".######.", "##....##", "##....##", "##....##", ".#######", "......##", "......##",
          "......##", ".....##.", ".#####.."}},
}};

// Card numbers with six cards: the same shapes, smaller.
const std::array<Glyph, 10> kCellSmall{{
    {Rows{".####.", "##..##", "##.###", "###.##", "##..##", "##..##", "##..##", ".####."}},
    {Rows{"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "######"}},
    {Rows{".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "######"}},
    {Rows{"#####.", "....##", "....##", ".####.", "....##", "....##", "##..##", ".####."}},
    {Rows{"...##.", "..###.", ".####.", "##.##.", "######", "...##.", "...##.", "...##."}},
    {Rows{"######", "##....", "#####.", "....##", "....##", "....##", "##..##", ".####."}},
    {Rows{"..###.", ".##...", "##....", "#####.", "##..##", "##..##", "##..##", ".####."}},
    {Rows{"######", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##..."}},
    {Rows{".####.", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", ".####."}},
    {Rows{".####.", "##..##", "##..##", "##..##", ".#####", "....##", "...##.", ".###.."}},
}};

// These digits serve two fonts: GlyphOf returns them for Panel and also for digits in Text, so a
// change to a shape here shows in both.
const std::array<Glyph, 10> kPanel{{
    {Rows{".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {Rows{"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {Rows{".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {Rows{"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {Rows{"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {Rows{"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {Rows{"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {Rows{"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {Rows{".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {Rows{".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
}};

// Token numbers: thin strokes, 13 rows. The 7, the 1 and the 0 are the
// shapes the assistant's number reader knows by heart.
const std::array<Glyph, 10> kTokens{{
    {Rows{"..##..", ".####.", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#",
          "#....#", "#....#", ".####.", "..##.."}},
    {Rows{"...#", ".###", "####", "#..#", "...#", "...#", "...#", "...#", "...#", "...#", "...#",
          "...#", "...."}},
    {Rows{".#####.", "#.....#", "......#", "......#", ".....#.", "....#..", "...#...", "..#....",
          ".#.....", "#......", "#......", "#......", "#######"}},
    {Rows{"#####.", ".....#", ".....#", ".....#", "....#.", "..###.", "....#.", ".....#", ".....#",
          ".....#", ".....#", "#....#", ".####."}},
    {Rows{".....##.", "....#.#.", "...#..#.", "..#...#.", ".#....#.", "#.....#.", "#.....#.",
          "########", "......#.", "......#.", "......#.", "......#.", "......#."}},
    {Rows{"#######", "#......", "#......", "#......", "#####..", ".....#.", "......#", "......#",
          "......#", "......#", "......#", "#....#.", ".####.."}},
    {Rows{"..###.", ".#....", "#.....", "#.....", "#.....", "#.###.", "##...#", "#....#", "#....#",
          "#....#", "#....#", ".#..#.", "..##.."}},
    {Rows{"#######", "#######", "......#", ".....#.", "....##.", "....#..", "....#..", "...#...",
          "...#...", "...#...", "..#....", "..#....", "..#...."}},
    {Rows{".####.", "#....#", "#....#", "#....#", "#....#", ".#..#.", "..##..", ".#..#.", "#....#",
          "#....#", "#....#", "#....#", ".####."}},
    {Rows{".####.", "#....#", "#....#", "#....#", "#....#", "#....#", ".#####", ".....#", ".....#",
          ".....#", ".....#", "....#.", ".###.."}},
}};

// As wide as the large digits, but seven rows tall against their ten; CentreMark adds the three
// missing rows when it turns the mark over.
const Glyph kLargeMark{
    Rows{"...##...", "...##...", "########", ".######.", "..####..", ".##..##.", "##....##"}};
const Glyph kSmallMark{Rows{"..#..", ".###.", "#####", ".###.", ".#.#."}};

// Letters and signs of the Text font. Of the lower-case letters only x is here, so other text has
// to be in capitals. All rows of a glyph must have the same length, because Width reads only the
// first row and Ink indexes the others without a check.
const std::map<char, Glyph>& TextGlyphs() {
    static const std::map<char, Glyph> glyphs{
        {'A', {Rows{".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}}},
        {'B', {Rows{"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}}},
        {'C', {Rows{".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}}},
        {'D', {Rows{"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}}},
        {'E', {Rows{"#####", "#....", "#....", "####.", "#....", "#....", "#####"}}},
        {'F', {Rows{"#####", "#....", "#....", "####.", "#....", "#....", "#...."}}},
        {'G', {Rows{".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}}},
        {'H', {Rows{"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}}},
        {'I', {Rows{"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}}},
        {'J', {Rows{"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}}},
        {'K', {Rows{"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}}},
        {'L', {Rows{"#....", "#....", "#....", "#....", "#....", "#....", "#####"}}},
        {'M', {Rows{"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}}},
        {'N', {Rows{"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}}},
        {'O', {Rows{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}}},
        {'P', {Rows{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}}},
        {'Q', {Rows{".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}}},
        {'R', {Rows{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}}},
        {'S', {Rows{".####", "#....", "#....", ".###.", "....#", "....#", "####."}}},
        {'T', {Rows{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}}},
        {'U', {Rows{"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}}},
        {'V', {Rows{"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}}},
        {'W', {Rows{"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}}},
        {'X', {Rows{"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}}},
        {'Y', {Rows{"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}}},
        {'Z', {Rows{"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}}},
        {'!', {Rows{"#", "#", "#", "#", "#", ".", "#"}}},
        {'.', {Rows{".", ".", ".", ".", ".", ".", "#"}}},
        {':', {Rows{".", ".", "#", ".", ".", "#", "."}}},
        {'-', {Rows{"....", "....", "....", "####", "....", "....", "...."}}},
        {'?', {Rows{".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}}},
        {'\'', {Rows{"#", "#", ".", ".", ".", ".", "."}}},
        {'x', {Rows{".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}}},
        {' ', {Rows{"...", "...", "...", "...", "...", "...", "..."}}},
    };
    return glyphs;
}

// One shared empty glyph for characters a font lacks. GlyphOf returns a reference, so it needs an
// object that outlives the call; with no rows, its width and height are both 0.
const Glyph kNone{};

// Reverses the order of the rows and leaves each row as it is, so left and right stay put: a
// mirror image, not a half turn. Blank rows go on top to fill bandHeight: a glyph of 7 rows at the
// top of a band of 10 moves from rows 0-6 to rows 3-9.
Glyph UpsideDown(const Glyph& glyph, int bandHeight, std::string_view blankRow) {
    // bandHeight must not be below the glyph's height, or the negative difference turns into a
    // huge unsigned count. blankRow has to be as wide as the glyph, since it becomes the first
    // row, from which Width is read. Only the view is copied, so its text must outlive the glyph.
    Rows rows(static_cast<std::size_t>(bandHeight - glyph.Height()), blankRow);
    rows.insert(rows.end(), glyph.rows.rbegin(), glyph.rows.rend());
    return {rows};
}

// Each digit is turned within its own height, so no blank rows are added and the blankRow passed
// is not used.
std::array<Glyph, 10> UpsideDown(const std::array<Glyph, 10>& font) {
    std::array<Glyph, 10> turned;
    for (std::size_t d = 0; d < font.size(); ++d)
        turned[d] = UpsideDown(font[d], font[d].Height(), {});
    return turned;
}

// All three tables are built at the first call, whichever font is asked for. They copy from the
// normal tables above, so that call must come after those are constructed, which is not ensured
// for a call from another file's static initialiser. Any font but the first two alternative ones
// gets the token digits; GlyphOf passes only the three alternatives.
const std::array<Glyph, 10>& AltDigits(Font font) {
    static const std::array<Glyph, 10> large = UpsideDown(kCellLarge);
    static const std::array<Glyph, 10> small = UpsideDown(kCellSmall);
    static const std::array<Glyph, 10> tokens = UpsideDown(kTokens);
    return font == Font::CellLargeAlt ? large : font == Font::CellSmallAlt ? small : tokens;
}

}  // namespace

// Each branch yields a reference to a table entry, a map entry or kNone. A branch that built a
// glyph on the spot would leave the caller with a dangling reference.
const Glyph& GlyphOf(Font font, char c) {
    const bool digit = c >= '0' && c <= '9';
    const int d = c - '0';
    switch (font) {
        case Font::CellLarge:
            return digit ? kCellLarge[d] : kNone;
        case Font::CellSmall:
            return digit ? kCellSmall[d] : kNone;
        case Font::Panel:
            return digit ? kPanel[d] : kNone;
        case Font::Tokens:
            return digit ? kTokens[d] : kNone;
        case Font::CellLargeAlt:
        case Font::CellSmallAlt:
        case Font::TokensAlt:
            return digit ? AltDigits(font)[d] : kNone;
        case Font::Text: {
            if (digit) return kPanel[d];
            const auto& glyphs = TextGlyphs();
            auto it = glyphs.find(c);
            return it == glyphs.end() ? kNone : it->second;
        }
    }
    return kNone;
}

// The alternative fonts ask for the spacing of the font they were made from. Turning a glyph over
// keeps its width, so a number takes the same room in both looks.
int LetterSpacing(Font font) {
    switch (font) {
        case Font::CellLargeAlt:
            return LetterSpacing(Font::CellLarge);
        case Font::CellSmallAlt:
            return LetterSpacing(Font::CellSmall);
        case Font::TokensAlt:
            return LetterSpacing(Font::Tokens);
        case Font::CellLarge:
            return 2;
        case Font::CellSmall:
            return 1;
        case Font::Panel:
            return 2;
        case Font::Tokens:
            return 2;
        case Font::Text:
            return 1;
    }
    return 1;
}

// The gap goes between glyphs, not after the last: "10" in CellLarge is 8 + 2 + 8 = 18 columns,
// and in Tokens, where the 1 is narrower, 4 + 2 + 6 = 12. An empty text gives 0.
int TextWidth(Font font, std::string_view text) {
    int width = 0;
    for (char c : text) {
        // The test is on the width so far, not on the position: characters the font lacks add
        // nothing at the start of a text, but later on each still adds one gap.
        if (width > 0) width += LetterSpacing(font);
        width += GlyphOf(font, c).Width();
    }
    return width;
}

const Glyph& CentreMark(Font cellFont) {
    // Turned over within the digits' rows, like the digits themselves.
    static const Glyph largeAlt = UpsideDown(kLargeMark, kCellLarge[0].Height(), "........");
    // The blank row is five columns, the width of the mark, not six like the digits. With 8 - 5 =
    // 3 blank rows on top, the turned mark stands in rows 3 to 7.
    static const Glyph smallAlt = UpsideDown(kSmallMark, kCellSmall[0].Height(), ".....");
    switch (cellFont) {
        case Font::CellSmall:
            return kSmallMark;
        case Font::CellLargeAlt:
            return largeAlt;
        case Font::CellSmallAlt:
            return smallAlt;
        default:
            return kLargeMark;
    }
}

// The alternative fonts themselves also come back as they are, so applying this twice gives the
// same font as once.
Font AltFont(Font font) {
    switch (font) {
        case Font::CellLarge:
            return Font::CellLargeAlt;
        case Font::CellSmall:
            return Font::CellSmallAlt;
        case Font::Tokens:
            return Font::TokensAlt;
        default:
            return font;
    }
}

}  // namespace dw::practice

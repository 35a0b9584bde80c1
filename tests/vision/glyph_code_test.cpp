#include "vision/glyph_code.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/vision/glyph_render.h"
#include "vision/glyph_table.h"

namespace dw {
namespace {

using Code = std::vector<std::int32_t>;

constexpr Colour kInk = 0xFFFFFF;
constexpr Colour kPaper = 0x000000;

char Match(const Code& glyph) {
    return MatchGlyph(glyph, GlyphTable(), kDigitFontId);
}

// A one-section table around the given entries.
Code Section(std::int32_t font, std::int32_t runTolerance, std::int32_t structureLimit,
             std::initializer_list<Code> entries) {
    Code table{font, runTolerance, structureLimit};
    for (const Code& entry : entries) table.insert(table.end(), entry.begin(), entry.end());
    table.push_back(kGlyphTableEnd);
    return table;
}

// An entry from a glyph: its -1 becomes the entry's character code.
Code Entry(Code glyph, std::int32_t code) {
    glyph.back() = code;
    return glyph;
}

TEST(EncodeGlyph, WritesRunsOfEachRowThenZeroAndEndsWithMinusOne) {
    PixelImage image(9, 2, PixelImage::FromColour(kPaper));
    for (int x = 1; x < 8; ++x) image.SetColour(x, 0, kInk);
    image.SetColour(7, 1, 0x808080);  // not the other colour, so ink
    EXPECT_EQ(EncodeGlyph(image, kPaper), (Code{1, 7, 1, 0, 7, 1, 1, 0, -1}));
}

TEST(EncodeGlyph, ReproducesEveryTableEntryFromItsPicture) {
    for (const char digit : {'7', '1', '0'}) {
        const Code glyph = test::TableGlyph(digit);
        EXPECT_EQ(EncodeGlyph(test::RenderGlyph(glyph, kInk, kPaper), kPaper), glyph) << digit;
    }
}

TEST(MatchGlyph, FindsEachGivenEntryInTheTable) {
    for (const char digit : {'7', '1', '0'}) {
        EXPECT_EQ(Match(test::TableGlyph(digit)), digit);
    }
}

TEST(GlyphCharacter, MapsEntryCodes) {
    EXPECT_EQ(GlyphCharacter(-1), '1');
    EXPECT_EQ(GlyphCharacter(-9), '9');
    EXPECT_EQ(GlyphCharacter(kZeroCode), '0');
    EXPECT_EQ(GlyphCharacter(-'A'), 'A');
}

// Positions in the first "7" entry of runs (never row ends) that the cases
// below shift by a number of pixels.
struct RunChange {
    std::vector<std::size_t> positions;
    int by;
    char expected;
};

class MatchGlyphRunTolerance : public testing::TestWithParam<RunChange> {};

TEST_P(MatchGlyphRunTolerance, AllowsAtMostTwoRunsOffByMoreThanTwo) {
    Code glyph = test::TableGlyph('7');
    for (const std::size_t position : GetParam().positions) {
        ASSERT_GT(glyph[position], 0);
        glyph[position] += GetParam().by;
    }
    EXPECT_EQ(Match(glyph), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchGlyphRunTolerance,
    testing::Values(RunChange{{0, 5}, 3, '7'},                   // two runs off by 3
                    RunChange{{0, 5, 9}, 3, '.'},                // three runs off by 3
                    RunChange{{0, 1, 2, 5, 9, 10, 13}, 2, '7'},  // off by 2 is within
                    RunChange{{0, 5, 9, 10, 13}, 2, '7'}, RunChange{{1, 5, 8}, -3, '.'},
                    RunChange{{45}, 40, '7'}));

TEST(MatchGlyph, NeverMatchesAnEntryWithAnotherNumberOfRows) {
    // The 12-row "1" with one more row: the same runs in every compared row.
    Code thirteenRows = test::TableGlyph('1');
    thirteenRows.insert(thirteenRows.end() - 1, {4, 1, 1, 0});
    EXPECT_EQ(Match(thirteenRows), '.');

    Code twelveRows = test::TableGlyph('0');
    twelveRows.erase(twelveRows.end() - 5, twelveRows.end() - 1);
    EXPECT_EQ(Match(twelveRows), '.');
}

TEST(MatchGlyph, ARowWithAnotherNumberOfRunsCountsAgainstTheStructureLimit) {
    const Code zero = test::TableGlyph('0');
    const Code entry = Entry(zero, -'Z');
    // Row 2 of "0" (1,1,4,1,1,0) with fewer runs, and one with more runs.
    Code fewer = zero;
    fewer.erase(fewer.begin() + 8, fewer.begin() + 14);
    fewer.insert(fewer.begin() + 8, {1, 6, 1, 0});
    Code more = zero;
    more.erase(more.begin() + 0, more.begin() + 4);
    more.insert(more.begin() + 0, {3, 1, 1, 3, 0});

    for (const Code& glyph : {fewer, more}) {
        EXPECT_EQ(MatchGlyph(glyph, Section(77, 2, 0, {entry}), 77), '.');
        // With one mismatched row allowed, the rows after it still line up.
        EXPECT_EQ(MatchGlyph(glyph, Section(77, 2, 1, {entry}), 77), 'Z');
    }
    // Two mismatched rows exceed a limit of one.
    Code both = fewer;
    both.erase(both.begin() + 0, both.begin() + 4);
    both.insert(both.begin() + 0, {3, 1, 1, 3, 0});
    EXPECT_EQ(MatchGlyph(both, Section(77, 2, 1, {entry}), 77), '.');
}

TEST(MatchGlyph, TheFirstMatchingEntryInTableOrderWins) {
    const Code glyph{1, 3, 1, 0, 1, 3, 1, 0, -1};
    const Code table = Section(77, 2, 0,
                               {Code{1, 3, 1, 0, -'A'},              // fewer rows
                                Code{1, 9, 1, 0, 9, 9, 9, 0, -'B'},  // too far off
                                Code{2, 2, 1, 0, 1, 4, 1, 0, -'C'},  // close enough
                                Code{1, 3, 1, 0, 1, 3, 1, 0, -'D'}});
    EXPECT_EQ(MatchGlyph(glyph, table, 77), 'C');
}

TEST(MatchGlyph, ReadsOnlyTheSectionOfItsFont) {
    const Code glyph{1, 3, 1, 0, -1};
    Code table = Section(5, 2, 0, {Code{1, 3, 1, 0, -'A'}});
    const Code second = Section(6, 2, 0, {Code{1, 3, 1, 0, -'B'}});
    table.insert(table.end(), second.begin(), second.end());

    EXPECT_EQ(MatchGlyph(glyph, table, 5), 'A');
    EXPECT_EQ(MatchGlyph(glyph, table, 6), 'B');
    EXPECT_EQ(MatchGlyph(glyph, table, 7), '.');
    // An entry beyond the end mark is not part of the section.
    Code empty = Section(5, 2, 0, {});
    empty.insert(empty.end(), {1, 3, 1, 0, -'A'});
    EXPECT_EQ(MatchGlyph(glyph, empty, 5), '.');
}

TEST(MatchGlyph, RejectsAGlyphWithoutItsTerminator) {
    EXPECT_EQ(Match(Code{}), '.');
    EXPECT_EQ(Match(Code{1, 7, 1, 0}), '.');
}

}  // namespace
}  // namespace dw

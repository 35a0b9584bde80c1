#include "vision/text_recog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/vision/fake_desktop.h"
#include "tests/vision/glyph_render.h"
#include "vision/glyph_hash.h"
#include "vision/glyph_table.h"

namespace dw {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr WindowId kGame{42};
// The game window's top-left corner on the screen.
constexpr Point kWindowAt{100, 50};

// A black screen with the game window on it; tests paint digits in window
// coordinates and read them back through a TextRecog.
class TextRecogTest : public testing::Test {
protected:
    TextRecogTest()
        : screen_(PixelImage(400, 200, PixelImage::FromColour(kBlack))),
          snapshot_(windows_, screen_),
          recog_(snapshot_) {
        windows_.rects[kGame] = {kWindowAt.x, kWindowAt.y, kWindowAt.x + 200, kWindowAt.y + 100};
        recog_.SetSource(kGame, 0, 0, kDigitFontId);
    }

    // Paints the table's picture of `digit` with its left blank column at
    // window x and its top row at window y; returns the column after it.
    int Paint(char digit, int x, int y, Colour ink = kWhite) {
        const auto glyph = test::TableGlyph(digit);
        test::PaintGlyph(screen_.picture, kWindowAt.x + x, kWindowAt.y + y, glyph, ink);
        return x + test::GlyphSize(glyph).width;
    }

    std::string Read(int left, int top, int right, int bottom, int gap = 1, bool trim = true,
                     bool dump = false) {
        snapshot_.CaptureWindowArea(kGame);
        return recog_.ReadText(left, top, right, bottom, kWhite, kBlack, dump, 25, gap, trim);
    }

    test::FakeWindows windows_;
    test::FakeScreen screen_;
    WindowSnapshot snapshot_;
    TextRecog recog_;
};

TEST_F(TextRecogTest, ReadsDigitsOfDifferentHeightsInTheirOwnRows) {
    // "7" 13 rows, "1" 12 rows one row lower, "0" 13 rows; ink slightly off
    // white, within the tolerance. Each picture brings its own blank columns.
    int x = Paint('7', 10, 20, 0xF0F0F0);
    x = Paint('1', x, 21, 0xFFFFE8);
    Paint('0', x, 20);
    const std::string text = Read(5, 15, 74, 35);
    EXPECT_EQ(text, "710");
    EXPECT_EQ(ParseNumber(text), 710);
}

TEST_F(TextRecogTest, WithoutTrimTheGlyphSpansTheWholeRegionHeight) {
    Paint('0', Paint('7', 10, 20), 20);
    EXPECT_EQ(Read(5, 20, 40, 32, 1, false), "70");  // region rows are the glyph rows
    EXPECT_EQ(Read(5, 19, 40, 33, 1, false), "..");  // a blank row more above and below
    EXPECT_EQ(Read(5, 19, 40, 33, 1, true), "70");
}

struct SpacingCase {
    int blankColumnsBetween;  // besides the pictures' own blank columns
    int gap;
    std::string expected;
};

class TextRecogSpacing : public TextRecogTest, public testing::WithParamInterface<SpacingCase> {};

TEST_P(TextRecogSpacing, CutsGlyphsAtBlankColumnsAndMovesOnByTheGap) {
    // The pictures' own blank columns overlap: drawn one column closer, two
    // digits share one blank column between them.
    const int end = Paint('1', 10, 20);
    Paint('0', end - 2 + GetParam().blankColumnsBetween, 20);
    EXPECT_EQ(Read(5, 15, 60, 35, GetParam().gap), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextRecogSpacing,
    testing::Values(SpacingCase{1, 1, "10"},  // gap 1: the search resumes at the blank column
                    SpacingCase{1, 2, "1"},   // past it: the next ink is passed over
                    SpacingCase{2, 2, "10"}, SpacingCase{1, 0, "10"},
                    SpacingCase{1, -10, "10"},  // a negative gap still moves on
                    SpacingCase{0, 1, "."}));   // touching digits are one unknown glyph

TEST_F(TextRecogTest, SkipsAGlyphThatTouchesTheRegionsLeftEdge) {
    int x = Paint('7', 10, 20);
    x = Paint('1', x, 20);
    Paint('0', x, 20);
    EXPECT_EQ(Read(11, 15, 74, 35), "10");  // the 7's ink starts at column 11
    EXPECT_EQ(Read(10, 15, 74, 35), "710");
}

TEST_F(TextRecogTest, AnEmptyRegionReadsAsTheEmptyTextAndZero) {
    EXPECT_EQ(Read(5, 15, 74, 35), "");
    EXPECT_EQ(Read(-50, -50, -10, -10), "");  // outside the window: black
    EXPECT_EQ(ParseNumber(Read(5, 15, 74, 35)), 0);
}

TEST_F(TextRecogTest, RecogniseGlyphNeedsTheTextColourAndTheFontsSection) {
    const auto seven = test::TableGlyph('7');
    const PixelImage glyph = test::RenderGlyph(seven, kWhite, kBlack);
    EXPECT_EQ(recog_.RecogniseGlyph(glyph, kWhite, kBlack, 0), '7');
    EXPECT_EQ(recog_.RecogniseGlyph(glyph, 0x0000FF, kBlack, 25), '.');
    recog_.SetSource(kGame, 0, 0, 1234);
    EXPECT_EQ(recog_.RecogniseGlyph(glyph, kWhite, kBlack, 0), '.');
}

class GlyphDumpTest : public TextRecogTest {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("daubwise-dump-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::vector<std::string> LogLines() const {
        std::ifstream in(folder_ / kDebugLogName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path Dumped(int n) const {
        return folder_ / "unknown" / ("new_lett_" + std::to_string(n) + ".bmp");
    }

    // Three unknown glyphs, the first and last alike: a 3 x 3 block and a
    // 2 x 4 bar.
    void PaintUnknownGlyphs() {
        for (const int left : {10, 30}) {
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 3; ++x) {
                    screen_.picture.SetColour(kWindowAt.x + left + x, kWindowAt.y + 20 + y, kWhite);
                }
            }
        }
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 2; ++x) {
                screen_.picture.SetColour(kWindowAt.x + 20 + x, kWindowAt.y + 20 + y, kWhite);
            }
        }
    }

    std::filesystem::path folder_;
};

TEST_F(GlyphDumpTest, SavesAndLogsEachDistinctUnknownGlyphOnce) {
    recog_.SetDiagnosticsDirectory(folder_);
    PaintUnknownGlyphs();
    EXPECT_EQ(Read(5, 15, 60, 35, 1, true, true), "...");
    EXPECT_EQ(Read(5, 15, 60, 35, 1, true, true), "...");  // a second read adds nothing

    EXPECT_EQ(recog_.Dumper().DumpCount(), 2);
    EXPECT_TRUE(std::filesystem::exists(Dumped(1)));
    EXPECT_TRUE(std::filesystem::exists(Dumped(2)));
    EXPECT_FALSE(std::filesystem::exists(Dumped(3)));

    // Each line carries the glyph's hash, its number and its encoding.
    const auto hashOf = [&](int left, int top, int right, int bottom) {
        std::ostringstream hex;
        hex << std::hex << HashPixels(snapshot_.CropRegion(kGame, left, top, right, bottom));
        return hex.str();
    };
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "case 0x" + hashOf(9, 20, 13, 22) +
                                  ": return 'new lett 1' ; ,1,3,1,0,1,3,1,0,1,3,1,0,-1",
                              "case 0x" + hashOf(19, 20, 22, 23) +
                                  ": return 'new lett 2' ; ,1,2,1,0,1,2,1,0,1,2,1,0,1,2,1,0,-1"}));
}

TEST_F(GlyphDumpTest, TheSavedBitmapIsTheRawGlyphWithItsBlankColumns) {
    recog_.SetDiagnosticsDirectory(folder_);
    for (int y = 0; y < 2; ++y)
        screen_.picture.SetColour(kWindowAt.x + 10, kWindowAt.y + 20 + y, 0xF0F0F0);
    Read(5, 15, 60, 35, 1, true, true);

    std::ifstream in(Dumped(1), std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bytes.size(), 54u + 2 * 12);
    const auto le32 = [&](std::size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
    };
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(le32(18), 3);  // width: blank, ink, blank
    EXPECT_EQ(le32(22), 2);  // height: trimmed to the ink rows
    // Bottom-up rows of blue, green, red: the bottom row's middle pixel.
    const std::size_t middle = le32(10) + 3;
    EXPECT_EQ(bytes[middle], 0xF0);
    EXPECT_EQ(bytes[middle - 3], 0x00);
}

TEST_F(GlyphDumpTest, DumpsNothingWhenNotAskedOrWithoutAFolder) {
    PaintUnknownGlyphs();
    EXPECT_EQ(Read(5, 15, 60, 35, 1, true, true), "...");  // no folder set
    recog_.SetDiagnosticsDirectory(folder_);
    EXPECT_EQ(Read(5, 15, 60, 35, 1, true, false), "...");
    EXPECT_EQ(recog_.Dumper().DumpCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder_));
}

struct NumberCase {
    std::string text;
    int value;
};

class ParseNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTest, ReadsTheDigitsInOrder) {
    EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberTest,
                         testing::Values(NumberCase{"", 0}, NumberCase{"-12", -12},
                                         NumberCase{"7..", 7}, NumberCase{"1.5", 15},
                                         NumberCase{"0042", 42}, NumberCase{"...", 0},
                                         NumberCase{"-", 0}, NumberCase{"1-2", 12},
                                         NumberCase{".-3", 3},
                                         // Too many digits wrap around instead of
                                         // being undefined: 99999999999 mod 2^32.
                                         NumberCase{"99999999999", 1215752191}));

}  // namespace
}  // namespace dw

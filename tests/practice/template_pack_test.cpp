// The cross-check of the practice table's pictures against the way the
// assistant reads them, with the templates cut from those pictures.
#include <gtest/gtest.h>

#include "practice/scenes.h"
#include "tests/practice/game_reader.h"
#include "vision/glyph_code.h"
#include "vision/glyph_table.h"

namespace dw::practice {
namespace {

using namespace testing;

// The compiled-in pack, which ResourcePack tests keep equal to a fresh cut.
const Pack& Templates() {
    // Built on the first call and then shared by the tests, so the pack is loaded once and the
    // returned reference stays valid.
    static const Pack pack = Pack::Compiled();
    return pack;
}

// Reads a scene as the assistant would: locate, cut the frame, classify.
struct Reading {
    // Empty when the game was not found in the window; row and frame then keep their defaults.
    std::optional<Point> anchor;
    Row row = Row::Unknown;
    CExtBitmap frame;
};

// Paints the view, places it in a window picture and goes through the reading steps in order. Each
// step needs the one before: the frame is cut relative to the anchor, and classifying needs the
// frame, the window and the anchor.
Reading Read(const Pack& pack, const TableView& view) {
    Reading r;
    const PixelImage window = WindowShot(Paint(view));
    r.anchor = Locate(window);
    if (!r.anchor) return r;
    // The anchor normally lies 56 right of and 37 below the game's top left corner, so stepping
    // back by that much gives the corner. An anchor at the game's offset plus (56, 37) therefore
    // cuts exactly the game's area.
    r.frame = Frame(Crop(window, {r.anchor->x - 56, r.anchor->y - 37, r.anchor->x - 56 + kGameWidth,
                                  r.anchor->y - 37 + kGameHeight}));
    r.row = Classify(pack, r.frame, window, *r.anchor);
    return r;
}

TEST(TemplatePack, EveryScreenIsRecognisedAsItselfOnly) {
    // Each scene is read once clean and once with noise, and the anchor must come out at the very
    // same pixel both times.
    for (int noise : {0, 4}) {
        for (const NamedScene& scene : AllScenes()) {
            SCOPED_TRACE(scene.name + " noise " + std::to_string(noise));
            TableView view = scene.view;
            view.flaws.noise = noise;
            const Reading r = Read(Templates(), view);
            ASSERT_TRUE(r.anchor.has_value());
            // The end button's two looks have edges 7 and 8 pixels wide,
            // whose centres lie one pixel apart.
            const int edgeCentre = view.variant % 2 == 0 ? 3 : 4;
            // On the end-of-game screen the anchor is found on the end button. On the others it is
            // the same (56, 37) that Read subtracts, so the two places must change together.
            const Point expected = view.screen == Screen::EndOfGame
                                       ? Point{kGameOffset.x + kEndButtonEdge.x + edgeCentre,
                                               kGameOffset.y + kEndButtonEdge.y + 11}
                                       : Point{kGameOffset.x + 56, kGameOffset.y + 37};
            EXPECT_EQ(*r.anchor, expected);
            EXPECT_EQ(r.row, Expected(view.screen));
        }
    }
}

// Checks a board frame against the view it was painted from.
void ExpectBoardReadsAsPainted(const Pack& pack, const TableView& view, const CExtBitmap& frame) {
    EXPECT_EQ(ReadCardCount(pack, frame), view.cardCount);
    EXPECT_EQ(ReadPattern(pack, frame), view.pattern);
    for (int n = 1; n <= 75; ++n) {
        // A number the view lights but hides through its flaws must read as not called.
        const bool lit = view.lit[n] != LitStyle::Unlit && n != view.flaws.hiddenLitNumber;
        EXPECT_EQ(IsCalled(pack, frame, n), lit) << "number " << n;
    }
    for (int slot = 0; slot < kMaxCards; ++slot) {
        // Which slots hold cards depends on the card count, so the loop visits all slots and skips
        // the idle ones.
        if (!SlotInPlay(view.cardCount, slot)) continue;
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row) {
                SCOPED_TRACE("card " + std::to_string(slot) + " cell " + std::to_string(column) +
                             "," + std::to_string(row));
                const int cell = CellIndex(column, row);
                const CellReading r = ReadCell(pack, frame, view.cardCount,
                                               SamplePoint(view.cardCount, slot, column, row));
                EXPECT_EQ(r.undaubed, !(view.cards[slot].daubed & CellBit(column, row)));
                // This comes after the daub check, so the centre cell's daub is still compared;
                // only its number and its highlight are left out.
                if (cell == kCentreCell) continue;  // never matched, always in the pattern
                EXPECT_EQ(r.number, view.cards[slot].numbers[cell]);
                EXPECT_EQ(r.inPattern, (view.highlighted & CellBit(column, row)) != 0);
            }
    }
}

TEST(TemplatePack, BoardsReadAsPainted) {
    for (const NamedScene& scene : AllScenes()) {
        if (scene.view.screen != Screen::Board) continue;
        SCOPED_TRACE(scene.name);
        // The painted picture becomes the frame directly, without a window or a search for the
        // anchor, so a failure here lies in the reading of the board.
        ExpectBoardReadsAsPainted(Templates(), scene.view, Frame(Paint(scene.view)));
    }
}

// All flaws are set on one board at once: noise, a lit number 9 that is not shown, and one cell
// drawn a pixel off. Only the 9 may read differently; everything else must come out as painted.
TEST(TemplatePack, FlawedBoardsStillReadWithinTolerances) {
    TableView view = BoardScene(3, RoundPattern::MarkedCells);
    view.flaws.noise = 5;
    view.flaws.hiddenLitNumber = 9;
    view.flaws.shiftedCard = 1;
    view.flaws.shiftedCell = CellIndex(3, 4);
    view.flaws.shift = -1;
    ExpectBoardReadsAsPainted(Templates(), view, Frame(Paint(view)));
}

// Every number in both cell fonts, daubed or not, on as few boards as hold
// them all: every cell of every card carries a number in turn.
TEST(TemplatePack, EveryCellNumberReadsAsItself) {
    for (int cards : {3, 6}) {
        // A card has 24 numbered cells, so the step 4 * cards * 6 is the number of cells one board
        // fills. Three cards hold 72, which takes boards starting at 1 and at 73; six cards hold
        // 144, so one board is enough.
        for (int first = 1; first <= 75; first += 4 * cards * 6) {
            TableView view = BoardScene(cards, RoundPattern::AnyRow);
            int n = first;
            for (int slot = 0; slot < kMaxCards; ++slot) {
                if (!SlotInPlay(cards, slot)) continue;
                for (int cell = 0; cell < kCellsPerCard; ++cell) {
                    if (cell == kCentreCell) continue;
                    // Numbers wrap after 75: when n is 76 the cell gets (76 - 1) % 75 + 1 = 1.
                    // They ignore the usual column ranges, which puts numbers in columns where a
                    // real card would not have them.
                    view.cards[slot].numbers[cell] = (n++ - 1) % 75 + 1;
                    // n has already moved on, so the cells that got 2, 5, 8 and so on are daubed.
                    // Daubs that the scene came with stay, since bits are only added.
                    if (n % 3 == 0) view.cards[slot].daubed |= CellSet{1} << cell;
                }
            }
            ExpectBoardReadsAsPainted(Templates(), view, Frame(Paint(view)));
        }
    }
}

// A glyph drawn one pixel off is still read (the reader's retries); two
// pixels off, it is not read as itself.
TEST(TemplatePack, ShiftedCellNumbers) {
    for (int cards : {3, 6}) {
        for (int n : {1, 4, 7, 8, 10, 11, 17, 28, 33, 41, 56, 69, 71, 74, 75}) {
            for (int shift : {1, -1, 2, -2}) {
                SCOPED_TRACE(std::to_string(cards) + " cards, number " + std::to_string(n) +
                             " shifted " + std::to_string(shift));
                TableView view = BoardScene(cards, RoundPattern::AnyRow);
                // Fifteen numbers to a column: 1 gives column 0, 17 gives 1 and 75 gives 4. Row 3
                // is used below because it avoids the centre cell, whose number is never matched.
                const int column = (n - 1) / 15;
                view.cards[0].numbers[CellIndex(column, 3)] = n;
                // Assigning the whole struct also resets any flaw not named here, so the shift is
                // the only one on the board.
                view.flaws = {0, CellIndex(column, 3), shift};
                const CellReading r = ReadCell(Templates(), Frame(Paint(view)), cards,
                                               SamplePoint(cards, 0, column, 3));
                if (std::abs(shift) < 2) {
                    EXPECT_EQ(r.number, n);
                } else {
                    // Two pixels off, the reader may find nothing or another number; the test only
                    // rules out the right one.
                    EXPECT_NE(r.number, n);
                }
            }
        }
    }
}

TEST(TemplatePack, CalledStylesMatchLitEntriesOnly) {
    for (LitStyle style :
         {LitStyle::Unlit, LitStyle::DarkBlue, LitStyle::BrightBlue, LitStyle::Red}) {
        TableView view = BoardScene(3, RoundPattern::AnyRow);
        // Every number gets the same style, so one board per style tests all 75 entries, and the
        // unlit board shows that none is taken for called.
        view.lit.fill(style);
        const CExtBitmap frame = Frame(Paint(view));
        for (int n = 1; n <= 75; ++n)
            EXPECT_EQ(IsCalled(Templates(), frame, n), style != LitStyle::Unlit)
                << "number " << n << " style " << static_cast<int>(style);
    }
}

TEST(TemplatePack, EndOfRoundTokensReadBack) {
    // One to four digits: each digit alone, doubled ones such as 11 and 888, and zeros inside or
    // at the end, as in 1010 and 1000.
    const std::vector<int> values{0,   1,   2,    3,    4,    5,    6,    7,   8,   9,
                                  10,  11,  17,   20,   34,   46,   58,   69,  71,  77,
                                  80,  92,  101,  111,  177,  208,  345,  469, 500, 711,
                                  888, 999, 1000, 1010, 1234, 5678, 9090, 9999};
    for (int variant = 0; variant < 3; ++variant)
        for (int tokens : values) {
            TableView view = ScreenScene(Screen::EndOfRound, variant);
            view.roundTokens = tokens;
            EXPECT_EQ(ReadEndOfRoundTokens(Templates(), Frame(Paint(view))), tokens)
                << "variant " << variant;
        }
}

// The end-of-game number's 7, 1 and 0 encode exactly as the reader's glyph
// table gives them in full, and the table reads every digit of it.
TEST(TemplatePack, EndOfGameNumberReadsWithTheGlyphTable) {
    const std::vector<int> seven{1, 7, 1, 0, 1, 7, 1, 0, 7, 1, 1, 0, 6, 1, 2, 0, 5, 2,
                                 2, 0, 5, 1, 3, 0, 5, 1, 3, 0, 4, 1, 4, 0, 4, 1, 4, 0,
                                 4, 1, 4, 0, 3, 1, 5, 0, 3, 1, 5, 0, 3, 1, 5, 0};
    std::vector<int> one{4, 1, 1, 0, 2, 3, 1, 0, 1, 4, 1, 0, 1, 1, 2, 1, 1, 0};
    // The rows that repeat are appended in a loop: 18 values and eight times 4 make 50 for the 1,
    // and 8 + 9 * 6 + 8 make 70 for the 0.
    for (int i = 0; i < 8; ++i) one.insert(one.end(), {4, 1, 1, 0});
    std::vector<int> zero{3, 2, 3, 0, 2, 4, 2, 0};
    for (int i = 0; i < 9; ++i) zero.insert(zero.end(), {1, 1, 4, 1, 1, 0});
    zero.insert(zero.end(), {2, 4, 2, 0, 3, 2, 3, 0});
    const std::map<char, std::vector<int>> known{{'7', seven}, {'1', one}, {'0', zero}};

    for (int variant = 0; variant < 2; ++variant) {
        // 12345 and 67890 together hold all ten digits, 7100 uses just the three with a known
        // code, and 0 checks that a lone zero is drawn and read.
        for (int tokens : {7100, 12345, 67890, 0, 98}) {
            SCOPED_TRACE("variant " + std::to_string(variant) + " tokens " +
                         std::to_string(tokens));
            TableView view = ScreenScene(Screen::EndOfGame, variant);
            view.gameTokens = tokens;
            const PixelImage window = WindowShot(Paint(view));
            const std::optional<Point> a = Locate(window);
            ASSERT_TRUE(a.has_value());
            // The box is given relative to the anchor on the end button and in window coordinates,
            // so no frame is cut here. It spans 176 - 107 = 69 by 146 - 126 = 20 pixels.
            const auto glyphs =
                EncodeWhiteGlyphs(window, {a->x - 176, a->y - 146, a->x - 107, a->y - 126});
            std::string text;
            for (const std::vector<int>& code : glyphs) {
                std::vector<std::int32_t> glyph(code.begin(), code.end());
                // The matcher is given the code with a closing -1, which the encoder does not add.
                // The comparison with the known codes below therefore uses the code without it.
                glyph.push_back(-1);
                text += MatchGlyph(glyph, GlyphTable(), kDigitFontId);
                // The last character is the digit just read. Digits other than 7, 1 and 0 have no
                // entry and are checked through the whole text only.
                const auto full = known.find(text.back());
                if (full != known.end()) {
                    EXPECT_EQ(code, full->second);
                }
            }
            // Comparing the whole text also catches a digit that was dropped, split in two or read
            // out of order.
            EXPECT_EQ(text, std::to_string(tokens));
        }
    }
}

}  // namespace
}  // namespace dw::practice

/*
 * Checks the set of numbers that the probes hand on for whole comparison, and the probes
 * themselves, against the full template match. The bit set is first tested alone, since the second
 * test reads its results through it. That test loads templates into a table, builds the probes
 * from them and draws noisy glyphs into a frame. At each position the probes' candidates must
 * include every number that MatchesAt accepts, while the total stays small enough to make probing
 * worthwhile.
 */
#include "vision/template_probes.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "vision/template_table.h"

namespace dw {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr double kTolerance = 32;

TEST(NumberMask, VisitsItsMembersInOrder) {
    NumberMask mask;
    // 63 and 64 lie on either side of a 64-bit boundary, where stepping to the next member is
    // easiest to get wrong.
    for (const int n : {0, 5, 63, 64, 75, 127}) mask.Set(n);
    std::vector<int> seen;
    // Next returns its argument if that is a member, so the loop must go on from n + 1 or it would
    // never move. After 127 it asks for 128 and must get -1.
    for (int n = mask.Next(0); n >= 0; n = mask.Next(n + 1)) seen.push_back(n);
    EXPECT_EQ(seen, (std::vector<int>{0, 5, 63, 64, 75, 127}));
    EXPECT_TRUE(NumberMask().IsEmpty());
    EXPECT_EQ(NumberMask().Next(0), -1);
}

// The cell numbers of both sizes, each drawn into a frame with noise on its
// ink: at the glyph's point and one pixel either side, every number that
// matches whole is among the candidates, and few others are.
TEST(TemplateProbes, NoNumberThatMatchesIsRuledOut) {
    for (const int base : {2000, 3000}) {
        TemplateTable table;
        std::vector<const CExtBitmap*> set;
        for (int n = 0; n <= 75; ++n) table.Load(base + n);
        // All loads come before the first pointer is taken. The index in the set is the number
        // itself, so bit n of a mask stands for template base + n.
        for (int n = 0; n <= 75; ++n) set.push_back(&table.Get(base + n));
        const TemplateProbes probes(set, kWhite, kTolerance);
        // The seed is fixed for each base, so a failure comes back with the same glyphs and noise.
        std::mt19937 random(static_cast<unsigned>(base));
        int candidates = 0;
        int positions = 0;
        for (int round = 0; round < 300; ++round) {
            const int drawn = static_cast<int>(random() % 76);
            const CExtBitmap& glyph = table.Get(base + drawn);
            PixelImage picture(40, 30, PixelImage::FromColour(MakeColour(204, 193, 220)));
            const Point at{10 + static_cast<int>(random() % 3), 8};
            for (int y = 0; y < glyph.GetSize().height; ++y) {
                for (int x = 0; x < glyph.GetSize().width; ++x) {
                    const Colour c = glyph.PixelAt(x, y);
                    // White is the glyph's background. Leaving it out keeps the picture's own
                    // colour there, which the match must ignore.
                    if (c == kWhite) continue;
                    // One offset from -12 to 12 shifts all three channels of a pixel alike.
                    const int noise = static_cast<int>(random() % 25) - 12;
                    const auto shade = [&](int v) { return std::clamp(v + noise, 0, 255); };
                    picture.SetColour(
                        at.x + x, at.y + y,
                        MakeColour(shade(RedOf(c)), shade(GreenOf(c)), shade(BlueOf(c))));
                }
            }
            CExtBitmap frame;
            frame.Assign(picture);
            for (const int dx : {-1, 0, 1}) {
                const Point p{at.x + dx, at.y};
                const NumberMask mask = probes.Candidates(frame, p);
                for (int n = 0; n <= 75; ++n) {
                    // The check goes one way only: a candidate that doesn't match merely costs a
                    // comparison, but a match missing from the mask would lose a number.
                    if (table.Get(base + n).MatchesAt(frame, p.x, p.y, kWhite, kTolerance)) {
                        ASSERT_TRUE(mask.Test(n)) << base + n << " drawn " << base + drawn;
                    }
                    candidates += mask.Test(n) ? 1 : 0;
                }
                // Three positions in each of 300 rounds make 900 per base, so fewer than 7200 of
                // the 68400 possible whole comparisons may remain.
                ++positions;
            }
        }
        // The point of the probes: most numbers are never compared whole.
        EXPECT_LT(candidates, positions * 8) << base;
    }
}

}  // namespace
}  // namespace dw

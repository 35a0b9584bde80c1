/*
 * Turns a thresholded glyph into run lengths and finds the table entry that fits them. EncodeGlyph
 * makes the sequence ending in -1 that MatchGlyph needs; MatchGlyph walks it beside the entries of
 * one font section, keeping two tallies of differences per entry. The tallies are judged when both
 * sequences end together, and the first entry within the limits wins.
 */
#include "vision/glyph_code.h"

#include <algorithm>
#include <cstdlib>

#include "vision/glyph_table.h"

namespace dw {

std::vector<std::int32_t> EncodeGlyph(const PixelImage& thresholded, Colour other) {
    std::vector<std::int32_t> code;
    for (int y = 0; y < thresholded.Height(); ++y) {
        std::int32_t run = 0;
        bool runIsInk = false;
        for (int x = 0; x < thresholded.Width(); ++x) {
            const bool ink = thresholded.ColourAt(x, y) != other;
            // The run is still 0 at a row's first pixel, so nothing is pushed there. A row may
            // therefore open with ink, and the code does not tell which colour came first.
            if (run > 0 && ink != runIsInk) {
                code.push_back(run);
                run = 0;
            }
            runIsInk = ink;
            ++run;
        }
        if (run > 0) code.push_back(run);
        code.push_back(0);
    }
    code.push_back(-1);
    return code;
}

char MatchGlyph(std::span<const std::int32_t> glyph, std::span<const std::int32_t> table,
                std::int32_t fontId) {
    // A glyph always ends with its negative terminator; the scans below rely
    // on it to stay inside the glyph.
    if (glyph.empty() || glyph.back() >= 0) return kUnknownGlyph;

    const auto font = std::find(table.begin(), table.end(), fontId);
    // An absent font leaves the search at the table's end, a distance of 0, so this covers that
    // case too before the two limits are read.
    if (table.end() - font < 3) return kUnknownGlyph;
    const std::int32_t runTolerance = font[1];
    const std::int32_t structureLimit = font[2];
    const std::size_t start = static_cast<std::size_t>(font - table.begin()) + 3;
    const std::size_t end = static_cast<std::size_t>(
        std::find(table.begin() + static_cast<std::ptrdiff_t>(start), table.end(), kGlyphTableEnd) -
        table.begin());

    std::size_t i = start;
    std::size_t d = 0;
    int outOfTolerance = 0;
    int structureMismatches = 0;
    // Moves from the code at i to the next entry; false when none is left.
    const auto nextEntry = [&] {
        ++i;
        d = 0;
        outOfTolerance = 0;
        structureMismatches = 0;
        return i < end;
    };

    while (i < end) {
        const std::int32_t g = glyph[d];
        const std::int32_t t = table[i];
        if (g < 0 && t < 0) {
            if (outOfTolerance <= runTolerance && structureMismatches <= structureLimit) {
                return GlyphCharacter(t);
            }
            if (!nextEntry()) return kUnknownGlyph;
            continue;
        }
        // The entry has ended but the glyph has rows left, so the row counts differ and no
        // tolerance can save the entry.
        if (t < 0) {
            if (!nextEntry()) return kUnknownGlyph;
            continue;
        }
        if (g < 0) {
            while (i < end && table[i] >= 0) ++i;
            if (i >= end || !nextEntry()) return kUnknownGlyph;
            continue;
        }
        if (g == 0 && t != 0) {
            // The glyph's row has fewer runs: line the entry up on its row end.
            ++structureMismatches;
            while (i < end && table[i] > 0) ++i;
            if (i >= end) return kUnknownGlyph;
            continue;
        }
        // Skipping the glyph to its row end puts both indices on a 0, and the next pass moves them
        // on together.
        if (t == 0 && g != 0) {
            ++structureMismatches;
            while (glyph[d] > 0) ++d;
            continue;
        }
        // The one tolerance bounds both the difference and how many values may exceed it. With 2,
        // a glyph row 1, 7, 1 against 4, 1, 1 differs by 3, 6 and 0: two values out, which still
        // passes if the other rows agree.
        if (std::abs(g - t) > runTolerance) ++outOfTolerance;
        ++i;
        ++d;
    }
    return kUnknownGlyph;
}

}  // namespace dw

// Reading short lines of text, in practice numbers, out of the window
// snapshot: the region is thresholded to two colours, cut into glyphs at
// blank columns, and each glyph's run-length encoding is looked up in the
// glyph table (glyph_table.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/pixel_image.h"
#include "platform/platform.h"
#include "vision/glyph_dumper.h"
#include "vision/glyph_table.h"
#include "vision/window_snapshot.h"

namespace dw {

// One per game-area locator, living as long as it does (in practice the whole
// run). It keeps the unknown-glyph dump state, so each distinct unknown glyph
// is saved once per run. Reads hold the snapshot's lock, which also guards
// the dump state: callers on two threads share one snapshot and so one lock.
class TextRecog {
public:
    explicit TextRecog(WindowSnapshot& snapshot, std::filesystem::path diagnosticsDirectory = {});
    TextRecog(const TextRecog&) = delete;
    TextRecog& operator=(const TextRecog&) = delete;

    // The window whose snapshot is read, the game anchor at this time (kept
    // for the caller, not used by the reading) and the glyph table font.
    void SetSource(WindowId window, int anchorX, int anchorY, int fontId);

    // Where unknown glyphs and the debug log go (see GlyphDumper).
    void SetDiagnosticsDirectory(std::filesystem::path diagnosticsDirectory);

    // Reads the text in the region (left, top)-(right, bottom), inclusive, in
    // window coordinates: one character per glyph, "." for a glyph that is
    // not in the table; empty when there is no glyph. A glyph needs a blank
    // column on each side, so one touching the region's left edge is not
    // read. After a glyph ending at blank column e, the next is looked for
    // from column e + gap - 1. With `trim`, each glyph is cut to the rows
    // that hold its ink (the region's last row is not looked at).
    std::string ReadText(int left, int top, int right, int bottom, Colour textColour,
                         Colour otherColour, bool dumpUnknown, int tolerance, int gap, bool trim);

    // The character of a raw glyph bitmap, "." when no pixel is near the text
    // colour or no table entry matches.
    char RecogniseGlyph(const PixelImage& glyph, Colour textColour, Colour otherColour,
                        int tolerance) const;

    const GlyphDumper& Dumper() const { return dumper_; }
    Point Anchor() const { return anchor_; }

private:
    WindowSnapshot& snapshot_;
    WindowId window_ = kNoWindow;
    Point anchor_;
    int fontId_ = kDigitFontId;
    GlyphDumper dumper_;
};

// The number in a read text: its digits in order, other characters (such as
// the "." of an unknown glyph) skipped, negated when the text starts with
// "-". The empty text gives 0.
int ParseNumber(std::string_view text);

}  // namespace dw

#include "vision/text_recog.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>

#include "vision/colour_ops.h"
#include "vision/glyph_code.h"
#include "vision/glyph_scan.h"

namespace dw {

TextRecog::TextRecog(WindowSnapshot& snapshot, std::filesystem::path diagnosticsDirectory)
    : snapshot_(snapshot), dumper_(std::move(diagnosticsDirectory)) {}

void TextRecog::SetSource(WindowId window, int anchorX, int anchorY, int fontId) {
    window_ = window;
    anchor_ = {anchorX, anchorY};
    fontId_ = fontId;
}

void TextRecog::SetDiagnosticsDirectory(std::filesystem::path diagnosticsDirectory) {
    std::lock_guard lock(snapshot_.Mutex());
    dumper_.SetDiagnosticsDirectory(std::move(diagnosticsDirectory));
}

std::string TextRecog::ReadText(int left, int top, int right, int bottom, Colour textColour,
                                Colour otherColour, bool dumpUnknown, int tolerance, int gap,
                                bool trim) {
    std::lock_guard lock(snapshot_.Mutex());
    PixelImage line;
    ThresholdColour(snapshot_.CropRegion(window_, left, top, right, bottom), textColour,
                    otherColour, line, tolerance);

    std::string text;
    int from = 0;
    for (;;) {
        const int start = FindGlyphStart(line, from, textColour);
        if (start < 0) break;
        const int end = FindGlyphEnd(line, start + 1, textColour);
        if (end < 0) break;

        int firstRow = top;
        int lastRow = bottom;
        if (trim) {
            // Like the template searches, the colour search runs at the
            // tolerance shared with the locator; it is 0 outside a search, so
            // on this two-colour line it looks for the exact text colour.
            const int shared = snapshot_.ColourTolerance();
            const int rows = bottom - top;  // the region's last row is left out
            firstRow = top + FindColour(line, textColour, start, 0, end, rows, false, shared).y;
            lastRow = top + FindColour(line, textColour, start, 0, end, rows, true, shared).y;
        }
        const PixelImage glyph =
            snapshot_.CropRegion(window_, left + start, firstRow, left + end, lastRow);
        const char character = RecogniseGlyph(glyph, textColour, otherColour, tolerance);
        if (character == kUnknownGlyph && dumpUnknown) {
            dumper_.DumpUnknownGlyph(glyph, textColour, otherColour, tolerance);
        }
        text += character;
        // The glyph's ink starts at start + 1, so this always moves on, even
        // for a negative gap.
        from = std::max(end + gap - 1, start + 1);
    }
    return text;
}

char TextRecog::RecogniseGlyph(const PixelImage& glyph, Colour textColour, Colour otherColour,
                               int tolerance) const {
    PixelImage thresholded;
    if (!ThresholdColour(glyph, textColour, otherColour, thresholded, tolerance)) {
        return kUnknownGlyph;
    }
    return MatchGlyph(EncodeGlyph(thresholded, otherColour), GlyphTable(), fontId_);
}

int ParseNumber(std::string_view text) {
    // Unsigned arithmetic: an overlong run of digits wraps instead of being
    // undefined behaviour.
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    if (text.starts_with('-')) value = 0u - value;
    return static_cast<int>(value);
}

}  // namespace dw

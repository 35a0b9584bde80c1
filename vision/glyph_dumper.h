// Saving unknown glyphs, the way new glyph table entries are collected: each
// distinct glyph that matches no entry is written once per run as a BMP file
// into "unknown/" of the diagnostics folder, and its encoding, ready to be
// pasted into the table, is written to the debug log beside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>

#include "platform/geometry.h"
#include "platform/pixel_image.h"
#include "vision/debug_log.h"

namespace dw {

inline constexpr const char* kUnknownGlyphFolder = "unknown";

class GlyphDumper {
public:
    // `diagnosticsDirectory` holds the debug log and the "unknown" folder;
    // with an empty path nothing is dumped.
    explicit GlyphDumper(std::filesystem::path diagnosticsDirectory = {});

    // Moves later dumps elsewhere; the glyphs already seen stay seen.
    void SetDiagnosticsDirectory(std::filesystem::path diagnosticsDirectory);

    // Saves the raw glyph as "unknown/new_lett_<n>.bmp", n counting the
    // distinct glyphs of this run, and logs its encoding. A glyph with no
    // pixel near the text colour, or one already dumped (same thresholded
    // pixels), is skipped. Files that cannot be written are skipped silently.
    void DumpUnknownGlyph(const PixelImage& glyph, Colour textColour, Colour otherColour,
                          int tolerance);

    // Writes one line to the debug log beside the dumps (with a folder).
    void Note(const std::string& line);

    int DumpCount() const { return counter_; }

private:
    std::filesystem::path directory_;
    DebugLog log_;
    int counter_ = 0;
    std::unordered_set<std::uint32_t> dumpedHashes_;
};

}  // namespace dw

/*
 * Keeps a record of glyphs that could not be read, as a picture and as a line for the glyph table.
 * A glyph is thresholded, hashed and looked up among the hashes already seen; a new one raises the
 * counter, which numbers both its file and its log line. An empty directory turns dumping and
 * notes off.
 */
#include "vision/glyph_dumper.h"

#include <string>
#include <system_error>
#include <utility>

#include "vision/colour_ops.h"
#include "vision/cx_image.h"
#include "vision/glyph_code.h"
#include "vision/glyph_hash.h"

namespace dw {

GlyphDumper::GlyphDumper(std::filesystem::path diagnosticsDirectory)
    : directory_(std::move(diagnosticsDirectory)),
      log_(directory_.empty() ? std::filesystem::path() : directory_ / kDebugLogName) {}

void GlyphDumper::SetDiagnosticsDirectory(std::filesystem::path diagnosticsDirectory) {
    // Setting the same folder again must not start the log over.
    if (diagnosticsDirectory == directory_) return;
    directory_ = std::move(diagnosticsDirectory);
    // The log path is built from directory_, so the new folder must be stored first. The counter
    // and the hashes are kept, so file numbers run on in the new folder.
    log_ = DebugLog(directory_.empty() ? std::filesystem::path() : directory_ / kDebugLogName);
}

void GlyphDumper::Note(const std::string& line) {
    // The text goes through "%s" so that a percent sign in it is not taken for a format.
    if (!directory_.empty()) log_.WriteDebugLog("%s", line.c_str());
}

void GlyphDumper::DumpUnknownGlyph(const PixelImage& glyph, Colour textColour, Colour otherColour,
                                   int tolerance) {
    if (directory_.empty()) return;
    PixelImage thresholded;
    if (!ThresholdColour(glyph, textColour, otherColour, thresholded, tolerance)) return;

    const std::uint32_t hash = HashPixels(thresholded);
    // The hash is stored before anything is written, so a glyph whose file could not be saved is
    // not tried again.
    if (!dumpedHashes_.insert(hash).second) return;
    ++counter_;

    const std::filesystem::path folder = directory_ / kUnknownGlyphFolder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    CxImage bitmap;
    // The picture keeps the raw colours, while the hash and the logged runs come from the
    // thresholded copy.
    if (bitmap.FromPlatformBitmap(glyph)) {
        bitmap.SaveToFile(folder / ("new_lett_" + std::to_string(counter_) + ".bmp"),
                          CXIMAGE_FORMAT_BMP);
    }

    // The encoding as a table entry still ending in -1, led by a comma so the
    // line can be pasted after the previous entry.
    std::string runs;
    for (const std::int32_t value : EncodeGlyph(thresholded, otherColour)) {
        runs += ',';
        runs += std::to_string(value);
    }
    log_.WriteDebugLog("case 0x%x: return 'new lett %d' ; %s", hash, counter_, runs.c_str());
}

}  // namespace dw

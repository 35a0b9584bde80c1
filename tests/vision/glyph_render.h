// Test helpers that draw glyphs from their encodings, so tests can build the
// pictures the recogniser reads from the glyph table itself.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/pixel_image.h"
#include "vision/glyph_table.h"

namespace dw::test {

// The encoding of the first table entry for `character`, its code replaced by
// the -1 that ends a glyph.
inline std::vector<std::int32_t> TableGlyph(char character) {
    const auto table = GlyphTable();
    std::vector<std::int32_t> glyph;
    for (std::size_t i = 3; i < table.size() && table[i] != kGlyphTableEnd; ++i) {
        if (table[i] >= 0) {
            glyph.push_back(table[i]);
            continue;
        }
        if (GlyphCharacter(table[i]) == character) {
            glyph.push_back(-1);
            return glyph;
        }
        glyph.clear();
    }
    throw std::invalid_argument("no such glyph in the table");
}

// Paints the ink of an encoding with its top-left corner at (left, top);
// background runs leave the canvas as it is.
inline void PaintGlyph(PixelImage& canvas, int left, int top, std::span<const std::int32_t> glyph,
                       Colour ink) {
    int x = left;
    int y = top;
    bool inkRun = false;
    for (const std::int32_t value : glyph) {
        if (value < 0) break;
        if (value == 0) {
            x = left;
            ++y;
            inkRun = false;
            continue;
        }
        for (int i = 0; i < value; ++i, ++x) {
            if (inkRun) canvas.SetColour(x, y, ink);
        }
        inkRun = !inkRun;
    }
}

inline Size GlyphSize(std::span<const std::int32_t> glyph) {
    Size size;
    int row = 0;
    for (const std::int32_t value : glyph) {
        if (value < 0) break;
        if (value == 0) {
            size.width = std::max(size.width, row);
            ++size.height;
            row = 0;
        } else {
            row += value;
        }
    }
    return size;
}

// The glyph alone on a background of its own size.
inline PixelImage RenderGlyph(std::span<const std::int32_t> glyph, Colour ink, Colour background) {
    const Size size = GlyphSize(glyph);
    PixelImage image(size.width, size.height, PixelImage::FromColour(background));
    PaintGlyph(image, 0, 0, glyph, ink);
    return image;
}

}  // namespace dw::test

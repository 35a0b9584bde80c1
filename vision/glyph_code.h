// Glyph encodings and their lookup in the glyph table.
//
// A glyph is encoded row by row from the top: the lengths of the maximal runs
// of background and ink from left to right, then 0 to end the row; after the
// last row's 0 comes -1. Example: one blank pixel, seven ink pixels and one
// blank pixel make the row 1, 7, 1, 0.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace dw {

inline constexpr char kUnknownGlyph = '.';

// Encodes a thresholded glyph: a pixel equal to `other` is background, any
// other pixel is ink.
std::vector<std::int32_t> EncodeGlyph(const PixelImage& thresholded, Colour other);

// Looks an encoding up in the section of `table` opened by `fontId` and
// returns the character of the first entry that matches, or kUnknownGlyph.
// An entry matches when it has the same rows with the same number of runs in
// each (up to the section's structure limit of rows that differ) and at most
// the section's run tolerance of compared values differ by more than that
// tolerance.
char MatchGlyph(std::span<const std::int32_t> glyph, std::span<const std::int32_t> table,
                std::int32_t fontId);

}  // namespace dw

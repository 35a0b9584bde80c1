/*
 * Draws simple shapes and bitmap text straight into a pixel image, each call painting over what is
 * already there. Gradients, frames, rounded boxes and glyphs all end in Fill, which clips to the
 * image, so they may hang over its edges. Discs and rings set their pixels one by one, and Darken
 * does its own clipping. Rectangles exclude their right and bottom edges.
 */
#include "practice/canvas.h"

#include <algorithm>

namespace dw::practice {

Colour Blend(Colour a, Colour b, int percentB) {
    // The added 50 rounds to the nearest value: 10 and 20 at 25 percent give 1300 / 100 = 13.
    auto mix = [&](int x, int y) { return (x * (100 - percentB) + y * percentB + 50) / 100; };
    return MakeColour(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)),
                      mix(BlueOf(a), BlueOf(b)));
}

void Canvas::Fill(const Rect& r, Colour c) {
    const PixelImage::Pixel p = PixelImage::FromColour(c);
    const int x0 = std::max(r.left, 0), x1 = std::min(r.right, image_.Width());
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, image_.Height());
    // A rectangle wholly off one side leaves x0 past x1, a reversed range that std::fill must not
    // get.
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y) std::fill(image_.Row(y) + x0, image_.Row(y) + x1, p);
}

void Canvas::Gradient(const Rect& r, Colour top, Colour bottom) {
    // Dividing by the height less one lets the last row reach the full bottom colour: five rows
    // blend at 0, 25, 50, 75 and 100 percent. The minimum of 1 avoids dividing by zero for a
    // single row.
    const int h = std::max(r.Height() - 1, 1);
    for (int y = r.top; y < r.bottom; ++y)
        Fill({r.left, y, r.right, y + 1}, Blend(top, bottom, (y - r.top) * 100 / h));
}

void Canvas::Frame(const Rect& r, Colour c, int t) {
    Fill({r.left, r.top, r.right, r.top + t}, c);
    Fill({r.left, r.bottom - t, r.right, r.bottom}, c);
    Fill({r.left, r.top, r.left + t, r.bottom}, c);
    Fill({r.right - t, r.top, r.right, r.bottom}, c);
}

void Canvas::RoundRect(const Rect& r, int radius, Colour c) {
    for (int y = r.top; y < r.bottom; ++y) {
        const int fromEdge = std::min(y - r.top, r.bottom - 1 - y);
        // Corners are cut diagonally: with radius 6 the outermost row is inset by 6, the next by
        // 5.
        const int inset = fromEdge < radius ? radius - fromEdge : 0;
        Fill({r.left + inset, y, r.right - inset, y + 1}, c);
    }
}

void Canvas::Disc(Point centre, int radius, Colour c) {
    // The extra radius approximates (radius + 0.5) squared, which avoids single-pixel tips.
    const int r2 = radius * radius + radius;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= r2) image_.SetColour(centre.x + dx, centre.y + dy, c);
}

void Canvas::Ring(Point centre, int radius, int thickness, Colour c) {
    const int outer = radius * radius + radius;
    const int innerRadius = radius - thickness;
    // Same formula as Disc, so a disc of innerRadius exactly fills the hole.
    const int inner = innerRadius * innerRadius + innerRadius;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int d = dx * dx + dy * dy;
            if (d <= outer && d > inner) image_.SetColour(centre.x + dx, centre.y + dy, c);
        }
}

// The percentage is the brightness kept: 60 turns 200 into 120.
void Canvas::Darken(const Rect& r, int percent) {
    const int x0 = std::max(r.left, 0), x1 = std::min(r.right, image_.Width());
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, image_.Height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Colour c = image_.ColourAt(x, y);
            image_.SetColour(x, y,
                             MakeColour(RedOf(c) * percent / 100, GreenOf(c) * percent / 100,
                                        BlueOf(c) * percent / 100));
        }
}

void Canvas::DrawGlyph(const Glyph& glyph, int x, int y, Colour c, int scale) {
    for (int gy = 0; gy < glyph.Height(); ++gy)
        for (int gx = 0; gx < glyph.Width(); ++gx)
            if (glyph.Ink(gx, gy))
                Fill({x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale},
                     c);
}

int Canvas::DrawText(Font font, std::string_view text, int x, int y, Colour c, int scale) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) x += LetterSpacing(font) * scale;
        const Glyph& glyph = GlyphOf(font, text[i]);
        DrawGlyph(glyph, x, y, c, scale);
        x += glyph.Width() * scale;
    }
    // Just past the last glyph, without trailing spacing.
    return x;
}

void Canvas::DrawTextCentred(Font font, std::string_view text, int centreX, int y, Colour c,
                             int scale) {
    // Scaling before halving loses less: width 5 at scale 3 shifts by 7, not 6.
    DrawText(font, text, centreX - TextWidth(font, text) * scale / 2, y, c, scale);
}

}  // namespace dw::practice

// Small drawing helpers over a PixelImage, clipped to the image. Colours are
// game colours (0x00BBGGRR, see MakeColour).
#pragma once

#include <string_view>

#include "platform/pixel_image.h"
#include "practice/pixel_fonts.h"

namespace dw::practice {

class Canvas {
public:
    explicit Canvas(PixelImage& image) : image_(image) {}

    PixelImage& Image() { return image_; }

    void Fill(const Rect& r, Colour c);
    // Top-to-bottom blend from `top` to `bottom`.
    void Gradient(const Rect& r, Colour top, Colour bottom);
    void Frame(const Rect& r, Colour c, int thickness = 1);
    // A rectangle with its corners cut by `radius` pixels.
    void RoundRect(const Rect& r, int radius, Colour c);
    void Disc(Point centre, int radius, Colour c);
    void Ring(Point centre, int radius, int thickness, Colour c);
    // Multiplies every pixel of the rectangle by percent / 100.
    void Darken(const Rect& r, int percent);

    // Ink of a glyph; each ink pixel becomes a scale x scale square.
    void DrawGlyph(const Glyph& glyph, int x, int y, Colour c, int scale = 1);
    // Returns the x just past the text.
    int DrawText(Font font, std::string_view text, int x, int y, Colour c, int scale = 1);
    void DrawTextCentred(Font font, std::string_view text, int centreX, int y, Colour c,
                         int scale = 1);

private:
    PixelImage& image_;
};

Colour Blend(Colour a, Colour b, int percentB);

}  // namespace dw::practice

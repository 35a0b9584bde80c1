// The board view's draw list painted with GDI into a DIB: cards, pictures
// with and without their key colour, model-held images and texts land where
// and in what colour the list says.
#include "ui/win32/gdi_board_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui_win32/dib_canvas.h"
#include "vision/ext_bitmap.h"

namespace dw::testing {
namespace {

// Each test follows one path: it fills a DibCanvas with a known colour, hands a GdiBoardPainter a
// list holding a single DrawItem, and reads pixels back through DibCanvas::At. Pictures are
// compared against the PixelImage they came from by ExpectPictureAt, which takes kBackground as
// the colour of untouched pixels, so its canvases must be filled with that. The card is probed at
// chosen points, and text is judged by where its ink falls, since its exact shapes depend on the
// font.
constexpr Colour kBackground = MakeColour(10, 200, 30);
constexpr Colour kBlack = MakeColour(0, 0, 0);

TEST(GdiBoardPainter, CardIsOutlinedInsideItsRectangleAndFilled) {
    DibCanvas canvas(40, 40, kBackground);
    win32::GdiBoardPainter painter;
    DrawItem card = DrawItem::Card({10, 10, 30, 25});
    painter.Paint(canvas.Dc(), {card});

    // The right and bottom edges are exclusive: for {10, 10, 30, 25} the last outlined pixel is
    // (29, 24), while (30, 25) and (30, 17) keep the background. (11, 11) already has the fill, so
    // the outline is one pixel thick there.
    struct Case {
        Point at;
        Colour expected;
    };
    for (const Case& c :
         {Case{{10, 10}, kBlack}, Case{{29, 24}, kBlack}, Case{{29, 10}, kBlack},
          Case{{20, 17}, card.colour}, Case{{11, 11}, card.colour}, Case{{30, 25}, kBackground},
          Case{{9, 9}, kBackground}, Case{{30, 17}, kBackground}}) {
        EXPECT_EQ(canvas.At(c.at.x, c.at.y), c.expected) << c.at.x << "," << c.at.y;
    }
}

// Every pixel of the picture is drawn at its place, except (keyed) those of
// its top-left pixel's colour, which show what was there.
void ExpectPictureAt(const DibCanvas& canvas, const PixelImage& picture, Point at, bool keyed) {
    // Reads pixel (0, 0), so the picture must not be empty.
    const Colour key = picture.ColourAt(0, 0);
    int drawn = 0;
    int left = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour colour = picture.ColourAt(x, y);
            const bool skipped = keyed && colour == key;
            // A failed ASSERT leaves only this helper, at the first wrong pixel; the calling test
            // goes on.
            ASSERT_EQ(canvas.At(at.x + x, at.y + y), skipped ? kBackground : colour)
                << "picture pixel " << x << "," << y;
            // The conditional yields the counter itself, so one increment serves both.
            ++(skipped ? left : drawn);
        }
    }
    // Guards against a comparison that passes because nothing was drawn, as with a picture of no
    // size.
    EXPECT_GT(drawn, 0);
    if (keyed) {
        EXPECT_GT(left, 0);
    }
}

TEST(GdiBoardPainter, PicturesAreDrawnOneToOneWithTheirKeyColourLeftOut) {
    for (const int id : {kDaubMarkBitmap, kCrossMarkBitmap, kHintArrowBitmap}) {
        const PixelImage picture = LoadTemplateImage(id);
        ASSERT_FALSE(picture.IsEmpty()) << id;
        // The 8 spare pixels leave a margin on each side: placed at (5, 3), the picture has 5
        // columns to its left and 3 to its right.
        DibCanvas canvas(picture.Width() + 8, picture.Height() + 8, kBackground);
        win32::GdiBoardPainter painter;
        painter.Paint(canvas.Dc(), {DrawItem::Picture(id, {5, 3})});
        ExpectPictureAt(canvas, picture, {5, 3}, true);
        EXPECT_EQ(canvas.At(4, 2), kBackground);
    }
}

TEST(GdiBoardPainter, TheSkinIsNotKeyed) {
    const PixelImage skin = LoadTemplateImage(kSkinBitmap);
    DibCanvas canvas(skin.Width(), skin.Height(), kBackground);
    win32::GdiBoardPainter painter;
    // The last argument turns keying off, so pixels of the corner's colour must be painted as
    // well.
    painter.Paint(canvas.Dc(), {DrawItem::Picture(kSkinBitmap, {0, 0}, false)});
    ExpectPictureAt(canvas, skin, {0, 0}, false);
}

TEST(GdiBoardPainter, ModelImagesAreKeyedByTheirTopLeftPixel) {
    // The key (1, 2, 3) stands at (0, 0), (1, 0) and (1, 1), so three pixels show the background
    // and three are drawn. The pure red and pure blue ones would reveal swapped channels.
    PixelImage image(3, 2);
    image.SetColour(0, 0, MakeColour(1, 2, 3));
    image.SetColour(1, 0, MakeColour(1, 2, 3));
    image.SetColour(2, 0, MakeColour(200, 0, 0));
    image.SetColour(0, 1, MakeColour(0, 0, 250));
    image.SetColour(1, 1, MakeColour(1, 2, 3));
    image.SetColour(2, 1, MakeColour(90, 90, 90));
    DibCanvas canvas(8, 8, kBackground);
    win32::GdiBoardPainter painter;
    painter.Paint(canvas.Dc(), {DrawItem::Image(image, {2, 4})});
    ExpectPictureAt(canvas, image, {2, 4}, true);
}

TEST(GdiBoardPainter, TextIsDrawnInItsColourInsideItsBoxOnly) {
    constexpr Colour kText = MakeColour(255, 255, 255);
    for (const bool centred : {true, false}) {
        DibCanvas canvas(60, 30, kBlack);
        win32::GdiBoardPainter painter;
        const Rect box{10, 5, 40, 25};
        painter.Paint(canvas.Dc(), {DrawItem::Text(box, "88", kText, FontRole::Counter, centred)});
        int inside = 0;
        int outside = 0;
        // Starts at the canvas width, beyond any real column, so the first ink found inside the
        // box replaces it.
        int left = 60;
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                // Anything not pure black counts as ink, including the softened edges of smoothed
                // glyphs.
                if (canvas.At(x, y) == kBlack) continue;
                const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                ++(in ? inside : outside);
                if (in) left = std::min(left, x);
            }
        }
        EXPECT_GT(inside, 10) << centred;
        EXPECT_EQ(outside, 0) << centred;
        // Centred text starts well inside the box; left-aligned at its edge.
        if (centred) {
            EXPECT_GT(left, box.left + 4);
        } else {
            EXPECT_LE(left, box.left + 2);
        }
    }
}

}  // namespace
}  // namespace dw::testing

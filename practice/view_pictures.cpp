/*
 * Draws the window's pictures from fills, gradients, discs and text, so no image is loaded from
 * disk. DrawPicture picks a drawing function by id for the single pictures and searches a table of
 * labels for the button faces, where an id stands for one label in one state. Later shapes cover
 * earlier ones, so the order of the calls inside a drawing function matters. PictureIds lists the
 * same ids by hand and must be kept in step with both.
 */
#include "practice/view_pictures.h"

#include <map>
#include <string>

#include "practice/canvas.h"

namespace dw::practice {
namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kGold = MakeColour(240, 190, 60);
constexpr Colour kNavy = MakeColour(20, 24, 50);

PixelImage Skin() {
    PixelImage image(227, 328);
    Canvas c(image);
    c.Gradient({0, 0, 227, 328}, MakeColour(70, 40, 120), MakeColour(40, 20, 80));
    // The display area of the board view, framed in gold.
    c.Fill({3, 3, 224, 183}, kGold);
    // Starts two pixels further in on each side than the gold, which leaves a frame two pixels
    // wide.
    c.Fill({5, 5, 222, 181}, kNavy);
    // The stats plate at its lower edge, then the light grid panel.
    c.Fill({5, 183, 222, 228}, MakeColour(226, 230, 240));
    // Grid lines stand every 8 pixels from the plate's own corner, at x = 5, 13, 21, so moving the
    // plate means moving the start of both loops.
    for (int x = 5; x < 222; x += 8) c.Fill({x, 183, x + 1, 228}, MakeColour(205, 210, 225));
    for (int y = 183; y < 228; y += 8) c.Fill({5, y, 222, y + 1}, MakeColour(205, 210, 225));
    // Drawn after the grid, whose lines would otherwise cross the gold.
    c.Fill({5, 183, 222, 185}, kGold);
    // The blue button panel with its four wells.
    c.Gradient({0, 228, 227, 307}, MakeColour(40, 80, 170), MakeColour(20, 50, 120));
    for (int x : {9, 115})
        for (int y : {231, 267}) {
            c.Fill({x, y, x + 100, y + 37}, MakeColour(12, 28, 70));
            c.Frame({x, y, x + 100, y + 37}, MakeColour(90, 130, 220));
        }
    // The purple status bar.
    c.Fill({0, 307, 227, 328}, MakeColour(86, 40, 120));
    c.Fill({0, 307, 227, 308}, kGold);
    return image;
}

PixelImage Disc(Colour fill, Colour rim) {
    PixelImage image(11, 11, PixelImage::FromColour(kWhite));
    Canvas c(image);
    // The rim fills the whole picture, and the smaller disc over it leaves a ring one pixel wide.
    c.Disc({5, 5}, 5, rim);
    c.Disc({5, 5}, 4, fill);
    // Mixed with the fill, because pure white would count as background and be left out.
    c.Disc({4, 4}, 1, Blend(fill, kWhite, 50));
    return image;
}

PixelImage Cross() {
    PixelImage image(11, 11, PixelImage::FromColour(kWhite));
    // Each row gets two runs of three pixels, one per diagonal; in row 5 both are centred on x = 5
    // and coincide.
    for (int i = 0; i < 11; ++i)
        for (int d = -1; d <= 1; ++d) {
            image.SetColour(i + d, i, MakeColour(220, 20, 30));
            image.SetColour(10 - i + d, i, MakeColour(220, 20, 30));
        }
    return image;
}

// A triangle 12 pixels wide, pointing up or down.
PixelImage Arrow(bool up, Colour fill) {
    PixelImage image(12, 12, PixelImage::FromColour(kWhite));
    Canvas c(image);
    for (int row = 0; row < 12; ++row) {
        // Half is 0, 1 and 6 for rows 0, 1 and 11, so the tip row is empty, the next is 2 pixels
        // wide and the last is the full 12.
        const int half = (row + 1) / 2;
        const int y = up ? row : 11 - row;
        c.Fill({6 - half, y, 6 + half, y + 1}, fill);
    }
    return image;
}

PixelImage Bell() {
    PixelImage image(87, 84);
    Canvas c(image);
    c.Fill({0, 0, 87, 84}, kNavy);
    // The remainders scatter the dots without a random source, so the picture is the same each
    // time: the first three fall at (8, 6), (45, 29) and (10, 52). They come before the bell,
    // which covers those behind it.
    for (int i = 0; i < 12; ++i) c.Disc({8 + (i * 37) % 72, 6 + (i * 23) % 70}, 1, kGold);
    const Colour bell = MakeColour(245, 196, 40);
    const Colour shade = MakeColour(190, 140, 20);
    c.Disc({43, 14}, 5, shade);
    c.Disc({43, 34}, 20, bell);
    c.Fill({23, 34, 64, 60}, bell);
    // The lip widens by a pixel on both sides every second row, from 49 pixels at the top to 55 at
    // the bottom.
    for (int row = 0; row < 8; ++row)
        c.Fill({19 - row / 2, 56 + row, 68 + row / 2, 57 + row}, bell);
    c.Fill({14, 64, 73, 68}, shade);
    c.Disc({43, 71}, 6, shade);
    c.Fill({30, 26, 34, 56}, Blend(bell, kWhite, 60));
    c.DrawTextCentred(Font::Text, "BINGO!", 43, 42, MakeColour(160, 30, 40));
    return image;
}

// A red glossy button face with its label.
PixelImage Face(const char* label, int state) {
    PixelImage image(96, 33);
    Canvas c(image);
    Colour top = MakeColour(215, 50, 50), bottom = MakeColour(130, 12, 24);
    Colour text = MakeColour(255, 205, 205);
    // Hovering changes the text alone; the pressed and disabled states below change the face as
    // well.
    if (state == 1) text = kWhite;
    if (state == 2)
        top = MakeColour(250, 100, 100), bottom = MakeColour(190, 40, 50), text = kWhite;
    if (state == 3)
        top = MakeColour(175, 175, 180), bottom = MakeColour(120, 120, 128),
        text = MakeColour(210, 210, 214);
    // The same colour as the wells in Skin, so the corners outside the rounded shape match what
    // lies around the button.
    c.Fill({0, 0, 96, 33}, MakeColour(12, 28, 70));
    c.RoundRect({0, 0, 96, 33}, 6, Blend(bottom, MakeColour(0, 0, 0), 40));
    c.Gradient({2, 2, 94, 31}, top, bottom);
    c.RoundRect({6, 3, 90, 12}, 3, Blend(top, kWhite, 35));
    c.DrawTextCentred(Font::Text, label, 48, 14, text);
    return image;
}

struct FaceSet {
    const char* label;
    int normal, hover, pressed, disabled;
};

constexpr FaceSet kFaces[] = {
    {"SHOW HINT", 52, 50, 51, 53}, {"AUTOPLAY", 56, 54, 55, 57}, {"STOP", 70, 71, 72, 73},
    {"PLAY HINT", 66, 67, 68, 69}, {"COLLAPSE", 60, 58, 59, 61}, {"EXPAND", 64, 62, 63, 65},
};

}  // namespace

std::vector<int> PictureIds() {
    std::vector<int> ids;
    for (int id = 50; id <= 73; ++id) ids.push_back(id);
    for (int id : {150, 573, 574, 577, 5045, 5059}) ids.push_back(id);
    return ids;
}

PixelImage DrawPicture(int id) {
    switch (id) {
        case 577:
            return Skin();
        case 150:
            return Disc(MakeColour(255, 140, 0), MakeColour(190, 90, 0));
        case 573:
            return Cross();
        case 574:
            return Arrow(true, MakeColour(220, 20, 30));
        case 5045:
            return Arrow(false, MakeColour(30, 70, 220));
        case 5059:
            return Bell();
        default:
            break;
    }
    for (const FaceSet& f : kFaces) {
        // This order sets the state number that Face gets: id 55 is the pressed entry of AUTOPLAY,
        // so s is 2.
        const int states[4] = {f.normal, f.hover, f.pressed, f.disabled};
        for (int s = 0; s < 4; ++s)
            if (states[s] == id) return Face(f.label, s);
    }
    return {};
}

PixelImage DrawAppIcon() {
    PixelImage image(32, 32, PixelImage::FromColour(kWhite));
    Canvas c(image);
    // The nested discs leave a dark rim of one pixel and a red ring of five around the white
    // centre.
    c.Disc({16, 16}, 15, MakeColour(60, 20, 100));
    c.Disc({16, 16}, 14, MakeColour(200, 40, 50));
    c.Disc({16, 16}, 9, kWhite);
    c.DrawTextCentred(Font::Text, "B", 17, 9, MakeColour(40, 30, 64), 2);
    c.Disc({10, 9}, 2, Blend(MakeColour(200, 40, 50), kWhite, 60));
    return image;
}

}  // namespace dw::practice

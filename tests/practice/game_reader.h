// The assistant's way of reading the game, rebuilt here from its rules so
// that the practice table's screens and templates can be checked against
// it: fixed-point template tests on the 535 x 489 frame, the anchor search
// in the browser window, the end-button test and the glyph run encoding of
// the end-of-game number.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixel_image.h"
#include "practice/browser_window.h"
#include "practice/pattern_rules.h"
#include "practice/table_painter.h"
#include "practice/template_pack.h"
#include "vision/colour_ops.h"
#include "vision/ext_bitmap.h"
#include "vision/game_screen.h"

namespace dw::practice::testing {

constexpr Colour kKeyWhite = 0xFFFFFF;
constexpr Colour kKeyBlack = 0x000000;

// The compiled-in templates by id.
class Pack {
public:
    // Loads every listed template once. Lookups go through at(), so an id that is not in the list
    // throws instead of giving an empty bitmap.
    static Pack Compiled() {
        Pack pack;
        for (int id : TemplateIds()) pack.bitmaps_[id].LoadFromResource(id);
        return pack;
    }
    const CExtBitmap& operator[](int id) const { return bitmaps_.at(id); }

private:
    std::map<int, CExtBitmap> bitmaps_;
};

inline CExtBitmap Frame(const PixelImage& picture) {
    CExtBitmap frame;
    frame.Assign(picture);
    return frame;
}

inline PixelImage Paint(const TableView& view) {
    PixelImage picture(kGameWidth, kGameHeight);
    PaintTable(view, picture);
    return picture;
}

// The browser window showing the picture.
inline PixelImage WindowShot(const PixelImage& picture) {
    PixelImage window(kBrowserSize.width, kBrowserSize.height);
    PaintBrowserPage(window, picture);
    return window;
}

// The right and bottom edges are exclusive, and the rectangle must lie inside the image: nothing
// is clipped here.
inline PixelImage Crop(const PixelImage& image, Rect r) {
    PixelImage out(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            out.SetColour(x, y, image.ColourAt(r.left + x, r.top + y));
    return out;
}

// The assistant's template search over a region of the image; the
// template's centre is returned.
inline std::optional<Point> FindTemplate(const PixelImage& image, const PixelImage& tpl,
                                         Rect region, int tolerance) {
    // Clipping first lets callers pass regions that reach past the window, as the end-button test
    // around an anchor near the edge may do. A region wholly outside gives no match.
    region = Intersect(region, {0, 0, image.Width(), image.Height()});
    if (region.IsEmpty()) return std::nullopt;
    Point found;
    if (!dw::FindTemplate(Crop(image, region), tpl, found, tolerance)) return std::nullopt;
    // The match is relative to the crop, so the region's corner is added back: 20 within a region
    // starting at 400 becomes 420.
    return Point{region.left + found.x, region.top + found.y};
}

// Both corners of the rectangle count, so one is added to each far edge before the exclusive Crop:
// {10, 10, 12, 12} covers 3 x 3 = 9 pixels. The caller's rectangle is a copy and stays as it was.
inline int CountNear(const PixelImage& image, Colour colour, Rect inclusive, int tolerance) {
    inclusive.right += 1;
    inclusive.bottom += 1;
    return CountColour(Crop(image, inclusive), colour, tolerance);
}

// The end button's left edge near a point, confirmed by the dark label and
// the orange lip; its centre in window coordinates.
inline std::optional<Point> FindEndButton(const PixelImage& window, Rect region) {
    // Template 153 is tried only when 152 is found nowhere in the region. A match alone is not
    // enough; the two colour counts below must also agree.
    std::optional<Point> p = FindTemplate(window, LoadTemplateImage(152), region, 35);
    if (!p) p = FindTemplate(window, LoadTemplateImage(153), region, 35);
    if (!p) return std::nullopt;
    const Rect bar{p->x + 35, p->y - 8, p->x + 140, p->y + 10};
    // The two dark shades are counted apart and one of them must reach 50 by itself: 30 pixels of
    // each is a refusal.
    if (CountNear(window, 0x212121, bar, 5) < 50 && CountNear(window, 0x000000, bar, 5) < 50)
        return std::nullopt;
    // The lip may lie below or above the point. Each strip is 11 x 17 pixels, and 10 orange ones
    // in either are enough.
    if (CountNear(window, 0x0096FF, {p->x + 20, p->y + 12, p->x + 30, p->y + 28}, 35) < 10 &&
        CountNear(window, 0x0096FF, {p->x + 20, p->y - 23, p->x + 30, p->y - 7}, 35) < 10)
        return std::nullopt;
    return p;
}

// The anchor in window coordinates: the logo patch, else a confirmed end
// button, searched over the whole window.
inline std::optional<Point> Locate(const PixelImage& window) {
    const Rect all{0, 0, window.Width(), window.Height()};
    if (auto a = FindTemplate(window, LoadTemplateImage(151), all, 25)) return a;
    return FindEndButton(window, all);
}

// The values before Unknown stand in the order in which Classify tests for them.
enum class Row { Resume = 1, Ok, Loading, EndOfRound, EndOfGame, Interlude, Board, Unknown };

inline bool Match(const Pack& pack, int id, const CExtBitmap& frame, int x, int y, double tol,
                  Colour key = kKeyWhite) {
    return pack[id].MatchesAt(frame, x, y, key, tol);
}

// Which screen a frame shows, in the order of the assistant's tests.
// `window` and `anchor` serve the end-button test.
inline Row Classify(const Pack& pack, const CExtBitmap& frame, const PixelImage& window,
                    Point anchor) {
    // The first match wins, so the order is part of the result: a frame that matches both a dialog
    // and the board is reported as the dialog.
    if (Match(pack, 5032, frame, 238, 201, 28)) return Row::Resume;
    if (Match(pack, 5026, frame, 251, 218, 28)) return Row::Ok;
    if (Match(pack, 587, frame, 160, 58, 28)) return Row::Loading;
    // At the loose tolerance of 105 a single template does not decide; each of the two pairs must
    // match in full. Template 593, held to 28, is enough alone.
    if ((Match(pack, 138, frame, 196, 178, 105) && Match(pack, 5066, frame, 166, 230, 105)) ||
        (Match(pack, 614, frame, 198, 192, 105) && Match(pack, 5065, frame, 164, 229, 105)) ||
        Match(pack, 593, frame, 163, 228, 28))
        return Row::EndOfRound;
    // This test looks at the window and not the frame, in a box around the anchor: for an anchor
    // at (300, 200) it searches from (231, 176) to (443, 270).
    if (FindEndButton(window, {anchor.x - 69, anchor.y - 24, anchor.x + 143, anchor.y + 70}))
        return Row::EndOfGame;
    if (Match(pack, 5053, frame, 249, 92, 28) || Match(pack, 5054, frame, 189, 42, 28) ||
        Match(pack, 5050, frame, 173, 42, 28) || Match(pack, 5052, frame, 438, 169, 28))
        return Row::Interlude;
    if (Match(pack, 130, frame, 64, 270, 28) || Match(pack, 617, frame, 162, 328, 28) ||
        Match(pack, 5099, frame, 161, 302, 86))
        return Row::Board;
    return Row::Unknown;
}

// Gives the row Classify should return for a screen the table says it shows. The lobby has no test
// in Classify, so Unknown is the right answer for it.
inline Row Expected(Screen screen) {
    switch (screen) {
        case Screen::ResumeDialog:
            return Row::Resume;
        case Screen::OkDialog:
            return Row::Ok;
        case Screen::Loading:
            return Row::Loading;
        case Screen::EndOfRound:
            return Row::EndOfRound;
        case Screen::EndOfGame:
            return Row::EndOfGame;
        case Screen::Interlude:
            return Row::Interlude;
        case Screen::Board:
            return Row::Board;
        case Screen::Lobby:
            return Row::Unknown;
    }
    return Row::Unknown;
}

// A number counts as called when any of three templates matches at its place on the panel: for 7
// these are 4207, 4407 and 4307, the last one pixel higher. They are compared with the black key,
// not the default white one.
inline bool IsCalled(const Pack& pack, const CExtBitmap& frame, int n) {
    const Point p = PanelPoint(n);
    return Match(pack, 4200 + n, frame, p.x, p.y, 82, kKeyBlack) ||
           Match(pack, 4400 + n, frame, p.x, p.y, 172, kKeyBlack) ||
           Match(pack, 4300 + n, frame, p.x, p.y - 1, 172, kKeyBlack);
}

// One card is the fallback and has no template of its own, so a frame that shows no board also
// reads as 1.
inline int ReadCardCount(const Pack& pack, const CExtBitmap& frame) {
    if (Match(pack, 5091, frame, 1, 287, 35)) return 3;
    if (Match(pack, 5031, frame, 3, 345, 35)) return 6;
    return 1;
}

// The markers are tried in table order and the first match is returned. MarkedCells has no marker
// here and is the answer when none fits.
inline RoundPattern ReadPattern(const Pack& pack, const CExtBitmap& frame) {
    struct Marker {
        int id, x, y;
        double tol;
        RoundPattern pattern;
    };
    using P = RoundPattern;
    static const Marker kMarkers[] = {
        {5081, 493, 90, 35, P::Block4x4},   {5089, 500, 95, 35, P::BigCorner},
        {5078, 493, 108, 35, P::AnyColumn}, {5086, 490, 92, 35, P::Rect3x2},
        {5079, 507, 95, 45, P::Square3x3},  {5085, 505, 107, 45, P::Cross},
        {5088, 500, 108, 45, P::AnyRow},    {5087, 502, 107, 45, P::AnyLine},
        {5090, 500, 92, 45, P::Plus},       {5083, 495, 92, 45, P::CornerTriangle},
        {5077, 502, 91, 45, P::SmallX},     {5094, 490, 108, 45, P::Diagonal}};
    for (const Marker& m : kMarkers)
        if (Match(pack, m.id, frame, m.x, m.y, m.tol)) return m.pattern;
    return P::MarkedCells;
}

// A number of -1 means that no template matched; 0 is a real reading, since the search starts at
// template 0.
struct CellReading {
    int number = -1;
    bool undaubed = false;
    bool inPattern = false;
};

// Numbers are tried upwards and the lowest one within tolerance is returned, not the closest one.
inline int MatchCellNumber(const Pack& pack, const CExtBitmap& frame, int base, int x, int y) {
    for (int n = 0; n <= 75; ++n)
        if (Match(pack, base + n, frame, x, y, 32)) return n;
    return -1;
}

inline CellReading ReadCell(const Pack& pack, const CExtBitmap& frame, int cardCount, Point p) {
    CellReading cell;
    // The background is sampled beside the cell's point, at two pixels right and one up. A cell is
    // undaubed when that colour is within 20 of any one of the three plain colours.
    const Colour back = frame.PixelAt(p.x + 2, p.y - 1);
    for (Colour plain :
         {MakeColour(237, 234, 225), MakeColour(198, 195, 202), MakeColour(204, 193, 220)})
        cell.undaubed = cell.undaubed || ColourDistance(back, plain) < 20;
    cell.inPattern = ColourDistance(frame.PixelAt(p.x - 3, p.y), MakeColour(232, 228, 219)) < 30;
    // Six cards use the templates from 2000 on, the other layouts those from 3000 on, so a wrong
    // card count makes the numbers unreadable or wrong.
    const int base = cardCount == 6 ? 2000 : 3000;
    // The exact column is tried first, then one pixel right and one left. Only the number is
    // searched this way; the colours above are taken at the given point alone.
    for (int dx : {0, 1, -1}) {
        cell.number = MatchCellNumber(pack, frame, base, p.x + dx, p.y);
        if (cell.number >= 0) break;
    }
    return cell;
}

// The end-of-round token number: digit templates tried across a strip.
inline int ReadTokenDigits(const Pack& pack, const CExtBitmap& frame, int x0, int y) {
    std::string digits;
    for (int x = x0; x <= x0 + 79; ++x)
        for (int d = 0; d <= 9; ++d)
            if (Match(pack, 1900 + d, frame, x, y, 95)) {
                digits += static_cast<char>('0' + d);
                // With the loop's own step this moves on five columns, so the same digit is not
                // read twice: after a match at 300 the next column tried is 305.
                x += 4;
                break;
            }
    // No digit gives 0, which ReadEndOfRoundTokens takes as a sign to try another row.
    return digits.empty() ? 0 : std::stoi(digits);
}

// The number may stand at different heights. Rows 174 and 187 are tried first, then every row from
// 170 to 197 until one gives a value other than 0.
inline int ReadEndOfRoundTokens(const Pack& pack, const CExtBitmap& frame) {
    int tokens = ReadTokenDigits(pack, frame, 300, 174);
    if (tokens == 0) tokens = ReadTokenDigits(pack, frame, 300, 187);
    for (int y = 170; tokens == 0 && y <= 197; ++y) tokens = ReadTokenDigits(pack, frame, 300, y);
    return tokens;
}

// The white number of the end-of-game box (window coordinates, inclusive),
// cut into glyphs at blank columns, each glyph encoded as the run lengths of
// its rows (0 after each row) with its rows trimmed to its ink.
inline std::vector<std::vector<int>> EncodeWhiteGlyphs(const PixelImage& window, Rect box) {
    PixelImage region = Crop(window, {box.left, box.top, box.right + 1, box.bottom + 1});
    // From here on the region must hold only white and black: the blank test looks for white while
    // the run lengths look for anything but black, and the two agree only then.
    ThresholdColour(region, 0xFFFFFF, 0x000000, region, 25);
    const int w = region.Width(), h = region.Height();
    auto blank = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (region.ColourAt(x, y) == 0xFFFFFF) return false;
        return true;
    };
    std::vector<std::vector<int>> glyphs;
    int x = 0;
    for (;;) {
        while (x < w && !blank(x)) ++x;  // ink touching the start is passed over
        while (x < w && blank(x)) ++x;
        if (x >= w) break;
        // The glyph's box starts at the blank column before its ink. There always is one, because
        // the loop above has just passed at least one blank column.
        const int g = x - 1;
        int e = x;
        while (e < w && !blank(e)) ++e;
        // Ink that reaches the right edge has no blank column to close it, so that glyph is
        // dropped, as ink touching the left edge is.
        if (e >= w) break;
        int top = h - 1, bottom = 0;
        for (int y = 0; y < h - 1; ++y)
            for (int cx = g; cx < e; ++cx)
                if (region.ColourAt(cx, y) == 0xFFFFFF)
                    top = std::min(top, y), bottom = std::max(bottom, y);
        std::vector<int> code;
        for (int y = top; y <= bottom; ++y) {
            int run = 0;
            bool ink = false;
            // The blank columns on both sides are included, so every row starts and ends with a
            // blank run. A glyph three columns wide with ink only in the middle one gives 2, 1, 2
            // and then the closing 0; a row without ink gives 5, 0.
            for (int cx = g; cx <= e; ++cx) {
                const bool pixelInk = region.ColourAt(cx, y) != 0x000000;
                if (cx > g && pixelInk != ink) code.push_back(run), run = 0;
                ink = pixelInk;
                ++run;
            }
            code.push_back(run);
            code.push_back(0);
        }
        glyphs.push_back(code);
        // Column e is blank, so the next pass goes straight on to the following glyph.
        x = e;
    }
    return glyphs;
}

}  // namespace dw::practice::testing

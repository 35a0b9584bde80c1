/*
 * Cuts the pictures the engine matches against out of a picture of the game area, each paired with
 * its template id, and tells which screen such a picture shows. Positions come from the engine's
 * layout and coordinate constants, and for marks, logo and buttons the sizes come from the
 * compiled-in images. CutShot is the main path: it cuts the logo and the kind's marks, then the
 * panel, cells or token digits that the kind has, using the labels for what the picture alone does
 * not tell. FindGameOrigin and GameAreaOf come before it, since the cutting code counts its points
 * from the game area's top-left corner. The single-glyph functions at the end share the same
 * helpers, so their pictures agree with those CutShot makes.
 */
#include "teach/template_cutter.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>

#include "engine/board_layout.h"
#include "engine/board_templates.h"
#include "engine/game_coordinates.h"
#include "engine/screen_markers.h"
#include "vision/ext_bitmap.h"
#include "vision/game_screen.h"
#include "vision/user_template_pack.h"

namespace dw::teach {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
// Cell numbers are dark digits on light cells: a pixel is ink when none of
// its channels is brighter than this.
constexpr int kCellInkBrightest = 110;
// The boxes searched for ink, rightwards and down from a cell's sample point; ink outside them is
// not seen.
constexpr Size kLargeCellBox{18, 10};
constexpr Size kSmallCellBox{15, 9};
constexpr int kAnchorTolerance = 25;

// Indexed by the value of ShotKind, so the order must follow the enum. A name too few would
// compile and leave the last one empty.
constexpr std::array<std::string_view, kAllShotKinds.size()> kKindNames = {
    "board-1",     "board-3",        "board-6",        "resume-dialog",  "ok-dialog",
    "loading",     "end-of-round-1", "end-of-round-2", "end-of-round-3", "interlude-1",
    "interlude-2", "interlude-3",    "interlude-4"};

// Same order as kKindNames; these are the words shown to the user.
constexpr std::array<std::string_view, kAllShotKinds.size()> kKindWords = {
    "the board with one card",
    "the board with three cards",
    "the board with six cards",
    "the Resume dialog",
    "the OK dialog",
    "the loading screen",
    "the end-of-round screen (first look)",
    "the end-of-round screen (second look)",
    "the end-of-round screen (third look)",
    "the interlude (first look)",
    "the interlude (second look)",
    "the interlude (third look)",
    "the interlude (fourth look)"};

// An id without a range of its own gets the default range, so callers can read its limits without
// a test.
TemplateSizeRange AllowedTemplateSizeOf(int id) {
    return AllowedTemplateSize(id).value_or(TemplateSizeRange{});
}

// A kind that is no board gives 3 as well, so the result means something only where IsBoard holds.
int CardCountOf(ShotKind kind) {
    return kind == ShotKind::Board1 ? 1 : kind == ShotKind::Board6 ? 6 : 3;
}

bool IsBoard(ShotKind kind) {
    return kind == ShotKind::Board1 || kind == ShotKind::Board3 || kind == ShotKind::Board6;
}

// The markers a screen shows, each cut whole at its point.
std::vector<MarkerTest> MarkersOf(ShotKind kind) {
    switch (kind) {
        case ShotKind::Board1:
            return {kBoardScreens[0]};
        case ShotKind::Board3:
            // The one-card board's mark is part of this list too, so a three-card screen also
            // passes the one-card test; ScreenKindOf depends on its order of tests for that
            // reason.
            return {kBoardScreens[0], kThreeCards};
        case ShotKind::Board6:
            return {kBoardScreens[1], kBoardScreens[2], kSixCards};
        case ShotKind::ResumeDialog:
            return {kDialogs[0].test};
        case ShotKind::OkDialog:
            return {kDialogs[1].test};
        case ShotKind::Loading:
            return {kBusyScreen};
        case ShotKind::EndOfRound1:
            return {kEndOfRoundPairs[0][0], kEndOfRoundPairs[0][1]};
        case ShotKind::EndOfRound2:
            return {kEndOfRoundPairs[1][0], kEndOfRoundPairs[1][1]};
        case ShotKind::EndOfRound3:
            return {kEndOfRoundSingle};
        case ShotKind::Interlude1:
        case ShotKind::Interlude2:
        case ShotKind::Interlude3:
        case ShotKind::Interlude4:
            // Counts from Interlude1, so the four interlude kinds must stay consecutive in the
            // enum and in the order of kInterludes.
            return {kInterludes[static_cast<int>(kind) - static_cast<int>(ShotKind::Interlude1)]};
    }
    // Reached only by a kind without a case. An empty list is risky for ScreenKindOf: all_of is
    // true on it, so such a kind would match whatever the screen shows.
    return {};
}

bool IsEndOfRound(ShotKind kind) {
    return kind == ShotKind::EndOfRound1 || kind == ShotKind::EndOfRound2 ||
           kind == ShotKind::EndOfRound3;
}

// The anchor template's patch: the anchor is its centre.
Rect AnchorPatch() {
    const Size size = LoadCompiledImage(kAnchorTemplateA).GetSize();
    // The constant leads from the anchor to the area's corner; negated, it gives the anchor as
    // seen from that corner. With an offset of (-100, -50) the anchor lies at (100, 50).
    const Point anchor{-kGameAreaFromAnchor.x, -kGameAreaFromAnchor.y};
    // Right and bottom are left and top plus the full size, so an odd size loses no pixel: 21 wide
    // around x = 100 runs from 90 up to, but not including, 111.
    return {anchor.x - size.width / 2, anchor.y - size.height / 2,
            anchor.x - size.width / 2 + size.width, anchor.y - size.height / 2 + size.height};
}

// A dialog's button picture, centred on the point the engine clicks.
Rect ButtonPicture(const DialogScreen& dialog) {
    const Size size = LoadCompiledImage(dialog.picture).GetSize();
    // The button point carries a horizontal shift for clicking that the picture does not have, so
    // it is taken off x and y stays as it is.
    const Point centre{dialog.button.x - kClickPlaneShift, dialog.button.y};
    const int left = centre.x - size.width / 2;
    const int top = centre.y - size.height / 2;
    return {left, top, left + size.width, top + size.height};
}

// Right and bottom are exclusive, as At makes them. The rectangle is not clipped here, so callers
// pass one that lies within the picture.
PixelImage Cut(const PixelImage& area, const Rect& r) {
    PixelImage cut(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            cut.SetColour(x, y, area.ColourAt(r.left + x, r.top + y));
    return cut;
}

Rect At(Point p, Size s) {
    return {p.x, p.y, p.x + s.width, p.y + s.height};
}

// Every channel has to be dark: (110, 110, 110) is ink, while (111, 0, 0) is not.
bool IsCellInk(Colour c) {
    return RedOf(c) <= kCellInkBrightest && GreenOf(c) <= kCellInkBrightest &&
           BlueOf(c) <= kCellInkBrightest;
}

// The ink of a cell's glyph from its sample point, everything else white,
// cut to the ink's right and bottom edge (and never below the set's least
// size). Empty when the cell shows no ink.
PixelImage CutCellGlyph(const PixelImage& area, Point p, bool six) {
    // Right and bottom hold the last column and row with ink, counted from the sample point; -1
    // means none found yet.
    const Size box = six ? kSmallCellBox : kLargeCellBox;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (IsCellInk(area.ColourAt(p.x + x, p.y + y))) {
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    const Size least = AllowedTemplateSizeOf(six ? kSmallCellNumbers : kLargeCellNumbers).least;
    // Only the right and bottom edges are trimmed. The left and top stay at the sample point, so
    // the glyph keeps its place in the cell. Ink ending at column 11 and row 8 gives 12 by 9
    // pixels, unless the least size is larger.
    PixelImage glyph(std::max(right + 1, least.width), std::max(bottom + 1, least.height));
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x) {
            const Colour c = area.ColourAt(p.x + x, p.y + y);
            // Ink keeps its own colour, while the cell's shade is wiped out, so the same digits on
            // differently tinted light cells give the same picture.
            glyph.SetColour(x, y, IsCellInk(c) ? c : kWhite);
        }
    return glyph;
}

// The lit style of a panel entry by the colour behind its digits: red for
// the newest call, bright or dark blue for the others; nothing when unlit.
std::optional<int> CalledStyleBase(Colour behind) {
    const int r = RedOf(behind), g = GreenOf(behind), b = BlueOf(behind);
    // For example (200, 40, 40) is the newest call, (30, 60, 200) bright blue and (20, 40, 120)
    // dark blue, while a grey such as (120, 120, 120) counts as unlit.
    if (r > 150 && g < 100 && b < 100) return kCalledStyleC;
    // Blue must lead both other channels clearly; only then does its brightness choose between the
    // two blue styles.
    if (b > r + 50 && b > g + 30) return b >= 180 ? kCalledStyleB : kCalledStyleA;
    return std::nullopt;
}

void CutPanel(const PixelImage& area, CutResult& result) {
    for (int n = 1; n <= 75; ++n) {
        const Point p = CalledPanelPoint(n);
        // The probe lies two pixels left of the entry's point and four below it, on the background
        // beside the digits.
        const auto base = CalledStyleBase(area.ColourAt(p.x - 2, p.y + 4));
        if (!base) continue;
        // The dark blue style is cut 12 wide for each number, the other two only from 10 upwards;
        // their single digits are cut 11 wide.
        const int width = *base == kCalledStyleA || n >= 10 ? 12 : 11;
        // The newest call is cut from one row higher; the height stays nine rows in each style.
        const int top = *base == kCalledStyleC ? p.y - 1 : p.y;
        PixelImage cut = Cut(area, {p.x, top, p.x + width, top + 9});
        // Black is the key of these templates: no pixel to compare may be it.
        for (int y = 0; y < cut.Height(); ++y)
            for (int x = 0; x < cut.Width(); ++x)
                if (cut.ColourAt(x, y) == kBlack) cut.SetColour(x, y, MakeColour(1, 1, 1));
        // The entry's place in the panel tells its number, so no label is needed: 37 lit in bright
        // blue becomes kCalledStyleB + 37.
        result.templates.push_back({*base + n, std::move(cut)});
    }
}

void CutCells(const PixelImage& area, int cardCount, const ShotLabels& labels, CutResult& result) {
    const bool six = cardCount == 6;
    const int base = six ? kSmallCellNumbers : kLargeCellNumbers;
    // The labels count cards from the first one on, while the layout has its own slot numbers;
    // slots[k] leads from label card k to its slot.
    const std::span<const int> slots = CardsInPlay(cardCount);
    // The free centre's mark needs no label.
    const Point centre = CellSamplePoint(cardCount, slots[0], 2, 2);
    // The mark takes the set's base id itself, as number 0. It is cut from the first card in play
    // only, and left out when no ink shows there.
    if (PixelImage mark = CutCellGlyph(area, centre, six); !mark.IsEmpty())
        result.templates.push_back({base, std::move(mark)});
    // Only a note: the surplus cards are ignored by the loop's bound, and the others are still
    // cut.
    if (labels.cards.size() > slots.size())
        result.notes.push_back("the labels give " + std::to_string(labels.cards.size()) +
                               " cards, the screen shows " + std::to_string(slots.size()));
    for (std::size_t k = 0; k < std::min(labels.cards.size(), slots.size()); ++k) {
        // A card the labels leave out is skipped without a note.
        if (!labels.cards[k]) continue;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                // Labels run row by row: row 3, column 1 is index 16.
                const int n = (*labels.cards[k])[static_cast<std::size_t>(row * 5 + column)];
                // 0 stands for the free centre, which is already cut above.
                if (n == 0) continue;
                PixelImage glyph =
                    CutCellGlyph(area, CellSamplePoint(cardCount, slots[k], column, row), six);
                // An empty glyph would be useless as a template, so the cell is noted and the rest
                // of the card goes on.
                if (glyph.IsEmpty()) {
                    result.notes.push_back("card " + std::to_string(k + 1) + " shows no number " +
                                           std::to_string(n) + " where the labels put it");
                    continue;
                }
                // A number that stands on two cards is added twice under the same id; nothing is
                // merged here.
                result.templates.push_back({base + n, std::move(glyph)});
            }
    }
}

// The limit itself is excluded: a colour exactly kTokenInkDistance away is not ink.
bool IsTokenInk(Colour c) {
    return ColourDistance(c, kTokenInk) < kTokenInkDistance;
}

// The glyphs of the token strip, runs of columns holding ink split by blank
// columns (first and last column each), and the top row of their ink.
std::vector<std::pair<int, int>> TokenGlyphRuns(const PixelImage& area, int& inkTop) {
    const int left = kTokenStripLeft;
    const int top = kTokenStripTops.first;
    // The band reaches a full digit's height below the last top, so a digit written at the lowest
    // row is still seen whole.
    const int bottom = kTokenStripTops.second + kTokenDigitHeight;
    std::vector<std::pair<int, int>> glyphs;
    // Starts below the band, so the first ink pixel found replaces it; with no ink it stays there
    // and the list is empty.
    inkTop = bottom;
    for (int x = left; x < left + kTokenStripLength; ++x) {
        bool ink = false;
        for (int y = top; y < bottom; ++y)
            if (IsTokenInk(area.ColourAt(x, y))) {
                ink = true;
                inkTop = std::min(inkTop, y);
            }
        // A blank column ends the run. Ink in columns 40 to 42 and 45 to 46 gives {40, 42} and
        // {45, 46}; digits that touch come out as a single run.
        if (!ink) continue;
        if (!glyphs.empty() && glyphs.back().second == x - 1)
            glyphs.back().second = x;
        else
            glyphs.push_back({x, x});
    }
    // A number whose digits all begin a row or two below the row it is
    // written at (a "1" alone in some fonts) is cut from that row too, as
    // every other number: the same digit is then the same picture.
    for (const int row : kTokenRows)
        if (inkTop >= row && inkTop <= row + 2) inkTop = row;
    // The runs are in order from left to right, which lets CutTokenDigits pair them with the
    // digits typed.
    return glyphs;
}

// A token glyph as a template: its ink, everything else white (the next
// digit's ink too, where a narrow digit is cut wider than its ink).
PixelImage TokenGlyph(const PixelImage& area, std::pair<int, int> run, int inkTop, int width) {
    // The height is fixed and the top row is shared by the whole number, so a digit keeps its
    // vertical place relative to its neighbours.
    PixelImage glyph(width, kTokenDigitHeight);
    for (int y = 0; y < kTokenDigitHeight; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour c = area.ColourAt(run.first + x, inkTop + y);
            // For a run {60, 61} cut 4 wide, columns 62 and 63 turn white even if the next digit
            // has ink there.
            glyph.SetColour(x, y, IsTokenInk(c) && run.first + x <= run.second ? c : kWhite);
        }
    return glyph;
}

void CutTokenDigits(const PixelImage& area, const std::string& digits, CutResult& result) {
    int inkTop = 0;
    const std::vector<std::pair<int, int>> glyphs = TokenGlyphRuns(area, inkTop);
    // With fewer glyphs than digits there is no telling which digit is missing or joined to
    // another, so none is cut rather than some under the wrong id. Surplus glyphs on the right are
    // ignored.
    if (glyphs.size() < digits.size()) {
        result.notes.push_back("the screen shows " + std::to_string(glyphs.size()) +
                               " token digits, the labels " + std::to_string(digits.size()));
        return;
    }
    const TemplateSizeRange range = AllowedTemplateSizeOf(kTokenDigits);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto [first, last] = glyphs[i];
        // Both columns of a run belong to it, hence the + 1. A narrow digit is widened to the
        // least width the set allows.
        const int width = std::max(last - first + 1, range.least.width);
        // Only this digit is dropped; the pairing goes by index, so the ones after it keep their
        // right glyph.
        if (width > range.most.width) {
            result.notes.push_back("token digit " + std::string(1, digits[i]) + " is " +
                                   std::to_string(width) + " pixels wide, more than " +
                                   std::to_string(range.most.width));
            continue;
        }
        // The subtraction turns the character into the offset of its id: '7' gives kTokenDigits +
        // 7. It needs a string of plain digits, as ParseShotLabels delivers.
        result.templates.push_back(
            {kTokenDigits + (digits[i] - '0'), TokenGlyph(area, glyphs[i], inkTop, width)});
    }
}

}  // namespace

std::string_view ShotKindName(ShotKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<ShotKind> ShotKindOfName(std::string_view name) {
    // The name must match exactly, including case.
    for (const ShotKind kind : kAllShotKinds)
        if (ShotKindName(kind) == name) return kind;
    return std::nullopt;
}

std::string_view ShotKindWords(ShotKind kind) {
    return kKindWords[static_cast<std::size_t>(kind)];
}

std::string TemplateWords(int id) {
    // Half-open range: with base + 1 and a count of 75 it covers the numbers 1 to 75, and leaves
    // the base itself, the free centre, to its own test.
    const auto in = [id](int base, int count) { return id >= base && id < base + count; };
    const auto number = [id](int base) { return std::to_string(id - base); };
    if (in(kLargeCellNumbers + 1, 75))
        return "the card number " + number(kLargeCellNumbers) + " (one or three cards)";
    if (in(kSmallCellNumbers + 1, 75))
        return "the card number " + number(kSmallCellNumbers) + " (six cards)";
    if (id == kLargeCellNumbers) return "the free centre (one or three cards)";
    if (id == kSmallCellNumbers) return "the free centre (six cards)";
    if (in(kTokenDigits, 10)) return "the digit " + number(kTokenDigits) + " of the tokens";
    if (in(kCalledStyleA + 1, 75)) return "the called number " + number(kCalledStyleA);
    if (in(kCalledStyleB + 1, 75)) return "the called number " + number(kCalledStyleB);
    if (in(kCalledStyleC + 1, 75)) return "the newest call " + number(kCalledStyleC);
    if (id == kAnchorTemplateA) return "the game's logo";
    for (const DialogScreen& dialog : kDialogs)
        if (id == dialog.picture)
            return std::string(dialog.kind == ScreenKind::ResumeDialog ? "the Resume button"
                                                                       : "the OK button");
    for (const PatternMarker& m : kPatternMarkers)
        if (id == m.test.resourceId) return "the sign of the round's pattern";
    // A mark can belong to several kinds, as kBoardScreens[0] does; it is named after whichever
    // comes first in kAllShotKinds.
    for (const ShotKind kind : kAllShotKinds)
        for (const MarkerTest& marker : MarkersOf(kind))
            if (id == marker.resourceId) return "a mark of " + std::string(ShotKindWords(kind));
    return "the picture " + std::to_string(id);
}

// True for the pictures CutShot makes only when the labels name them. Called numbers are not among
// them, since their place in the panel tells the number.
bool NeedsLabel(int id) {
    // The lower bound is excluded here, unlike in TemplateWords, so the free centre at the base id
    // needs no label, and a count of 76 covers 1 to 75.
    const auto in = [id](int base, int count) { return id > base && id < base + count; };
    return in(kLargeCellNumbers, 76) || in(kSmallCellNumbers, 76) ||
           (id >= kTokenDigits && id < kTokenDigits + 10) ||
           std::any_of(kPatternMarkers.begin(), kPatternMarkers.end(),
                       [id](const PatternMarker& m) { return m.test.resourceId == id; });
}

std::vector<int> IdsOfKind(ShotKind kind) {
    // A set, because marks may be shared or repeated; it also makes the returned ids ascending and
    // free of duplicates.
    std::set<int> ids{kAnchorTemplateA};
    for (const MarkerTest& marker : MarkersOf(kind)) ids.insert(marker.resourceId);
    if (kind == ShotKind::ResumeDialog) ids.insert(kDialogs[0].picture);
    if (kind == ShotKind::OkDialog) ids.insert(kDialogs[1].picture);
    if (IsBoard(kind)) {
        const int base = kind == ShotKind::Board6 ? kSmallCellNumbers : kLargeCellNumbers;
        // Starts at 0 to include the free centre; the called numbers below start at 1, as they
        // have no such entry.
        for (int n = 0; n <= 75; ++n) ids.insert(base + n);
        for (int n = 1; n <= 75; ++n)
            for (int style : {kCalledStyleA, kCalledStyleB, kCalledStyleC}) ids.insert(style + n);
        for (const PatternMarker& m : kPatternMarkers) ids.insert(m.test.resourceId);
    }
    if (IsEndOfRound(kind))
        for (int d = 0; d <= 9; ++d) ids.insert(kTokenDigits + d);
    return {ids.begin(), ids.end()};
}

// What one picture may yield for the kind; the caller vouches for the kind, as nothing here checks
// that the screen shows it. Notes tell of label trouble, and the templates cut despite it are
// still returned.
CutResult CutShot(const PixelImage& area, ShotKind kind, const ShotLabels& labels) {
    CutResult result;
    result.templates.push_back({kAnchorTemplateA, Cut(area, AnchorPatch())});
    // Each mark is cut at the size of its compiled-in image, so the new picture covers the same
    // pixels as the one it stands beside.
    for (const MarkerTest& marker : MarkersOf(kind))
        result.templates.push_back(
            {marker.resourceId,
             Cut(area, At(marker.at, LoadCompiledImage(marker.resourceId).GetSize()))});
    if (kind == ShotKind::ResumeDialog || kind == ShotKind::OkDialog) {
        const DialogScreen& dialog = kDialogs[kind == ShotKind::ResumeDialog ? 0 : 1];
        result.templates.push_back({dialog.picture, Cut(area, ButtonPicture(dialog))});
    }
    if (IsBoard(kind)) {
        CutPanel(area, result);
        CutCells(area, CardCountOf(kind), labels, result);
        // The picture does not name its pattern, so the sign is cut only when the labels do.
        if (labels.pattern) {
            for (const PatternMarker& m : kPatternMarkers)
                if (m.pattern == *labels.pattern)
                    result.templates.push_back(
                        {m.test.resourceId,
                         Cut(area, At(m.test.at, LoadCompiledImage(m.test.resourceId).GetSize()))});
        }
    }
    // Without the typed number the glyphs could not be given ids, so they are left uncut.
    if (IsEndOfRound(kind) && !labels.tokens.empty()) CutTokenDigits(area, labels.tokens, result);
    return result;
}

// Tries the anchors in the order given and takes the first one found, so the caller's order
// decides. Empty pictures are skipped.
std::optional<Point> FindGameOrigin(const PixelImage& shot,
                                    const std::vector<PixelImage>& anchors) {
    for (const PixelImage& anchor : anchors) {
        Point centre;
        // The search yields the anchor's centre, and the offset leads from there to the area's
        // corner, the reverse of the step in AnchorPatch.
        if (!anchor.IsEmpty() && FindTemplate(shot, anchor, centre, kAnchorTolerance))
            return Point{centre.x + kGameAreaFromAnchor.x, centre.y + kGameAreaFromAnchor.y};
    }
    return std::nullopt;
}

PixelImage GameAreaOf(const PixelImage& shot, Point origin) {
    return Cut(shot, At(origin, kGameAreaSize));
}

bool IsBoardShot(ShotKind kind) {
    return IsBoard(kind);
}

bool IsEndOfRoundShot(ShotKind kind) {
    return IsEndOfRound(kind);
}

int CardCountOfShot(ShotKind kind) {
    return CardCountOf(kind);
}

// A kind counts as shown only when all its marks match at their fixed points, so the picture must
// begin exactly at the game area's corner.
std::optional<ShotKind> ScreenKindOf(const PixelImage& gameArea) {
    CExtBitmap frame;
    frame.Assign(gameArea);
    // Loaded once: this runs on every picture the learner is shown.
    static const std::map<int, CExtBitmap> compiled = [] {
        // Keyed by resource id, so a mark shared by several kinds is held once.
        std::map<int, CExtBitmap> loaded;
        for (const ShotKind kind : kAllShotKinds)
            for (const MarkerTest& test : MarkersOf(kind))
                loaded[test.resourceId].Assign(LoadCompiledImage(test.resourceId));
        return loaded;
    }();
    const auto shows = [&frame](const MarkerTest& test) {
        return compiled.at(test.resourceId)
            .MatchesAt(frame, test.at.x, test.at.y, kWhite, test.tolerance);
    };
    // The six-card board before the three-card one before the one-card one:
    // each shows the markers of the next and more.
    for (const ShotKind kind :
         {ShotKind::Board6, ShotKind::Board3, ShotKind::Board1, ShotKind::ResumeDialog,
          ShotKind::OkDialog, ShotKind::Loading, ShotKind::EndOfRound1, ShotKind::EndOfRound2,
          ShotKind::EndOfRound3, ShotKind::Interlude1, ShotKind::Interlude2, ShotKind::Interlude3,
          ShotKind::Interlude4}) {
        const std::vector<MarkerTest> markers = MarkersOf(kind);
        if (std::all_of(markers.begin(), markers.end(), shows)) return kind;
    }
    // No kind had all its marks; the caller gets nothing rather than a nearest guess.
    return std::nullopt;
}

// The card is a slot number as CardsInPlay lists them, not a count from the first card: it goes to
// the layout unchanged. The result is empty when the cell shows no ink.
PixelImage CellGlyph(const PixelImage& gameArea, int cardCount, int card, int column, int row) {
    return CutCellGlyph(gameArea, CellSamplePoint(cardCount, card, column, row), cardCount == 6);
}

// Probes the same pixel as CutPanel; the two must stay alike, or a number could count as lit
// without being cut.
bool IsLitInPanel(const PixelImage& gameArea, int number) {
    const Point p = CalledPanelPoint(number);
    return CalledStyleBase(gameArea.ColourAt(p.x - 2, p.y + 4)).has_value();
}

// Works without labels, one image per run from left to right. Runs wider than the set allows are
// returned too, as only the least width is applied here.
std::vector<PixelImage> TokenGlyphImages(const PixelImage& gameArea) {
    int inkTop = 0;
    std::vector<PixelImage> images;
    const int least = AllowedTemplateSizeOf(kTokenDigits).least.width;
    for (const auto& run : TokenGlyphRuns(gameArea, inkTop))
        images.push_back(
            TokenGlyph(gameArea, run, inkTop, std::max(run.second - run.first + 1, least)));
    return images;
}

Rect AnchorPatchOfArea() {
    return AnchorPatch();
}

}  // namespace dw::teach

// The template cutter: from a picture of the game area and the kind of
// screen it shows, the templates Daubwise reads on that screen, cut at the
// very places where board reading and the game-area search lay them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixel_image.h"
#include "teach/shot_labels.h"

namespace dw::teach {

// The screens a shot may show. Screens that come in several looks name the
// look: the end-of-round screens and the interludes.
enum class ShotKind {
    Board1,
    Board3,
    Board6,
    ResumeDialog,
    OkDialog,
    Loading,
    EndOfRound1,
    EndOfRound2,
    EndOfRound3,
    Interlude1,
    Interlude2,
    Interlude3,
    Interlude4,
};

inline constexpr std::array<ShotKind, 13> kAllShotKinds = {
    ShotKind::Board1,      ShotKind::Board3,     ShotKind::Board6,      ShotKind::ResumeDialog,
    ShotKind::OkDialog,    ShotKind::Loading,    ShotKind::EndOfRound1, ShotKind::EndOfRound2,
    ShotKind::EndOfRound3, ShotKind::Interlude1, ShotKind::Interlude2,  ShotKind::Interlude3,
    ShotKind::Interlude4};

std::string_view ShotKindName(ShotKind kind);
std::optional<ShotKind> ShotKindOfName(std::string_view name);
// A screen kind in a user's words: "the board with three cards".
std::string_view ShotKindWords(ShotKind kind);
// What a template shows, in a user's words: "the card number 27 (six
// cards)", "the digit 3 of the tokens".
std::string TemplateWords(int id);

// Every id a shot of this kind can give, ascending.
std::vector<int> IdsOfKind(ShotKind kind);
// Whether a shot gives this id only with a labels file that says what the
// screen shows (card numbers, token digits, the round's pattern).
bool NeedsLabel(int id);

struct CutTemplate {
    int id = 0;
    PixelImage image;
};

struct CutResult {
    std::vector<CutTemplate> templates;
    // What could not be cut and why, one line each.
    std::vector<std::string> notes;
};

// The templates of a 535 x 489 picture of the game area.
CutResult CutShot(const PixelImage& gameArea, ShotKind kind, const ShotLabels& labels);

// The game area's top-left corner in a screenshot, found through the first
// of the anchor templates that the shot holds; nothing when none is there.
std::optional<Point> FindGameOrigin(const PixelImage& shot, const std::vector<PixelImage>& anchors);

// The game area cut out of a screenshot at `origin`; parts outside the shot
// are black.
PixelImage GameAreaOf(const PixelImage& shot, Point origin);

// What the learner reads of a game area without labels.
bool IsBoardShot(ShotKind kind);
bool IsEndOfRoundShot(ShotKind kind);
int CardCountOfShot(ShotKind kind);
// The screen a game area shows, told by its markers as the compiled-in
// pictures draw them (the marks every look of the game keeps); nothing for
// a screen none of them marks.
std::optional<ShotKind> ScreenKindOf(const PixelImage& gameArea);
// A card cell's number as the cutter cuts it; empty when the cell shows no
// ink.
PixelImage CellGlyph(const PixelImage& gameArea, int cardCount, int card, int column, int row);
// Whether the number is lit in the called-number panel (any lit style).
bool IsLitInPanel(const PixelImage& gameArea, int number);
// The glyphs of an end-of-round screen's token number, left to right, each
// as the cutter would cut it with a label.
std::vector<PixelImage> TokenGlyphImages(const PixelImage& gameArea);
// The logo's patch in game-area coordinates: the anchor picture's place.
Rect AnchorPatchOfArea();

}  // namespace dw::teach

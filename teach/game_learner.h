// The learner: builds the user's template pack from the game as the user
// plays it, so that almost nothing is typed. It is shown pictures of the
// screen one after another and
// - finds the game area by the board screen's fixed marks, or from a point
//   the user clicks on the game's logo;
// - keeps one picture of every screen kind it has not seen yet, and tells
//   which are still missing and how to bring each about;
// - labels the card numbers from play: a cell the user daubs holds one of
//   the numbers the called-number panel shows lit, in its column's range;
//   the same picture on other cells and rounds narrows the guess, and so do
//   the numbers already labelled and the digits their ink shows, until one
//   number is left; numbers not seen yet are drawn from their digits once
//   every labelled picture shows how the game lays them out;
// - asks only what the screen cannot tell (the tokens an end-of-round
//   screen shows), with the picture to answer from;
// - writes only pictures that differ from the compiled-in ones, and never
//   replaces a picture the pack already holds.
#pragma once

#include <bitset>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_image.h"
#include "teach/template_cutter.h"

namespace dw::teach {

struct LearnQuestion {
    std::string text;
    PixelImage picture;  // the game area the question is about
};

class GameLearner {
public:
    // Writes into `packFolder` (created on the first write); the pictures it
    // already holds count as known.
    explicit GameLearner(std::filesystem::path packFolder);

    // The game area's top-left corner on the screen, when the user knows it
    // or has clicked the logo's centre (SetLogoPoint).
    void SetOrigin(Point origin) { origin_ = origin; }
    void SetLogoPoint(Point logoCentre);
    std::optional<Point> Origin() const { return origin_; }

    // Looks at one picture of the screen whose top-left pixel is at `at` on
    // the screen (the whole screen until the game area is found, then the
    // game area will do); returns what it learned, one line each.
    std::vector<std::string> Look(const PixelImage& picture, Point at = {});

    // The question the screen cannot answer, while one is open.
    const std::optional<LearnQuestion>& Question() const { return question_; }
    // The user's answer to it; false (the question stays) when it does not
    // fit the picture.
    bool Answer(const std::string& text, std::vector<std::string>& learned);

    // The screens and pictures still missing, each with how to bring it
    // about.
    std::vector<std::string> Missing() const;
    // Every picture the new look needs for play is known.
    bool Complete() const { return Missing().empty(); }

    int PicturesWritten() const { return written_; }
    int ScreensSeen() const { return static_cast<int>(seen_.size()); }

private:
    using Candidates = std::bitset<76>;
    using Key = std::vector<PixelImage::Pixel>;
    struct CellKey {
        int card, column, row;
        auto operator<=>(const CellKey&) const = default;
    };
    // A card-number picture not labelled yet: the numbers it may still be.
    struct Unlabelled {
        PixelImage picture;
        int column = 0;
        Candidates candidates;
    };
    // One card font: the pictures seen, and the digits their ink shows.
    struct CardFont {
        std::map<Key, Unlabelled> open;
        // Pictures whose number is known: from the pack, the compiled-in
        // look or play.
        std::map<Key, int> labelled;
        // The digit a run of ink shows; -1 where two labelled pictures
        // disagree.
        std::map<Key, int> digits;
        // The pictures play labelled, and a digit's ink as one of them shows
        // it: together they tell how the game lays a number's digits.
        std::map<int, PixelImage> drawn;
        std::map<int, Key> digitInk;
        std::size_t laidWith = 0;  // how many were drawn at the last try
    };

    std::optional<Point> FindOrigin(const PixelImage& screen) const;
    void LearnBoard(const PixelImage& area, ShotKind kind, std::vector<std::string>& learned);
    void LearnTokens(const PixelImage& area);
    void AskAboutStillScreen(const PixelImage& area);
    void TakeScreen(const PixelImage& area, ShotKind kind, std::vector<std::string>& learned);
    void Resolve(bool six, std::vector<std::string>& learned);
    void Label(bool six, const Key& key, int number, std::vector<std::string>& learned);
    // What the digits of a picture tell about its number: nothing, or the
    // numbers it may be.
    std::optional<Candidates> ByDigits(const CardFont& font, const PixelImage& picture) const;
    // The numbers not seen yet, drawn from their digits as the game lays the
    // digits of every number seen.
    void DrawUnseen(bool six, std::vector<std::string>& learned);
    void Keep(int id, const PixelImage& image, std::vector<std::string>& learned);
    bool Known(int id) const { return known_.count(id) > 0; }

    std::filesystem::path packFolder_;
    std::optional<Point> origin_;
    std::set<ShotKind> seen_;
    std::set<int> known_;
    std::set<int> conflicting_;
    int written_ = 0;
    CardFont fonts_[2];  // one or three cards, six cards
    // The picture each cell of the current deal showed before its daub.
    std::map<CellKey, Key> undaubed_;
    int dealCards_ = 0;
    // The token digits learned, to tell a known number from an unknown one.
    std::map<int, PixelImage> tokenDigits_;
    std::optional<LearnQuestion> question_;
    bool questionIsScreen_ = false;
    std::vector<PixelImage> askedAbout_;
    // For how many looks in a row no mark has told the screen.
    int stillLooks_ = 0;
};

}  // namespace dw::teach

// The cutter against the practice table's standard look, whose templates
// are compiled in: cut from its screens, every template comes out as the
// compiled-in one (the cell numbers and token digits, which the cutter trims
// to their ink, with the same ink in the same places).
#include "teach/template_cutter.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/board_layout.h"
#include "practice/scenes.h"
#include "practice/table_painter.h"
#include "vision/ext_bitmap.h"

namespace dw::teach {
namespace {

constexpr Colour kWhite = 0xFFFFFF;

PixelImage Paint(const practice::TableView& view) {
    PixelImage game(practice::kGameWidth, practice::kGameHeight);
    practice::PaintTable(view, game);
    return game;
}

ShotLabels LabelsOf(const practice::TableView& v) {
    ShotLabels labels;
    for (const int slot : CardsInPlay(v.cardCount)) {
        std::array<int, 25> numbers{};
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                numbers[static_cast<std::size_t>(row * 5 + column)] =
                    v.cards[slot].numbers[practice::CellIndex(column, row)];
        labels.cards.push_back(numbers);
    }
    labels.tokens = std::to_string(v.roundTokens);
    return labels;
}

// The pixels that are compared (not white), by position.
std::map<std::pair<int, int>, Colour> Ink(const PixelImage& image) {
    std::map<std::pair<int, int>, Colour> ink;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.ColourAt(x, y) != kWhite) ink[{x, y}] = image.ColourAt(x, y);
    return ink;
}

bool TrimmedToInk(int id) {
    return (id >= 1900 && id <= 1909) || (id >= 2000 && id <= 2075) || (id >= 3000 && id <= 3075);
}

TEST(TemplateCutter, CutsTheStandardLookIntoTheCompiledInTemplates) {
    std::map<int, int> cutCount;
    auto check = [&](const practice::TableView& view, ShotKind kind, const ShotLabels& labels) {
        const CutResult cut = CutShot(Paint(view), kind, labels);
        EXPECT_TRUE(cut.notes.empty()) << ShotKindName(kind) << ": " << cut.notes.front();
        for (const CutTemplate& t : cut.templates) {
            ++cutCount[t.id];
            const PixelImage compiled = LoadCompiledImage(t.id);
            if (TrimmedToInk(t.id))
                EXPECT_EQ(Ink(t.image), Ink(compiled)) << t.id;
            else
                EXPECT_EQ(t.image, compiled) << t.id;
        }
    };
    for (const practice::NamedScene& scene : practice::AllScenes()) {
        const std::string& name = scene.name;
        if (name.starts_with("board-")) {
            ShotLabels labels = LabelsOf(scene.view);
            labels.pattern = PatternOfName(name.substr(8));
            check(scene.view, *ShotKindOfName(name.substr(0, 7)), labels);
        } else if (const auto kind = ShotKindOfName(name)) {
            check(scene.view, *kind, LabelsOf(scene.view));
        }
    }
    // Every token digit and every anchor-side template was met.
    practice::TableView tokens = practice::ScreenScene(practice::Screen::EndOfRound, 0);
    for (int value : {1234, 5678, 90}) {
        tokens.roundTokens = value;
        check(tokens, ShotKind::EndOfRound1, LabelsOf(tokens));
    }
    for (int d = 0; d <= 9; ++d) EXPECT_GT(cutCount[1900 + d], 0) << d;
    for (const int id :
         {151,  130,  138,  587,  593,  614,  617,  5026, 5031, 5032, 5050, 5052, 5053,
          5054, 5055, 5056, 5065, 5066, 5077, 5078, 5079, 5081, 5083, 5085, 5086, 5087,
          5088, 5089, 5090, 5091, 5094, 5099, 3000, 2000, 4203, 4375, 4472})
        EXPECT_GT(cutCount[id], 0) << id;
}

// A digit is one picture whatever number it stands in and on every
// end-of-round look: a "1" alone begins lower in the other look's font than
// a "4" beside it, and a narrow digit is cut wider than its ink.
TEST(TemplateCutter, ATokenDigitIsThePictureItIsInEveryNumber) {
    for (const practice::Theme theme : {practice::Theme::Standard, practice::Theme::Alt}) {
        std::map<char, PixelImage> first;
        for (const int variant : {0, 1, 2})
            for (const int value : {1, 11, 14, 41, 17, 71, 10, 7, 40}) {
                practice::TableView view =
                    practice::ScreenScene(practice::Screen::EndOfRound, variant);
                view.theme = theme;
                view.roundTokens = value;
                const std::string digits = std::to_string(value);
                const std::vector<PixelImage> glyphs = TokenGlyphImages(Paint(view));
                ASSERT_EQ(glyphs.size(), digits.size()) << value;
                for (std::size_t i = 0; i < digits.size(); ++i) {
                    const auto [kept, added] = first.emplace(digits[i], glyphs[i]);
                    EXPECT_TRUE(kept->second == glyphs[i])
                        << "digit " << digits[i] << " of " << value << ", look " << variant;
                }
            }
    }
}

TEST(TemplateCutter, FindsTheGameAreaByItsLogoAnywhereInAShot) {
    const PixelImage game = Paint(practice::ScreenScene(practice::Screen::Loading));
    for (const Point origin : {Point{0, 0}, Point{37, 211}, Point{400, 5}}) {
        PixelImage shot(1000, 760, PixelImage::FromColour(MakeColour(40, 90, 140)));
        for (int y = 0; y < game.Height(); ++y)
            for (int x = 0; x < game.Width(); ++x)
                shot.At(origin.x + x, origin.y + y) = game.At(x, y);
        const auto found = FindGameOrigin(shot, {PixelImage{}, LoadCompiledImage(151)});
        ASSERT_TRUE(found) << origin.x;
        EXPECT_EQ(*found, origin);
        EXPECT_EQ(GameAreaOf(shot, *found), game);
    }
    practice::TableView alt = practice::ScreenScene(practice::Screen::Loading);
    alt.theme = practice::Theme::Alt;
    EXPECT_FALSE(FindGameOrigin(Paint(alt), {LoadCompiledImage(151)}));
}

TEST(TemplateCutter, SaysWhatTheShotDoesNotShowAndCutsNoWrongPicture) {
    practice::TableView board = practice::BoardScene(3, practice::RoundPattern::AnyRow);
    ShotLabels labels = LabelsOf(board);
    labels.cards.resize(4);  // a fourth card the screen does not have
    labels.cards[3] = labels.cards[0];
    const CutResult cut = CutShot(Paint(board), ShotKind::Board3, labels);
    ASSERT_EQ(cut.notes.size(), 1u);
    EXPECT_NE(cut.notes[0].find("the screen shows 3"), std::string::npos) << cut.notes[0];

    practice::TableView end = practice::ScreenScene(practice::Screen::EndOfRound, 0);
    ShotLabels tooMany;
    tooMany.tokens = "12345";  // the screen shows 37
    const CutResult tokens = CutShot(Paint(end), ShotKind::EndOfRound1, tooMany);
    EXPECT_EQ(tokens.notes.size(), 1u);
    for (const CutTemplate& t : tokens.templates) EXPECT_FALSE(t.id >= 1900 && t.id <= 1909);
}

TEST(ShotLabels, ReadsCardsPatternAndTokensAndRefusesWhatItCannotUse) {
    std::string numbers;
    for (int i = 1; i <= 25; ++i) numbers += ' ' + std::to_string(i == 13 ? 0 : i);
    std::istringstream good("# a board\ncard 2:" + numbers.substr(0, 30) + "\n" +
                            numbers.substr(30) + "\r\nPATTERN any-column\ntokens 0125\n");
    std::string error;
    const auto labels = ParseShotLabels(good, error);
    ASSERT_TRUE(labels) << error;
    ASSERT_EQ(labels->cards.size(), 2u);
    EXPECT_FALSE(labels->cards[0]);
    ASSERT_TRUE(labels->cards[1]);
    EXPECT_EQ((*labels->cards[1])[12], 0);
    EXPECT_EQ((*labels->cards[1])[24], 25);
    EXPECT_EQ(labels->pattern, TargetPattern::AnyColumn);
    EXPECT_EQ(labels->tokens, "0125");

    for (const std::string& bad : std::vector<std::string>{
             "card 1: 1 2 3", "card 7:" + numbers, "card 1:" + numbers + " 26", "5 6 7",
             "card 1: 76", "pattern zigzag", "tokens -5", "tokens", "colour red"}) {
        std::istringstream in(bad);
        error.clear();
        EXPECT_FALSE(ParseShotLabels(in, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << bad << ": " << error;
    }
}

}  // namespace
}  // namespace dw::teach

/*
 * Paints staged table views into an off-screen picture and cuts small rectangles out of them to
 * serve as recognition templates. Each template id maps to a recipe: a function that makes the
 * view, the rectangle to cut and an optional colour filter. The recipes are built once, on the
 * first call of either public function, but no scene is painted until a template is asked for, and
 * then it is painted anew on each call. The coordinates are tied to how the painter lays out its
 * screens, so a change there can make a recipe cut the wrong pixels.
 */
#include "practice/template_pack.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "practice/pixel_fonts.h"
#include "practice/scenes.h"
#include "practice/table_painter.h"

namespace dw::practice {
namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kBlack = MakeColour(0, 0, 0);

struct Recipe {
    // Called at the time of the cut, so the map holds a small closure per id and not a full view.
    std::function<TableView()> scene;
    // In pixels of the game picture; right and bottom are exclusive.
    Rect rect;
    // Only pixels of this colour are kept (the rest turns white); 0 keeps all.
    Colour keep = 0;
};

PixelImage Cut(const Recipe& recipe) {
    PixelImage screen(kGameWidth, kGameHeight);
    PaintTable(recipe.scene(), screen);
    const Rect& r = recipe.rect;
    PixelImage cut(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            Colour c = screen.ColourAt(r.left + x, r.top + y);
            // Whitened pixels are not compared later, so the background drops out of the template.
            // Zero means no filter, so a colour whose value is 0 cannot be asked for here.
            if (recipe.keep != 0 && c != recipe.keep) c = kWhite;
            cut.SetColour(x, y, c);
        }
    return cut;
}

Rect At(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

// A board whose first card shows `number` in its column's second row.
Recipe CellNumber(int cardCount, int number) {
    const bool six = cardCount == 6;
    // A column spans fifteen numbers: 16 gives (16 - 1) / 15 = 1 and 75 gives 4. Number 0 stands
    // for the centre mark, at column 2, row 2.
    const int column = number == 0 ? 2 : (number - 1) / 15;
    const int row = number == 0 ? 2 : 1;
    const Point p = SamplePoint(cardCount, 0, column, row);
    // Captured by value, because the scene runs after these locals are gone.
    auto scene = [=] {
        TableView v = BoardScene(cardCount, RoundPattern::AnyRow);
        v.cards[0].numbers[CellIndex(column, row)] = number;
        v.cards[0].daubed = 0;
        return v;
    };
    const Glyph& mark = CentreMark(six ? Font::CellSmall : Font::CellLarge);
    // The size follows the digit count: with three cards 7 is cut 13 x 10 and 42 is cut 18 x 10;
    // with six cards they are 9 x 8 and 13 x 8. The centre mark takes the size of its own glyph.
    const int width = number == 0 ? mark.Width() : number < 10 ? (six ? 9 : 13) : (six ? 13 : 18);
    const int height = number == 0 ? mark.Height() : six ? 8 : 10;
    return {scene, At(p.x, p.y, width, height), palette::kCellInk};
}

Recipe CalledNumber(LitStyle style, int number) {
    const Point p = PanelPoint(number);
    auto scene = [=] {
        TableView v = BoardScene(3, RoundPattern::AnyRow);
        v.lit[number] = style;
        return v;
    };
    // A one-digit number in bright blue or red is 11 wide; 7 in dark blue is 12, and so is a
    // two-digit number in any style.
    const int width = style == LitStyle::DarkBlue || number >= 10 ? 12 : 11;
    // No colour to keep is given, so the panel's own colours stay in the cut.
    return {scene, At(p.x, style == LitStyle::Red ? p.y - 1 : p.y, width, 9)};
}

Recipe TokenDigit(int digit) {
    auto scene = [=] {
        TableView v = ScreenScene(Screen::EndOfRound, 0);
        v.roundTokens = digit;
        return v;
    };
    // A glyph narrower than five pixels still gets a five-pixel cut.
    const int width = std::max(5, GlyphOf(Font::Tokens, static_cast<char>('0' + digit)).Width());
    return {scene, At(kTokenDigitsX, kTokenDigitsY[0], width, 13), palette::kTokenDigit};
}

std::function<TableView()> Board(int cardCount, RoundPattern pattern = RoundPattern::AnyRow) {
    return [=] { return BoardScene(cardCount, pattern); };
}

std::function<TableView()> Shown(Screen screen, int variant = 0) {
    return [=] { return ScreenScene(screen, variant); };
}

// The ordered map is what makes TemplateIds ascending without a sort.
const std::map<int, Recipe>& Recipes() {
    static const std::map<int, Recipe> recipes = [] {
        std::map<int, Recipe> m;
        // Starts at 0 for the centre mark, while the panel numbers below start at 1.
        for (int n = 0; n <= 75; ++n) {
            m[3000 + n] = CellNumber(3, n);
            m[2000 + n] = CellNumber(6, n);
        }
        for (int n = 1; n <= 75; ++n) {
            m[4200 + n] = CalledNumber(LitStyle::DarkBlue, n);
            m[4400 + n] = CalledNumber(LitStyle::BrightBlue, n);
            m[4300 + n] = CalledNumber(LitStyle::Red, n);
        }
        for (int d = 0; d <= 9; ++d) m[1900 + d] = TokenDigit(d);

        // Card count and board markers.
        m[5091] = {Board(3), At(1, 287, 13, 3)};
        m[5031] = {Board(6), At(3, 345, 10, 2)};
        m[130] = {Board(3), At(64, 270, 3, 4)};
        m[617] = {Board(6), At(162, 328, 23, 2)};
        m[5099] = {Board(6), At(161, 302, 3, 5)};
        // Pattern pictures.
        using P = RoundPattern;
        m[5081] = {Board(3, P::Block4x4), At(493, 90, 41, 2)};
        m[5089] = {Board(3, P::BigCorner), At(500, 95, 30, 2)};
        m[5078] = {Board(3, P::AnyColumn), At(493, 108, 29, 2)};
        m[5086] = {Board(3, P::Rect3x2), At(490, 92, 40, 1)};
        m[5079] = {Board(3, P::Square3x3), At(507, 95, 4, 18)};
        m[5085] = {Board(3, P::Cross), At(505, 107, 23, 2)};
        m[5088] = {Board(3, P::AnyRow), At(500, 108, 27, 2)};
        m[5087] = {Board(3, P::AnyLine), At(502, 107, 23, 2)};
        m[5090] = {Board(3, P::Plus), At(500, 92, 29, 2)};
        m[5083] = {Board(3, P::CornerTriangle), At(495, 92, 34, 2)};
        m[5077] = {Board(3, P::SmallX), At(502, 91, 26, 2)};
        m[5094] = {Board(3, P::Diagonal), At(490, 108, 24, 1)};
        // Dialogs and their buttons.
        m[5032] = {Shown(Screen::ResumeDialog), At(238, 201, 15, 2)};
        m[5026] = {Shown(Screen::OkDialog), At(251, 218, 14, 2)};
        m[5055] = {Shown(Screen::ResumeDialog), kResumeButton};
        m[5056] = {Shown(Screen::OkDialog), kOkButton};
        // The other screens.
        m[587] = {Shown(Screen::Loading), At(160, 58, 17, 3)};
        m[138] = {Shown(Screen::EndOfRound, 0), At(196, 178, 38, 2)};
        m[5066] = {Shown(Screen::EndOfRound, 0), At(166, 230, 15, 3)};
        m[614] = {Shown(Screen::EndOfRound, 1), At(198, 192, 36, 2)};
        m[5065] = {Shown(Screen::EndOfRound, 1), At(164, 229, 16, 2)};
        m[593] = {Shown(Screen::EndOfRound, 2), At(163, 228, 28, 2)};
        m[5053] = {Shown(Screen::Interlude, 0), At(249, 92, 3, 5)};
        m[5054] = {Shown(Screen::Interlude, 1), At(189, 42, 3, 7)};
        m[5050] = {Shown(Screen::Interlude, 2), At(173, 42, 3, 4)};
        m[5052] = {Shown(Screen::Interlude, 3), At(438, 169, 1, 12)};
        return m;
    }();
    return recipes;
}

}  // namespace

std::vector<int> TemplateIds() {
    std::vector<int> ids;
    for (const auto& [id, recipe] : Recipes()) ids.push_back(id);
    return ids;
}

// Id 4307, for example, paints a board with 7 lit red, cuts 11 x 9 pixels and turns each pure
// black one into (1, 1, 1).
PixelImage CutTemplate(int id) {
    const auto& recipes = Recipes();
    const auto it = recipes.find(id);
    if (it == recipes.end()) return {};
    PixelImage cut = Cut(it->second);
    // The called-number styles skip black: none of their pixels may be black.
    if (id >= 4200 && id < 4500)
        for (int y = 0; y < cut.Height(); ++y)
            for (int x = 0; x < cut.Width(); ++x)
                if (cut.ColourAt(x, y) == kBlack) cut.SetColour(x, y, MakeColour(1, 1, 1));
    return cut;
}

}  // namespace dw::practice

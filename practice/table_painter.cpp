/*
 * Paints one complete frame from a TableView, using nothing from the frame before. PaintTable
 * wraps the image in a Canvas and picks one painter by screen; that painter first covers the full
 * picture with a background, and later drawing lies over earlier drawing, so the order of calls
 * matters. Cells, cards, panel numbers and buttons take their places from the shared geometry,
 * which the click code uses too, whereas decoration has literal coordinates for each layout. Noise
 * is added last, straight onto the finished pixels.
 */
#include "practice/table_painter.h"

#include <string>

#include "practice/canvas.h"
#include "vision/ext_bitmap.h"

namespace dw::practice {
namespace {

using namespace palette;

constexpr Colour kFeltTop = MakeColour(72, 36, 120);
constexpr Colour kFeltBottom = MakeColour(36, 16, 72);
constexpr Colour kGold = MakeColour(240, 190, 60);
constexpr Colour kDarkGold = MakeColour(170, 120, 30);
constexpr Colour kPanelBack = MakeColour(235, 225, 200);
constexpr Colour kPanelFrame = MakeColour(150, 110, 40);
constexpr Colour kUnlitDigit = MakeColour(165, 150, 125);
constexpr Colour kLitDarkBlue = MakeColour(28, 44, 120);
constexpr Colour kLitBrightBlue = MakeColour(40, 120, 235);
constexpr Colour kLitRed = MakeColour(215, 35, 45);
constexpr Colour kCardFrame = MakeColour(48, 92, 180);
constexpr Colour kBoxBack = MakeColour(40, 20, 70);
constexpr Colour kGridLine = MakeColour(90, 70, 120);
constexpr Colour kGridEmpty = MakeColour(225, 220, 235);
constexpr Colour kBingoRed = MakeColour(220, 40, 50);
constexpr Colour kBingoRim = MakeColour(120, 10, 20);
constexpr Colour kTray = MakeColour(30, 150, 160);
constexpr Colour kResumeGreen = MakeColour(40, 170, 80);
constexpr Colour kOkBlue = MakeColour(50, 110, 220);
constexpr Colour kDialogBack = MakeColour(250, 245, 230);
constexpr Colour kTextDark = MakeColour(50, 30, 70);

Colour PatternColour(RoundPattern pattern) {
    switch (pattern) {
        case RoundPattern::Block4x4:
            return MakeColour(230, 60, 60);
        case RoundPattern::Rect3x2:
            return MakeColour(240, 150, 30);
        case RoundPattern::Square3x3:
            return MakeColour(220, 210, 40);
        case RoundPattern::SmallX:
            return MakeColour(60, 180, 70);
        case RoundPattern::CornerTriangle:
            return MakeColour(30, 170, 170);
        case RoundPattern::Plus:
            return MakeColour(40, 110, 230);
        case RoundPattern::Cross:
            return MakeColour(150, 70, 220);
        case RoundPattern::Diagonal:
            return MakeColour(230, 70, 170);
        case RoundPattern::AnyRow:
            return MakeColour(120, 60, 20);
        case RoundPattern::AnyColumn:
            return MakeColour(20, 90, 60);
        case RoundPattern::BigCorner:
            return MakeColour(160, 160, 160);
        case RoundPattern::AnyLine:
            return MakeColour(20, 30, 110);
        // PaintPatternBox writes words for this pattern and returns before it asks for a colour.
        case RoundPattern::MarkedCells:
            return kGridEmpty;
    }
    // Only a value outside the listed cases gets here. It takes the colour of an empty square, so
    // its shape would not stand out in the grid. Having no default case lets compilers warn when a
    // new pattern is left out of the switch.
    return kGridEmpty;
}

void PaintFelt(Canvas& c) {
    c.Gradient({0, 0, kGameWidth, kGameHeight}, kFeltTop, kFeltBottom);
}

// The patch of the logo by which the assistant finds the game is its own
// compiled-in anchor template, painted pixel for pixel (whatever template
// pack the assistant in the same process uses). The alternative look turns
// it round and swaps its red and blue.
const PixelImage& LogoPatch(Theme theme) {
    // Both images are built on the first call, whatever the theme, and live until the program
    // ends, so the returned reference stays valid. The turned one is made from the standard one
    // and must stay below it.
    static const PixelImage standard = LoadCompiledImage(151);
    static const PixelImage alt = [] {
        PixelImage turned(standard.Width(), standard.Height());
        for (int y = 0; y < standard.Height(); ++y)
            for (int x = 0; x < standard.Width(); ++x) {
                // Reading from the opposite corner turns the patch by half a circle: were it 11 x
                // 11, pixel (0, 0) would come from (10, 10).
                const Colour c =
                    standard.ColourAt(standard.Width() - 1 - x, standard.Height() - 1 - y);
                turned.SetColour(x, y, MakeColour(BlueOf(c), GreenOf(c), RedOf(c)));
            }
        return turned;
    }();
    return theme == Theme::Alt ? alt : standard;
}

void PaintLogo(Canvas& c, Theme theme) {
    const bool alt = theme == Theme::Alt;
    // Gives (51 + 5, 32 + 5) = (56, 37), the same offset by which the game area's origin is found
    // from the patch centre.
    const Point centre{kLogoPatch.x + 5, kLogoPatch.y + 5};
    c.Disc(centre, 27, alt ? MakeColour(72, 30, 14) : MakeColour(14, 40, 72));
    c.Ring(centre, 27, 3, alt ? MakeColour(200, 200, 215) : kGold);
    c.Ring(centre, 14, 2, MakeColour(139, 120, 51));
    // The patch goes on after the disc and the rings, so none of them can alter its pixels.
    // Anything drawn over it later would spoil the exact match.
    const PixelImage& patch = LogoPatch(theme);
    for (int y = 0; y < patch.Height(); ++y)
        for (int x = 0; x < patch.Width(); ++x)
            c.Image().SetColour(kLogoPatch.x + x, kLogoPatch.y + y, patch.ColourAt(x, y));
    c.DrawTextCentred(Font::Text, "FORTUNE", centre.x, 69, kGold);
    c.DrawTextCentred(Font::Text, "BINGO", centre.x, 79, kWhite);
}

void PaintPanel(Canvas& c, const TableView& v) {
    c.RoundRect({94, 3, 461, 112}, 6, kPanelFrame);
    c.RoundRect({96, 5, 459, 110}, 5, kPanelBack);
    // The lit array is indexed by the number itself, so it must reach index 75. Number 17 falls in
    // column 16 % 15 = 1 and row 16 / 15 = 1, at (102 + 24, 10 + 21) = (126, 31).
    for (int n = 1; n <= 75; ++n) {
        const Point p = PanelPoint(n);
        LitStyle style = v.lit[n];
        // Only the picture hides the number. The view still has it lit, so NextMove goes on
        // treating its cells as called.
        if (n == v.flaws.hiddenLitNumber) style = LitStyle::Unlit;
        // A dark blue 7 reads "07", while in the other styles it reads "7".
        const std::string text =
            (style == LitStyle::DarkBlue && n < 10 ? "0" : "") + std::to_string(n);
        // A lone digit moves 3 right to stand in the middle of the room for two; "07" counts as
        // two and stays.
        const int x = text.size() == 1 ? p.x + 3 : p.x;
        switch (style) {
            case LitStyle::Unlit:
                c.DrawText(Font::Panel, text, x, p.y + 1, kUnlitDigit);
                break;
            case LitStyle::DarkBlue:
            case LitStyle::BrightBlue:
                c.RoundRect({p.x - 4, p.y - 4, p.x + 16, p.y + 13}, 3,
                            style == LitStyle::DarkBlue ? kLitDarkBlue : kLitBrightBlue);
                c.DrawText(Font::Panel, text, x, p.y + 1, kWhite);
                break;
            case LitStyle::Red:
                // The red plate and its digits both sit one pixel higher than the blue ones.
                c.RoundRect({p.x - 4, p.y - 5, p.x + 16, p.y + 12}, 3, kLitRed);
                c.DrawText(Font::Panel, text, x, p.y, kWhite);
                break;
        }
    }
}

void PaintPatternBox(Canvas& c, const TableView& v) {
    c.RoundRect({484, 68, 536, 136}, 4, kGold);
    c.RoundRect({486, 70, 536, 134}, 3, kBoxBack);
    c.DrawTextCentred(Font::Text, "PATTERN", 510, 74, kGold);
    // Marked cells have no fixed shape to show here; the cells themselves are tinted on the cards
    // by PaintCell.
    if (v.pattern == RoundPattern::MarkedCells) {
        c.DrawTextCentred(Font::Text, "MARKED", 510, 96, kWhite);
        c.DrawTextCentred(Font::Text, "CELLS", 510, 108, kWhite);
        return;
    }
    // This fill becomes the grid lines: squares of 8 pixels placed every 9 leave one pixel between
    // them. The last square ends at 489 + 36 + 8 = 533, one short of the fill's edge.
    c.Fill({488, 86, 534, 132}, kGridLine);
    const CellSet cells = PatternExample(v.pattern);
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const Colour fill =
                cells & CellBit(column, row) ? PatternColour(v.pattern) : kGridEmpty;
            c.Fill({489 + 9 * column, 87 + 9 * row, 497 + 9 * column, 95 + 9 * row}, fill);
        }
}

void PaintBall(Canvas& c, Point centre, int radius, int ball) {
    static constexpr Colour kRims[5] = {MakeColour(30, 60, 200), MakeColour(200, 40, 40),
                                        MakeColour(150, 150, 150), MakeColour(20, 140, 40),
                                        MakeColour(230, 170, 0)};
    c.Disc(centre, radius + 2, MakeColour(20, 10, 40));
    // Zero means no ball to show. It has to return here, because (0 - 1) / 15 truncates to 0 and
    // the code below would paint a B ball with the number 0.
    if (ball == 0) {
        c.Disc(centre, radius, MakeColour(120, 100, 150));
        c.DrawTextCentred(Font::Text, "WAIT", centre.x, centre.y - 3, kWhite);
        return;
    }
    // Each column owns 15 numbers: ball 52 gives 51 / 15 = 3, hence the fourth rim and the letter
    // G. The ball must be at most 75 to stay within both tables.
    c.Disc(centre, radius, kRims[(ball - 1) / 15]);
    c.Disc(centre, radius * 3 / 4, kWhite);
    const std::string letter(1, "BINGO"[(ball - 1) / 15]);
    // The board's balls, with radius 34 or 46, get the large lettering; those of PaintBallRow,
    // with radius 22, get the small one.
    const bool big = radius >= 30;
    c.DrawTextCentred(Font::Text, letter, centre.x, centre.y - radius / 2 - (big ? 0 : 3),
                      kTextDark, big ? 2 : 1);
    c.DrawTextCentred(Font::Text, std::to_string(ball), centre.x, centre.y - (big ? 2 : 4),
                      kTextDark, big ? 3 : 2);
}

void PaintBingoButton(Canvas& c, int cardCount) {
    // The rim fills the same rectangle that TargetOf tests, so moving the button in the geometry
    // moves its picture and its click area together.
    const Rect r = BingoButtonRect(cardCount);
    c.RoundRect(r, 8, kBingoRim);
    c.RoundRect({r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, 7, kBingoRed);
    c.RoundRect({r.left + 6, r.top + 4, r.right - 6, r.top + 10}, 3, MakeColour(240, 110, 110));
    const Point centre = BingoButtonCentre(cardCount);
    c.DrawTextCentred(Font::Text, "BINGO!", centre.x, centre.y - 7, kWhite, 2);
}

void PaintOpponents(Canvas& c, const TableView& v, const Rect& box) {
    c.RoundRect(box, 6, kBoxBack);
    c.DrawTextCentred(Font::Text, "PLAYERS", (box.left + box.right) / 2, box.top + 8, kGold);
    // Rows start 26 below the box's top and are 20 apart. The six-card box is 104 high, so it has
    // room for four rows; a fifth would start at 106. The list is not cut to fit.
    int y = box.top + 26;
    for (const Opponent& o : v.opponents) {
        c.DrawText(Font::Text, o.name, box.left + 8, y, kWhite);
        const std::string toGo = o.toGo == 0 ? "BINGO!" : std::to_string(o.toGo) + " TO GO";
        // Subtracting the text's width lines up the right ends, whether the text is short or long.
        c.DrawText(Font::Text, toGo, box.right - 8 - TextWidth(Font::Text, toGo), y, kGold);
        y += 20;
    }
}

void PaintCell(Canvas& c, const TableView& v, int slot, int column, int row) {
    const bool six = v.cardCount == 6;
    const Point p = SamplePoint(v.cardCount, slot, column, row);
    const Card& card = v.cards[slot];
    const int cell = CellIndex(column, row);
    const CellSet bit = CellBit(column, row);
    // The centre test comes first, so the centre cell keeps its grey even when it is highlighted.
    const Colour back = cell == kCentreCell   ? kCellCentre
                        : v.highlighted & bit ? kCellPattern
                                              : kCellPlain;
    c.RoundRect(CellBox(v.cardCount, slot, column, row), 3, back);
    // The daub goes on between the square and the number, which leaves the number readable on top.
    // Its centre is offset from the sample point, since that point is the glyph's corner and not
    // its middle.
    if (card.daubed & bit) {
        if (six)
            c.Disc({p.x + 6, p.y + 4}, 8, kDaub);
        else
            c.Disc({p.x + 9, p.y + 5}, 11, kDaub);
    }
    Font font = six ? Font::CellSmall : Font::CellLarge;
    // The size is settled before the theme swaps the font, so the alternative look follows the
    // six-card layout too.
    if (v.theme == Theme::Alt) font = AltFont(font);
    const int number = card.numbers[cell];
    // The mark has no digits, so it returns before the shift and the single-digit offset, and its
    // glyph starts exactly at the sample point.
    if (number == 0) {
        c.DrawGlyph(CentreMark(font), p.x, p.y, kCellInk);
        return;
    }
    int x = p.x;
    // Only the number moves. The square and the daub were already placed from the unshifted point.
    if (v.flaws.shiftedCard == slot && v.flaws.shiftedCell == cell) x += v.flaws.shift;
    // A single digit is centred in the room for two, so its glyph starts right of the sample
    // point.
    if (number < 10) x += six ? 3 : 5;
    c.DrawText(font, std::to_string(number), x, p.y, kCellInk);
}

void PaintCard(Canvas& c, const TableView& v, int slot) {
    const CardLayout l = LayoutOf(v.cardCount, slot);
    const bool six = v.cardCount == 6;
    const int top = six ? l.origin.y - 27 : 286;
    // In the larger layout the cells reach from x - 5 to x + 4 * 35 + 23 = x + 163, so the frame
    // shows 4 pixels on either side. A change of pitch or cell size needs new numbers here.
    const Rect frame = six ? Rect{l.origin.x - 7, top, l.origin.x + 121, l.origin.y + 120}
                           : Rect{l.origin.x - 9, top, l.origin.x + 167, kGameHeight};
    c.Fill(frame, kCardFrame);
    c.Fill({frame.left, top, frame.right, top + (six ? 3 : 4)}, kGold);
    for (int column = 0; column < kColumns; ++column) {
        const std::string letter(1, "BINGO"[column]);
        // The 6 and 9 are the same offsets as the daub's centre in PaintCell, which puts each
        // letter straight above the daubs of its column.
        const int centreX = l.origin.x + l.pitch * column + (six ? 6 : 9);
        c.DrawTextCentred(Font::Text, letter, centreX, top + 8, kWhite, six ? 1 : 2);
        for (int row = 0; row < kRows; ++row) PaintCell(c, v, slot, column, row);
    }
}

void PaintBoard(Canvas& c, const TableView& v) {
    PaintFelt(c);
    PaintLogo(c, v.theme);
    PaintPanel(c, v);
    PaintPatternBox(c, v);
    const std::string count = "BALL " + std::to_string(v.ballsCalled) + " OF 75";
    const std::string round =
        "ROUND " + std::to_string(v.round) + " OF " + std::to_string(v.roundsPerGame);
    // Six cards have a layout of their own, and every other count shares the second one, the same
    // split that LayoutOf makes.
    if (v.cardCount == 6) {
        PaintBall(c, {175, 238}, 34, v.lastBall);
        PaintOpponents(c, v, {232, 196, 402, 300});
        c.DrawTextCentred(Font::Text, count, 317, 310, kWhite);
        c.DrawTextCentred(Font::Text, round, 317, 322, kGold);
        c.RoundRect({140, 324, 211, 334}, 3, kGold);
        c.DrawTextCentred(Font::Text, round, 290, 120, kWhite);
    } else {
        PaintBall(c, {268, 190}, 46, v.lastBall);
        PaintOpponents(c, v, {340, 140, 530, 270});
        c.DrawTextCentred(Font::Text, count, 268, 250, kWhite);
        c.DrawTextCentred(Font::Text, round, 268, 126, kGold);
        c.RoundRect({22, 258, 130, 282}, 6, kTray);
        c.Fill({28, 262, 124, 264}, kGold);
        c.DrawText(Font::Text, "BALLS", 28, 269, kWhite);
        const std::string called = std::to_string(v.ballsCalled);
        // The count is aligned on its right end at 124, so it does not move away from the edge
        // when it gains a digit.
        c.DrawText(Font::Text, called, 124 - TextWidth(Font::Text, called), 269, kWhite);
    }
    PaintBingoButton(c, v.cardCount);
    // The single card sits in slot 1, with a frame from 189 - 9 = 180 to 189 + 167 = 356. These
    // two plates, 8 to 163 and 372 to 527, fill the empty places beside it.
    if (v.cardCount == 1) {
        for (int x : {8, 372}) {
            c.RoundRect({x, 292, x + 155, 480}, 10, MakeColour(58, 28, 98));
            c.DrawTextCentred(Font::Text, x < 100 ? "GOOD LUCK!" : "ONE CARD", x + 77, 372, kGold,
                              2);
        }
    }
    // The loop tries all the slots and lets SlotInPlay decide. Counting up to cardCount would
    // paint slot 0 for a single card, which lies in slot 1.
    for (int slot = 0; slot < kMaxCards; ++slot)
        if (SlotInPlay(v.cardCount, slot)) PaintCard(c, v, slot);
}

void PaintDialog(Canvas& c, const TableView& v) {
    PaintBoard(c, v);
    // Darkening changes the logo patch as well, so the logo has to be painted again afterwards to
    // give back the exact pixels by which the assistant finds the game.
    c.Darken({0, 0, kGameWidth, kGameHeight}, 50);
    PaintLogo(c, v.theme);
    const bool resume = v.screen == Screen::ResumeDialog;
    const Rect box{140, 140, 396, 256};
    c.RoundRect(box, 10, kGold);
    c.RoundRect({box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, 8, kDialogBack);
    c.DrawTextCentred(Font::Text, resume ? "GAME PAUSED" : "OOPS!", 268, 152, kTextDark, 2);
    c.DrawTextCentred(Font::Text, resume ? "ARE YOU STILL THERE?" : "THAT IS NOT A BINGO YET.", 268,
                      176, kTextDark);
    // These are the rectangles ScreenButton returns, so the painted button is also the one that
    // takes the click.
    const Rect b = resume ? kResumeButton : kOkButton;
    if (v.theme == Theme::Alt) {
        // Flat buttons with a light rim and dark lettering.
        const Colour face = resume ? MakeColour(245, 160, 40) : MakeColour(150, 90, 210);
        c.Fill(b, kTextDark);
        c.Fill({b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, kWhite);
        c.Fill({b.left + 3, b.top + 3, b.right - 3, b.bottom - 3}, face);
        c.DrawTextCentred(Font::Text, resume ? "RESUME" : "OK", (b.left + b.right) / 2, b.top + 12,
                          kTextDark);
        return;
    }
    const Colour face = resume ? kResumeGreen : kOkBlue;
    c.RoundRect(b, 4, Blend(face, MakeColour(0, 0, 0), 45));
    // The face is inset by 2 at the top and 3 at the bottom, which leaves a thicker dark edge
    // below and makes the button look raised.
    c.RoundRect({b.left + 2, b.top + 2, b.right - 2, b.bottom - 3}, 3, face);
    c.DrawTextCentred(Font::Text, resume ? "RESUME" : "OK", (b.left + b.right) / 2, b.top + 11,
                      kWhite);
}

void PaintTokens(Canvas& c, Font font, int tokens, int x, int y, Colour colour) {
    c.DrawText(font, std::to_string(tokens), x, y, colour);
}

// A row of the five column balls, as the caller shows them between rounds.
void PaintBallRow(Canvas& c, int y) {
    // One ball from each column: (ball - 1) / 15 runs from 0 to 4, so the letters spell BINGO and
    // each rim colour appears once. The middle ball lies at 148 + 120 = 268, the x on which the
    // titles are centred.
    static constexpr int kBalls[5] = {7, 23, 41, 52, 68};
    for (int i = 0; i < 5; ++i) PaintBall(c, {148 + 60 * i, y}, 22, kBalls[i]);
}

void PaintEndOfRound(Canvas& c, const TableView& v) {
    PaintFelt(c);
    PaintLogo(c, v.theme);
    c.RoundRect({110, 142, 426, 264}, 10, kGold);
    c.RoundRect({113, 145, 423, 261}, 8, MakeColour(34, 16, 64));
    PaintBallRow(c, 400);
    const int variant = v.variant % 3;
    // The distance of this variant's digits from the first one's: 0, 187 - 174 = 13 or 181 - 174 =
    // 7. The label moves by it to stay level with the digits.
    const int dy = kTokenDigitsY[variant] - kTokenDigitsY[0];
    c.DrawTextCentred(Font::Text, "ROUND " + std::to_string(v.round) + " COMPLETE!", 268, 110,
                      kGold, 2);
    c.DrawText(Font::Text, "YOU WON", 196, 166 + dy, kWhite);
    if (variant == 2) {
        c.Fill({160, 226, 195, 232}, MakeColour(200, 30, 60));
    } else {
        c.Fill({190, 178 + dy, 241, 180 + dy}, MakeColour(40, 200, 80));
        const Point coin = variant == 0 ? Point{172, 231} : Point{171, 229};
        c.Disc(coin, 9, variant == 0 ? MakeColour(250, 190, 40) : MakeColour(200, 200, 215));
        c.Ring(coin, 9, 1, variant == 0 ? kDarkGold : MakeColour(130, 130, 150));
    }
    const int y = kTokenDigitsY[variant];
    PaintTokens(c, v.theme == Theme::Alt ? AltFont(Font::Tokens) : Font::Tokens, v.roundTokens,
                kTokenDigitsX, y, kTokenDigit);
    // The word follows the digits, with 9 pixels allowed for each: four digits put it at 300 + 4 +
    // 36 = 340. A digit font of another width would need another step.
    c.DrawText(Font::Text, "TOKENS",
               kTokenDigitsX + 4 + 9 * static_cast<int>(std::to_string(v.roundTokens).size()),
               y + 6, kWhite);
    c.DrawTextCentred(Font::Text, "TOKENS THIS GAME: " + std::to_string(v.gameTokens), 268, 300,
                      kWhite);
    c.DrawTextCentred(Font::Text, "THE NEXT ROUND STARTS SOON", 268, 330, kGold);
}

void PaintInterlude(Canvas& c, const TableView& v) {
    PaintFelt(c);
    PaintLogo(c, v.theme);
    static constexpr const char* kTitles[4] = {"BONUS BALLS!", "LUCKY STARS!", "HALF TIME!",
                                               "GET READY!"};
    // The same remainder picks the title and the decoration, so each title keeps its own marks.
    // Each of the four loops draws five of them.
    const int variant = v.variant % 4;
    switch (variant) {
        case 0:
            for (int x = 130; x <= 370; x += 60) c.Disc({x, 94}, 6, kGold);
            break;
        case 1:
            for (int x = 150; x <= 310; x += 40) c.Disc({x, 45}, 6, MakeColour(60, 200, 90));
            break;
        case 2:
            for (int x = 134; x <= 294; x += 40) c.Disc({x, 44}, 6, MakeColour(240, 80, 160));
            break;
        default:
            for (int x = 96; x <= 436; x += 85)
                c.Fill({x, 160, x + 5, 190}, MakeColour(60, 140, 250));
            break;
    }
    c.RoundRect({90, 196, 446, 276}, 10, kGold);
    c.RoundRect({93, 199, 443, 273}, 8, MakeColour(34, 16, 64));
    PaintBallRow(c, 360);
    c.DrawTextCentred(Font::Text, kTitles[variant], 268, 210, kGold, 3);
    c.DrawTextCentred(Font::Text,
                      "ROUND " + std::to_string(v.round + 1) + " OF " +
                          std::to_string(v.roundsPerGame) + " IS NEXT",
                      268, 250, kWhite);
}

void PaintLoading(Canvas& c, const TableView& v) {
    PaintFelt(c);
    PaintLogo(c, v.theme);
    // The bar is a fixed full strip; nothing in the view changes its length.
    c.Fill({138, 52, 398, 68}, kGold);
    c.Fill({140, 54, 396, 66}, MakeColour(255, 140, 0));
    c.DrawTextCentred(Font::Text, "FORTUNE BINGO", 268, 150, kGold, 3);
    c.DrawTextCentred(Font::Text, "LOADING THE NEXT GAME...", 268, 200, kWhite);
}

void PaintEndOfGame(Canvas& c, const TableView& v) {
    // No logo is painted here, unlike on every other screen, so the assistant has to go by the end
    // button's left edge.
    c.Gradient({0, 0, kGameWidth, kGameHeight}, MakeColour(24, 30, 72), MakeColour(10, 12, 34));
    c.DrawTextCentred(Font::Text, "FORTUNE BINGO", 268, 30, kGold, 2);
    c.DrawTextCentred(Font::Text, "GAME OVER", 268, 70, kWhite, 4);
    // The anchor is (303, 341), which puts the box at (127, 195) to (197, 216). The digits start 4
    // pixels inside it.
    const Rect box = kEndNumberBox;
    c.Fill({box.left - 2, box.top - 2, box.right + 2, box.bottom + 2}, kGold);
    c.Fill(box, MakeColour(8, 8, 24));
    c.DrawText(Font::Text, "TOKENS WON", box.left, box.top - 14, kWhite);
    // Read by the assistant's glyph table, not by templates: the same in
    // every look.
    PaintTokens(c, Font::Tokens, v.gameTokens, box.left + 4, box.top + 4, kWhite);
    c.DrawText(Font::Text, std::to_string(v.roundsPerGame) + " ROUNDS PLAYED", 240, 200, kGold);

    // The end button: an orange rim, a yellow face and a deep orange lip.
    const bool hover = v.variant % 2 == 1;
    const Colour rim = hover ? 0x0096FF : 0x0C91EE;
    // One colour for each row of the face. If the face height grows, the rows without an entry
    // become 0; if it shrinks, the list no longer fits and does not compile.
    static constexpr Colour kFace[kEndButtonFaceHeight] = {
        0x02DDFA, 0x02DCF9, 0x02DAF8, 0x02D9F8, 0x01D8F7, 0x01D7F6, 0x01D6F5, 0x01D5F4,
        0x01D3F3, 0x01D2F2, 0x01D1F1, 0x01D0F1, 0x01CFF0, 0x01CEEF, 0x01CDEE, 0x01CBED,
        0x01CAEC, 0x01C9EB, 0x01C8EB, 0x00C7EA, 0x00C6E9, 0x00C4E8, 0x00C3E7};
    // The rim colour first fills the whole button. The face then covers 23 rows, leaving 3 above,
    // 10 below as the lip and 2 columns at each side.
    c.Fill(kEndButton, rim);
    for (int row = 0; row < kEndButtonFaceHeight; ++row)
        c.Fill({kEndButton.left + 2, kEndButtonEdge.y + row, kEndButton.right - 2,
                kEndButtonEdge.y + row + 1},
               hover ? 0x4EE1F2 : kFace[row]);
    c.DrawTextCentred(Font::Text, "PLAY AGAIN", (kEndButton.left + kEndButton.right) / 2 + 6,
                      kEndButtonEdge.y + 5, 0x212121, 2);
}

void PaintLobby(Canvas& c, const TableView& v) {
    c.Fill({0, 0, kGameWidth, kGameHeight}, MakeColour(214, 222, 236));
    c.Fill({0, 0, kGameWidth, 90}, MakeColour(30, 60, 120));
    PaintLogo(c, v.theme);
    c.DrawText(Font::Text, "POGO GAMES", 110, 20, kWhite, 3);
    c.DrawText(Font::Text, "CHOOSE A ROOM TO PLAY FORTUNE BINGO", 110, 56,
               MakeColour(200, 215, 255));
    for (int i = 0; i < 8; ++i) {
        const int y = 110 + 44 * i;
        c.RoundRect({20, y, 515, y + 36}, 5, i % 2 ? MakeColour(236, 240, 248) : kWhite);
        c.DrawText(Font::Text, "ROOM " + std::to_string(i + 1), 36, y + 14, MakeColour(30, 60, 120),
                   1);
        // The remainder is taken after the product: room 7 has i = 6, so 42 % 40 = 2 and it shows
        // 14 players.
        c.DrawText(Font::Text, std::to_string(12 + 7 * i % 40) + " PLAYERS", 200, y + 14,
                   MakeColour(90, 90, 110));
        // These buttons are only painted. ScreenButton has none for this screen, so NextMove finds
        // no move here.
        c.RoundRect({430, y + 6, 500, y + 30}, 4, MakeColour(90, 150, 60));
        c.DrawTextCentred(Font::Text, "JOIN", 465, y + 15, kWhite);
    }
}

void AddNoise(PixelImage& image, int amplitude, unsigned seed) {
    // This generator stays at 0 for good once its state is 0; the + 1 makes seed 0 start from 1.
    std::uint32_t state = seed * 2654435761u + 1;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Amplitude 2 gives a remainder from 0 to 4 and so a change from -2 to 2. The amplitude
        // must not be negative, which PaintTable's test ensures.
        return static_cast<int>(state % static_cast<std::uint32_t>(2 * amplitude + 1)) - amplitude;
    };
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Colour c = image.ColourAt(x, y);
            // Holding each channel within 0 to 255 makes 250 + 10 end at 255 and not run over the
            // channel's range.
            auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
            image.SetColour(x, y,
                            MakeColour(clamp(RedOf(c) + next()), clamp(GreenOf(c) + next()),
                                       clamp(BlueOf(c) + next())));
        }
}

}  // namespace

void PaintTable(const TableView& view, PixelImage& picture) {
    Canvas c(picture);
    switch (view.screen) {
        case Screen::Loading:
            PaintLoading(c, view);
            break;
        case Screen::Board:
            PaintBoard(c, view);
            break;
        case Screen::ResumeDialog:
        case Screen::OkDialog:
            PaintDialog(c, view);
            break;
        case Screen::EndOfRound:
            PaintEndOfRound(c, view);
            break;
        case Screen::Interlude:
            PaintInterlude(c, view);
            break;
        case Screen::EndOfGame:
            PaintEndOfGame(c, view);
            break;
        case Screen::Lobby:
            PaintLobby(c, view);
            break;
    }
    if (view.flaws.noise > 0) AddNoise(picture, view.flaws.noise, view.flaws.noiseSeed);
}

}  // namespace dw::practice

// Everything the game picture shows at one moment. The table fills it from
// its state; the painter draws from it alone, so any screen can also be
// drawn without playing up to it.
#pragma once

#include <array>
#include <string>

#include "practice/pattern_rules.h"
#include "practice/table_geometry.h"

namespace dw::practice {

enum class Screen {
    Loading,       // the game is getting ready (before a game's first round)
    Board,         // the cards, the panel, the bingo button
    ResumeDialog,  // the game paused for lack of activity
    OkDialog,      // a message that needs acknowledging (a false bingo)
    EndOfRound,    // the tokens one round won
    Interlude,     // a short show between rounds
    EndOfGame,     // the game's total and the end button
    Lobby,         // the site's room list: not a screen of the game itself
};

std::string_view ScreenName(Screen screen);

// The game's look. The alternative look draws the card numbers, the token
// numbers of the end-of-round screens, the logo and the dialog buttons in
// other shapes, with every colour the assistant reads by value kept: a game
// the assistant's compiled-in templates do not know.
enum class Theme { Standard, Alt };

// How a number shows in the called-numbers panel.
enum class LitStyle {
    Unlit,
    DarkBlue,    // called a while ago
    BrightBlue,  // one of the last few calls
    Red,         // the newest call, drawn one pixel higher
};

// How a called number is lit, by how many calls came after it.
constexpr LitStyle LitStyleOfAge(int age) {
    return age == 0 ? LitStyle::Red : age < 5 ? LitStyle::BrightBlue : LitStyle::DarkBlue;
}

struct Card {
    std::array<int, kCellsPerCard> numbers{};  // CellIndex order; 0 in the centre
    CellSet daubed = 0;
    friend bool operator==(const Card&, const Card&) = default;
};

struct Opponent {
    std::string name;
    int toGo = 5;  // cells the opponent's best card still needs
    friend bool operator==(const Opponent&, const Opponent&) = default;
};

// Deliberate flaws of the next frames, to exercise a reader's robustness.
struct Imperfections {
    int shiftedCard = -1;  // card slot whose one cell glyph is drawn shifted
    int shiftedCell = 0;   // CellIndex of that cell
    int shift = 0;         // pixels to the right (negative: left)
    int noise = 0;         // amplitude of per-pixel colour noise; up to 5 every
                           // recognition test of the assistant still holds
    unsigned noiseSeed = 1;
    int hiddenLitNumber = 0;  // a called number drawn unlit (for one frame)
    friend bool operator==(const Imperfections&, const Imperfections&) = default;
};

struct TableView {
    Screen screen = Screen::Loading;
    Theme theme = Theme::Standard;
    int cardCount = 3;
    std::array<Card, kMaxCards> cards{};
    RoundPattern pattern = RoundPattern::AnyRow;
    CellSet highlighted = 0;  // MarkedCells rounds: the cells that count
    std::array<LitStyle, 76> lit{};
    int lastBall = 0;
    int ballsCalled = 0;
    int round = 1;
    int roundsPerGame = 3;
    int roundTokens = 0;  // shown by the end-of-round screen
    int gameTokens = 0;   // shown by the end-of-game screen
    int variant = 0;      // which look of an end-of-round screen (0-2),
                          // an interlude (0-3) or an end button (0-1)
    std::array<Opponent, 3> opponents{};
    Imperfections flaws{};
    friend bool operator==(const TableView&, const TableView&) = default;
};

}  // namespace dw::practice

/*
 * Builds table views by fixed arithmetic, without clock or random numbers, so a scene is the same
 * on every call. BoardScene fills every card slot whatever the card count; ScreenScene starts from
 * its board and replaces the screen, variant and tokens; AllScenes names and collects the results
 * of both.
 */
#include "practice/scenes.h"

namespace dw::practice {

TableView BoardScene(int cardCount, RoundPattern pattern) {
    TableView v;
    v.screen = Screen::Board;
    v.cardCount = cardCount;
    v.pattern = pattern;
    if (pattern == RoundPattern::MarkedCells)
        v.highlighted = PatternExample(RoundPattern::CornerTriangle) | CellBit(2, 2) |
                        CellBit(4, 4) | CellBit(3, 4);
    // Each column draws from its own range of 15, and the row step of 3 keeps five rows distinct.
    // Slot 1, column 2, row 3 gives 31 + (7 + 9 + 2) % 15 = 34.
    for (int slot = 0; slot < kMaxCards; ++slot) {
        Card& card = v.cards[slot];
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row)
                card.numbers[CellIndex(column, row)] =
                    15 * column + 1 + (slot * 7 + row * 3 + column) % 15;
        card.numbers[kCentreCell] = 0;
    }
    // Every third number is called, in the order 3, 6, 9, ...
    const int called = 25;
    for (int i = 0; i < called; ++i) {
        // Age counts back from the newest ball: 75, the last called, has age 0 and 3, the first,
        // has age 24.
        v.lit[3 * (i + 1)] = LitStyleOfAge(called - 1 - i);
    }
    v.lastBall = 3 * called;
    v.ballsCalled = called;
    for (int slot = 0; slot < kMaxCards; ++slot) {
        Card& card = v.cards[slot];
        for (int cell = 0; cell < kCellsPerCard; ++cell) {
            const int n = card.numbers[cell];
            // Daubs the free centre and about half the called numbers: even multiples of 3 on even
            // slots, odd ones on odd slots. Uncalled numbers stay undaubed.
            if (n == 0 || (n % 3 == 0 && (n + slot) % 2 == 0)) card.daubed |= CellSet{1} << cell;
        }
    }
    v.round = 2;
    v.opponents = {{{"LUCKY LOU", 4}, {"DAISY", 2}, {"BINGO BOB", 3}}};
    return v;
}

TableView ScreenScene(Screen screen, int variant) {
    TableView v = BoardScene(3, RoundPattern::AnyRow);
    v.screen = screen;
    v.variant = variant;
    v.roundTokens = 37 + 60 * variant;
    v.gameTokens = 1170 - 360 * variant;
    return v;
}

std::vector<NamedScene> AllScenes() {
    std::vector<NamedScene> scenes;
    for (int cards : {1, 3, 6})
        for (RoundPattern pattern : kAllPatterns) {
            // Spaces in the pattern name become hyphens, and setting bit 0x20 turns ASCII capitals
            // into small letters.
            std::string name = "board-" + std::to_string(cards) + "-";
            for (char c : PatternName(pattern))
                name += c == ' ' ? '-' : static_cast<char>(c | 0x20);
            scenes.push_back({name, BoardScene(cards, pattern)});
        }
    auto add = [&](Screen screen, int variants) {
        for (int variant = 0; variant < variants; ++variant) {
            std::string name(ScreenName(screen));
            // Variants count from 0 but names from 1; a screen with a single look gets no number.
            if (variants > 1) name += "-" + std::to_string(variant + 1);
            scenes.push_back({name, ScreenScene(screen, variant)});
        }
    };
    add(Screen::ResumeDialog, 1);
    add(Screen::OkDialog, 1);
    add(Screen::Loading, 1);
    add(Screen::EndOfRound, 3);
    add(Screen::Interlude, 4);
    add(Screen::EndOfGame, 2);
    add(Screen::Lobby, 1);
    return scenes;
}

}  // namespace dw::practice

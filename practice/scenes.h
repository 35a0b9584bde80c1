// Ready-made moments of a game, so that every screen can be drawn without
// playing up to it: for the screen dumps, the template cutter and tests.
#pragma once

#include <string>
#include <vector>

#include "practice/table_view.h"

namespace dw::practice {

// A board some way into a round: a third of the balls called (the newest
// red, the four before bright blue, the rest dark blue), a few cells daubed.
TableView BoardScene(int cardCount, RoundPattern pattern);

// Any screen; the non-board screens show their `variant` look and the
// dialogs stand over a three-card board.
TableView ScreenScene(Screen screen, int variant = 0);

struct NamedScene {
    std::string name;
    TableView view;
};

// One scene per screen look: the board with 1, 3 and 6 cards and every
// pattern, both dialogs, every interlude, end-of-round and end-of-game look,
// the loading screen and the lobby.
std::vector<NamedScene> AllScenes();

}  // namespace dw::practice

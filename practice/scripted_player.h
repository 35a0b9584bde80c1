// A player that knows the truth of the table and plays it: the demo's
// autopilot and the tests' opponent-free reference. Each step makes at most
// one click, chosen like the assistant's fixed rule: the first daubable cell
// of the lowest card, top row first, then left to right; a complete card's
// bingo; the button of a dialog or of the end screen.
#pragma once

#include <optional>

#include "platform/geometry.h"
#include "practice/practice_table.h"

namespace dw::practice {

// The game point the player would click now, if any.
std::optional<Point> NextMove(const TableView& view);

// Whether a click at the game point hits what NextMove(view) would click:
// the same cell or the same button. False when there is no next move.
bool IsFirstMove(const TableView& view, Point click);

// Clicks the next move, if any; returns whether it clicked.
bool PlayOneStep(PracticeTable& table);

}  // namespace dw::practice

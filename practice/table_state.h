// What the table shows now, as key=value lines for a scripted user outside
// the process (the end-to-end scripts' player): the screen, where the game
// picture lies on the desktop, what a player who knows the truth would
// click next, the bingo button, whether a card is complete and the tokens
// the end-of-round screen shows. Points are desktop pixels.
#pragma once

#include <filesystem>
#include <string>

#include "platform/geometry.h"
#include "practice/table_view.h"

namespace dw::practice {

std::string DescribeTableState(const TableView& view, Point gameOnScreen);

// Writes the text whole: into a file beside `file`, then renamed over it,
// so that a reader never sees half of it. False when it cannot.
bool WriteWhole(const std::filesystem::path& file, const std::string& text);

}  // namespace dw::practice

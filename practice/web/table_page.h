// The web page that shows the served practice table: a game site's header
// and side column around a canvas on which the game's frames are drawn at
// one pixel per picture pixel.
#pragma once

#include <string_view>

namespace dw::practice {

std::string_view TablePage();

}  // namespace dw::practice

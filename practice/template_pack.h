// The templates by which the assistant recognises the game, cut from the
// game's own screens. Every pixel not to be compared is white, or black for
// the called-number styles, whose white is the digits' own colour.
#pragma once

#include <vector>

#include "platform/pixel_image.h"

namespace dw::practice {

// Every template id the game's screens provide, ascending.
std::vector<int> TemplateIds();

// The template cut from a freshly painted screen; empty for an unknown id.
PixelImage CutTemplate(int id);

}  // namespace dw::practice

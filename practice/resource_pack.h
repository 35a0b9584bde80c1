// The practice table's bitmap resources: the templates cut from its screens
// and the pictures of the assistant's own window, by resource id.
#pragma once

#include <vector>

#include "platform/pixel_image.h"

namespace dw::practice {

// Every id of the pack, ascending.
std::vector<int> PackIds();

// The picture of an id; empty for an id not in the pack.
PixelImage PackImage(int id);

}  // namespace dw::practice

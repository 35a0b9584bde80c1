// The pictures of the assistant's own window, drawn for the project: the
// skin, the marks and arrows of the board view, the bingo bell and the
// command buttons' faces.
#pragma once

#include <vector>

#include "platform/pixel_image.h"

namespace dw::practice {

// The ids of the pictures, ascending.
std::vector<int> PictureIds();

// The picture of an id; empty for an id that is not one of them. Marks and
// arrows stand on white, the colour their drawing leaves out.
PixelImage DrawPicture(int id);

// The application's icon, 32 x 32: a bingo ball.
PixelImage DrawAppIcon();

}  // namespace dw::practice

// The program's bitmap resources as Qt images, 1:1, for drawing.
#pragma once

#include <QImage>

#include "platform/pixel_image.h"

namespace dw::ui {

// The picture as it is; a null image when there is no such resource.
QImage Picture(int resourceId);
// The picture with every pixel of its top-left pixel's colour transparent.
QImage KeyedPicture(int resourceId);
// A model-held picture, keyed the same way.
QImage KeyedImage(const PixelImage& image);
// A model-held picture as it is (a screen copy).
QImage PlainImage(const PixelImage& image);

}  // namespace dw::ui

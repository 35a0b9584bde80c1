// The full-HD browser window of the locate benchmarks: a busy picture that
// does not show the game, so every search runs to its end.
#pragma once

#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"

namespace dw::bench {

inline constexpr Size kFullHd{1920, 1080};

inline PixelImage FullHdPicture() {
    PixelImage picture(kFullHd.width, kFullHd.height);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.At(x, y) = static_cast<PixelImage::Pixel>((x * 7 + y * 13) & 0xFFFFFF);
        }
    }
    return picture;
}

struct FullHdScene {
    FullHdScene() {
        WindowSpec spec;
        spec.className = kChromeClass;
        spec.title = "News - Browser";
        spec.rect = {0, 0, kFullHd.width, kFullHd.height};
        spec.image = FullHdPicture();
        platform.Desktop().AddWindow(std::move(spec));
    }
    VirtualPlatform platform{kFullHd};
};

}  // namespace dw::bench

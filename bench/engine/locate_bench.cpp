#include <benchmark/benchmark.h>

#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"
#include "vision/game_screen.h"

namespace dw {
namespace {

// One Locate call on a full-HD browser window that does not show the game:
// the search of a quarter or a seam band runs to its end every time, the
// worst case of a phase. Phases 1 to 6 take turns, as they do in use.
void BM_LocatePhaseFullHdWindow(benchmark::State& state) {
    VirtualPlatform platform({1920, 1080});
    WindowSpec spec;
    spec.className = kChromeClass;
    spec.title = "News - Browser";
    spec.rect = {0, 0, 1920, 1080};
    PixelImage picture(1920, 1080);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.At(x, y) = static_cast<PixelImage::Pixel>((x * 7 + y * 13) & 0xFFFFFF);
        }
    }
    spec.image = std::move(picture);
    platform.Desktop().AddWindow(std::move(spec));
    GameScreen screen(platform);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.Locate());
    }
}
BENCHMARK(BM_LocatePhaseFullHdWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dw

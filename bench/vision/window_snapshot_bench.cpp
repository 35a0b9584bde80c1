// Colour counts in regions of the window snapshot: the button test's dark bar
// (106 x 19) and a whole quarter of a large window.
#include <benchmark/benchmark.h>

#include "tests/vision/fake_desktop.h"
#include "vision/window_snapshot.h"

namespace dw {
namespace {

constexpr WindowId kGame{7};

void BM_CountColourInRegion(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    test::FakeScreen screen(test::CoordinatePicture(1280, 1024));
    test::FakeWindows windows;
    windows.rects[kGame] = {0, 0, 1280, 1024};
    WindowSnapshot snapshot(windows, screen);
    snapshot.CaptureWindowArea(kGame);
    for (auto _ : state) {
        benchmark::DoNotOptimize(snapshot.CountColourInRegion(
            kGame, 0x212121, 300, 200, 300 + width - 1, 200 + height - 1, 5));
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_CountColourInRegion)->Args({106, 19})->Args({640, 512});

}  // namespace
}  // namespace dw

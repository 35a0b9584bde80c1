// One frame copy (the 535 x 489 game area) and one window snapshot (a whole
// 1280 x 1024 screen), through MIT-SHM and through plain XGetImage, on a
// private Xvfb display.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/ratios/memcpy_reference.h"
#include "bench/ratios/ratio_report.h"
#include "platform/x11/x11_platform.h"
#include "tests/platform_x11/test_display.h"

namespace {

dw::testing::TestDisplay* SharedDisplay(std::string& whyNot) {
    static std::string startError;
    static const std::unique_ptr<dw::testing::TestDisplay> display =
        dw::testing::TestDisplay::Start({}, startError);
    whyNot = startError;
    return display.get();
}

void Capture(benchmark::State& state, int width, int height, bool sharedMemory) {
    std::string whyNot;
    dw::testing::TestDisplay* display = SharedDisplay(whyNot);
    if (display == nullptr) {
        state.SkipWithError(("no display: " + whyNot).c_str());
        return;
    }
    dw::X11Options options;
    options.sharedMemory = sharedMemory;
    const auto platform = dw::CreateX11Platform(display->Name(), whyNot, options);
    if (!platform) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    dw::Screen& screen = platform->GetScreen();
    const dw::Rect rect{0, 0, width, height};
    // Into memory kept from one copy to the next, as the snapshot and the
    // frame are kept.
    dw::PixelImage copy(width, height);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.CaptureInto(rect, copy, {0, 0}));
        benchmark::DoNotOptimize(copy.Data());
    }
    if (platform->UsesSharedMemory() != sharedMemory) {
        state.SkipWithError("shared memory was not used");
    }
    state.SetBytesProcessed(state.iterations() * width * height * 4);
}

BENCHMARK_CAPTURE(Capture, Frame535x489Shm, 535, 489, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Capture, Frame535x489GetImage, 535, 489, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Capture, Window1280x1024Shm, 1280, 1024, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Capture, Window1280x1024GetImage, 1280, 1024, false)
    ->Unit(benchmark::kMicrosecond);

// The physical limit of a frame copy: one pass over its bytes.
void BM_MemcpyFrame535x489(benchmark::State& state) {
    dw::bench::MemcpyReference(state, std::size_t{535} * 489 * 4);
}
BENCHMARK(BM_MemcpyFrame535x489)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return dw::bench::RunAndPrintRatios(
        argc, argv,
        {
            {"MIT-SHM capture of 535 x 489 / XGetImage of the same area", "Capture/Frame535x489Shm",
             "Capture/Frame535x489GetImage", 0.33, true},
            {"MIT-SHM capture of 535 x 489 / memcpy of the same bytes", "Capture/Frame535x489Shm",
             "BM_MemcpyFrame535x489", 2, true},
        });
}

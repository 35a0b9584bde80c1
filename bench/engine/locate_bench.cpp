#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/engine/locate_scene.h"
#include "vision/game_screen.h"

namespace dw {
namespace {

// One Locate call on a full-HD browser window that does not show the game:
// the search of a quarter or a seam band runs to its end every time, the
// worst case of a phase. Phases 1 to 6 take turns, as they do in use; the
// time of one of them is measured.
void LocatePhase(benchmark::State& state, int phase) {
    bench::FullHdScene scene;
    GameScreen screen(scene.platform);
    for (auto _ : state) {
        double seconds = 0;
        for (int call = 1; call <= 6; ++call) {
            const auto started = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(screen.Locate());
            if (call == phase) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                              .count();
            }
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK_CAPTURE(LocatePhase, Quarter, 1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LocatePhase, VerticalSeamBand, 5)->UseManualTime()->Unit(benchmark::kMicrosecond);

// All six phases in turn, as before.
void BM_LocatePhaseFullHdWindow(benchmark::State& state) {
    bench::FullHdScene scene;
    GameScreen screen(scene.platform);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.Locate());
    }
}
BENCHMARK(BM_LocatePhaseFullHdWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw

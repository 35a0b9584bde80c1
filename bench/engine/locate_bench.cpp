#include <benchmark/benchmark.h>

#include <time.h>

#include "bench/engine/locate_scene.h"
#include "vision/game_screen.h"

namespace dw {
namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One Locate call on a full-HD browser window that does not show the game:
// the search of a quarter or a seam band runs to its end every time, the
// worst case of a phase. Phases 1 to 6 take turns, as they do in use; the
// time of one of them is measured, as this thread's processor time.
void LocatePhase(benchmark::State& state, int phase) {
    bench::FullHdScene scene;
    GameScreen screen(scene.platform);
    for (auto _ : state) {
        double seconds = 0;
        for (int call = 1; call <= 6; ++call) {
            const double started = ThreadSeconds();
            benchmark::DoNotOptimize(screen.Locate());
            if (call == phase) seconds = ThreadSeconds() - started;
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

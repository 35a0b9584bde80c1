#include <benchmark/benchmark.h>

#include "engine/razurer_idoru_board.h"
#include "platform/virtual/virtual_platform.h"
#include "practice/practice_session.h"

namespace dw {
namespace {

// One RefreshBoard of a six-card board some way into a round, the game
// already located: the anchor followed, the frame captured, the panel, the
// 150 cells and the pattern read.
void BM_RefreshBoardSixCards(benchmark::State& state) {
    VirtualPlatform platform;
    practice::TableOptions options;
    options.cardCount = 6;
    options.seed = 3;
    practice::PracticeSession session(platform.Desktop(), platform.GetClock(), options);
    for (int step = 0; step < 4000; ++step) {
        const practice::TableView view = session.Table().View();
        if (view.screen == practice::Screen::Board && view.ballsCalled >= 25) break;
        platform.DrivenClock().Advance(250);
    }
    CRazurerIdoruBoard board(platform);
    board.EnsureGameWindow();
    for (int attempt = 0; attempt < 7 && board.Locator().GetAnchor() == Point{}; ++attempt) {
        board.RefreshBoard();
    }
    if (!board.RefreshBoard() || board.cardCount != 6) {
        state.SkipWithError("the six-card board was not read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.RefreshBoard());
    }
}
BENCHMARK(BM_RefreshBoardSixCards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dw

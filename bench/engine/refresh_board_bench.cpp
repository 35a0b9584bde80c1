#include <benchmark/benchmark.h>

#include "bench/ratios/memcpy_reference.h"
#include "engine/game_coordinates.h"
#include "engine/razurer_idoru_board.h"
#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"
#include "practice/practice_session.h"

namespace dw {
namespace {

practice::TableOptions SixCards() {
    practice::TableOptions options;
    options.cardCount = 6;
    options.seed = 3;
    return options;
}

// The practice table some way into a six-card round.
void AdvanceToSixCardBoard(VirtualPlatform& platform, practice::PracticeSession& session) {
    for (int step = 0; step < 4000; ++step) {
        const practice::TableView view = session.Table().View();
        if (view.screen == practice::Screen::Board && view.ballsCalled >= 25) break;
        platform.DrivenClock().Advance(250);
    }
}

// Reads until the anchor is followed; false when the six-card board is not read.
bool LocateSixCards(CRazurerIdoruBoard& board) {
    board.EnsureGameWindow();
    for (int attempt = 0; attempt < 7 && board.Locator().GetAnchor() == Point{}; ++attempt) {
        board.RefreshBoard();
    }
    return board.RefreshBoard() && board.cardCount == 6;
}

void ReadRepeatedly(benchmark::State& state, CRazurerIdoruBoard& board) {
    if (!LocateSixCards(board)) {
        state.SkipWithError("the six-card board was not read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.RefreshBoard());
    }
}

// One RefreshBoard of a six-card board some way into a round, the game
// already located: the anchor followed, the frame captured, the panel, the
// 150 cells and the pattern read. The practice table paints the window the
// screen copy shows.
void BM_RefreshBoardSixCards(benchmark::State& state) {
    VirtualPlatform platform;
    practice::PracticeSession session(platform.Desktop(), platform.GetClock(), SixCards());
    AdvanceToSixCardBoard(platform, session);
    CRazurerIdoruBoard board(platform);
    ReadRepeatedly(state, board);
}
BENCHMARK(BM_RefreshBoardSixCards)->Unit(benchmark::kMicrosecond);

// The same read of the same picture held still in a plain window: the
// engine's own cost, the screen copy being a copy of memory.
void BM_RefreshBoardSixCardsStill(benchmark::State& state) {
    PixelImage picture;
    {
        VirtualPlatform painted;
        practice::PracticeSession session(painted.Desktop(), painted.GetClock(), SixCards());
        AdvanceToSixCardBoard(painted, session);
        picture = painted.Desktop().Capture(painted.Desktop().WindowRect(session.Window()));
    }
    VirtualPlatform platform;
    WindowSpec spec;
    spec.className = kChromeClass;
    spec.title = "Fortune Bingo - Pogo.com - Google Chrome";
    spec.rect = {120, 80, 120 + picture.Width(), 80 + picture.Height()};
    spec.image = std::move(picture);
    platform.Desktop().AddWindow(std::move(spec));
    CRazurerIdoruBoard board(platform);
    ReadRepeatedly(state, board);
}
BENCHMARK(BM_RefreshBoardSixCardsStill)->Unit(benchmark::kMicrosecond);

// The physical limit of a read: one pass over the game area's bytes.
void BM_MemcpyGameArea(benchmark::State& state) {
    bench::MemcpyReference(state, static_cast<std::size_t>(kGameAreaSize.width) *
                                      static_cast<std::size_t>(kGameAreaSize.height) * 4);
}
BENCHMARK(BM_MemcpyGameArea)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw

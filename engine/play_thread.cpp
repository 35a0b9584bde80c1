// The play thread: PlayStep over and over at the pace of the play speed
// until it is asked to stop. Every wait in it is a sliced wait on the
// platform clock that looks at the stop request, and a step holds no wait
// longer than a click's few milliseconds, so the thread always ends soon
// after the request, with the lock released and no click half done.
#include "engine/razurer_idoru_board.h"

namespace dw {
namespace {

constexpr int kMinimumPause = 200;
// At very slow speeds the view is refreshed between steps.
constexpr int kExtraReadFromHalfInterval = 15000;

}  // namespace

void CRazurerIdoruBoard::StartPlayThread() {
    WindowSystem& windows = platform_.Windows();
    const WindowId window = gameWindow;
    if (windows.Exists(window)) {
        windows.BringToTop(window);
        windows.SetForeground(window);
    }
    const std::lock_guard lock(playThreadMutex_);
    if (playThread_.joinable()) return;
    stopSignal_.Reset();
    gameOverSeen = false;
    playThread_ = std::thread([this] { PlayThreadProc(); });
}

void CRazurerIdoruBoard::StopPlayThread(bool reset) {
    {
        const std::lock_guard lock(playThreadMutex_);
        if (playThread_.joinable()) {
            stopSignal_.Set();
            playThread_.join();
        }
    }
    if (reset) ResetPlayState();
}

bool CRazurerIdoruBoard::PlayThreadRunning() const {
    const std::lock_guard lock(playThreadMutex_);
    return playThread_.joinable();
}

void CRazurerIdoruBoard::PlayThreadProc() {
    Clock& clock = platform_.GetClock();
    ResetGame();
    std::uint32_t remaining = 0;
    for (;;) {
        if (stopSignal_.WaitFor(clock, remaining)) return;
        const std::uint32_t start = clock.TickCount();
        const int half = playInterval / 2;
        if (stopSignal_.IsSet()) return;
        clicksEnabled = true;
        PlayStep(true);
        const int pause = stepDelay;
        if (pause > 0 && stopSignal_.WaitFor(clock, static_cast<std::uint32_t>(pause))) return;
        if (half >= kExtraReadFromHalfInterval) RefreshBoard();
        ++heartbeat;
        const auto took = static_cast<std::int64_t>(clock.TickCount() - start);
        const std::int64_t rest = half - took;
        remaining = static_cast<std::uint32_t>(rest > 0 ? rest : kMinimumPause);
    }
}

}  // namespace dw

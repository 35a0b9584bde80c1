/*
 * Restarts the step pacing at construction and passes the status line in and out by copy, under
 * the board's lock.
 */
#include "engine/board.h"

#include "engine/status_texts.h"

namespace dw {

Board::Board(Platform& platform) : platform_(platform), statusText(kStatusGameNotFound) {
    // Derived members do not exist yet, so only the base reset runs.
    Board::ResetGame();
}

void Board::ResetGame() {
    lastStepTick = platform_.GetClock().TickCount();
    stepDelay = 0;
    heartbeat = 0;
    const Guard guard = Lock();
    showCards = false;
}

std::string Board::GetStatusText() const {
    const Guard guard = Lock();
    return statusText;
}

void Board::SetStatusText(std::string_view text) {
    const Guard guard = Lock();
    statusText.assign(text);
}

}  // namespace dw

// One play step: read the game, list the moves, click the first.
#include <algorithm>

#include "engine/mouse_input.h"
#include "engine/razurer_idoru_board.h"

namespace dw {
namespace {

constexpr int kDelayAfterDaub = 300;
constexpr int kDelayAfterBingo = 800;

}  // namespace

bool CRazurerIdoruBoard::PlayStep(bool refresh) {
    stepDelay = 0;
    if (refresh && !(EnsureGameWindow() && RefreshBoard())) return false;
    BuildMoves();
    if (clicksEnabled) {
        if (!MouseIsFree(platform_.GetInput())) return false;
        // Only the window in which the game was found is raised and clicked.
        Rect area;
        if (LocatedGameArea(area)) {
            WindowSystem& windows = platform_.Windows();
            const WindowId window = captureWindow;
            windows.BringToTop(window);
            windows.SetForeground(window);
            ClickFirstMove();
        }
        lastStepTick = platform_.GetClock().TickCount();
    }
    return true;
}

void CRazurerIdoruBoard::ClickFirstMove() {
    // Held from the move of the cursor to its return, so that no read and no
    // paint comes in between.
    const Guard guard = Lock();
    // Only the first move: one that cannot be clicked as it was read (the
    // window moved or was covered meanwhile) is not replaced by another,
    // which would be a move the rule did not choose on that board.
    // Moves on targets clicked too lately for this read to show the click
    // are passed over: the read cannot tell whether they are done.
    const auto move = std::find_if(moves.begin(), moves.end(), [&](const Move& m) {
        return !clickMemory_.Blocks({m.clickX, m.clickY}, readTick_, DrawAllowanceMs(playInterval));
    });
    if (move == moves.end()) return;
    if (ClickAtGamePoint({move->clickX, move->clickY}, MoveRestsOn(*move), 10, 5, 3)) {
        stepDelay = move->kind == MoveKind::Bingo ? kDelayAfterBingo : kDelayAfterDaub;
    }
}

}  // namespace dw

// Play under desktop faults: the engine playing the practice table step by
// step as its play thread would, while a test moves, resizes, covers,
// minimises or closes the game window at chosen moments, and the tallies
// that say whether any click went wrong.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/razurer_idoru_board.h"
#include "tools/daubwise-cli/practice_desktop.h"

namespace dw::integration {

class FaultRun {
public:
    // `idleDialogMs`: how long the table waits for a click before it pauses
    // the game with its Resume dialog.
    FaultRun(int cardCount, std::uint32_t seed, std::uint32_t idleDialogMs = 90000);
    // The engine sees the desktop through the platform `wrap` makes of it.
    using Wrap = std::function<std::unique_ptr<Platform>(VirtualPlatform&)>;
    FaultRun(int cardCount, std::uint32_t seed, const Wrap& wrap);

    VirtualDesktop& Desktop() { return session_.Platform().Desktop(); }
    VirtualClock& DrivenClock() { return session_.Platform().DrivenClock(); }
    WindowId Game() const { return session_.Window(); }
    practice::PracticeTable& Table() { return session_.Table(); }
    CRazurerIdoruBoard& Board() { return board_; }
    // The screen rectangle of the game picture now.
    Rect GameRect();

    // One step of auto-play, then the pause the step asked for and half the
    // play interval, as the play thread waits them.
    void Step();
    void Play(int steps);
    // Runs `action` on the desktop `afterMs` into the next step.
    void DuringNextStep(std::uint32_t afterMs, std::function<void()> action);

    // The referee's wrong clicks, and presses that went to any window but
    // the game's.
    int WrongClicks();
    int PressesOutsideGame();
    int Clicks();
    // Clicks on a target clicked already while the game still showed it.
    int RepeatedClicks();
    // What went wrong, for a failure message.
    std::string Report();

private:
    cli::PracticeDesktop session_;
    std::unique_ptr<Platform> wrapped_;
    CRazurerIdoruBoard board_;
};

// A topmost window of another program (a notification, a tool window) at a
// screen rectangle.
WindowId AddTopmostOverlay(VirtualDesktop& desktop, const Rect& rect);

}  // namespace dw::integration

// The one way the engine clicks the game. Beyond the click itself it keeps
// the user's mouse safe: only a point inside the located game area that
// really shows the game window, before the aim and again right before the
// press, is clicked, never while the user holds the primary button, a press
// is always followed by its release, and the cursor goes back to where the
// user left it. And it keeps the game safe from a picture that is no longer
// true: right before the press the pixels the decision rests on are copied
// afresh and must be what the read saw, and a target is not clicked twice
// before the game had time to draw the first click.

#include "engine/game_coordinates.h"
#include "engine/mouse_input.h"
#include "engine/razurer_idoru_board.h"
#include "vision/visible_region.h"

namespace dw {
namespace {

// A game-area point on which no game screen has anything to click: the
// corner of the game's frame.
constexpr Point kNoTargetGamePoint{2, 2};

}  // namespace

bool CRazurerIdoruBoard::LocatedGameArea(Rect& area) const {
    const WindowId window = captureWindow;
    const Point anchor = gameScreen_.GetAnchor();
    if (window == kNoWindow || window != gameScreen_.Window() || anchor == Point{}) return false;
    const Rect windowRect = platform_.Windows().WindowRect(window);
    const Rect game = GameAreaRect(windowRect, anchor);
    area = Intersect(game, windowRect);
    return !area.IsEmpty();
}

bool CRazurerIdoruBoard::ClickAtGamePoint(Point clickPoint, const Rect& restsOn,
                                          std::uint32_t beforeDownMs, std::uint32_t heldMs,
                                          std::uint32_t afterUpMs) {
    const Guard guard = Lock();
    WindowSystem& windows = platform_.Windows();
    Input& input = platform_.GetInput();
    Clock& clock = platform_.GetClock();

    // A target clicked lately is left until a read shows what the click did.
    if (clickMemory_.Blocks(clickPoint, readTick_, DrawAllowanceMs(playInterval))) return false;
    Rect area;
    if (!LocatedGameArea(area)) return false;
    const WindowId window = captureWindow;
    const Rect windowAtAim = windows.WindowRect(window);
    const Point target = GameToScreen(clickPoint);
    // Seen when the game was read, and still the game's now: another window
    // over the game there would take the click.
    if (!area.Contains(target) || !seen_.Shows(target)) return false;
    if (!WindowTakesPressAt(windows, platform_.GetScreen(), window, target)) return false;
    if (!MouseIsFree(input)) return false;

    const Point userCursor = input.CursorPosition();
    SendMouseMove(input, target);
    clock.Sleep(beforeDownMs);
    // Asked again once the cursor is there, with nothing in between and the
    // press: the user may have taken the mouse, the window may have moved or
    // been covered (a dialog opening) while the cursor travelled, and the
    // page may have been replaced, zoomed or drawn anew since the read.
    const bool clicked = MouseIsFree(input) && windows.WindowRect(window) == windowAtAim &&
                         WindowTakesPressAt(windows, platform_.GetScreen(), window, target) &&
                         ShowsAsRead(restsOn);
    if (clicked) {
        SendButtonDown(input);
        clock.Sleep(heldMs);
        ReleaseAt(clickPoint, restsOn, windowAtAim);
        clickMemory_.Clicked(clickPoint, clock.TickCount());
        ++pressCount;
    }
    clock.Sleep(afterUpMs);
    SendMouseMove(input, userCursor);
    return clicked;
}

void CRazurerIdoruBoard::ReleaseAt(Point clickPoint, const Rect& restsOn,
                                   const Rect& windowAtPress) {
    WindowSystem& windows = platform_.Windows();
    Input& input = platform_.GetInput();
    const WindowId window = captureWindow;
    // Press and release are one act: the release goes where the press went
    // in the game, not where the press went on the screen.
    if (windows.WindowRect(window) == windowAtPress) {
        SendButtonUp(input);
        return;
    }
    const auto takesRelease = [&](Point screenPoint) {
        Rect area;
        return LocatedGameArea(area) && area.Contains(screenPoint) &&
               WindowTakesPressAt(windows, platform_.GetScreen(), window, screenPoint);
    };
    // The window moved or changed size while the button was down: the game
    // point of the press, where it is now, when the same target still shows
    // there.
    const Point moved = GameToScreen(clickPoint);
    if (takesRelease(moved) && ShowsAsRead(restsOn)) {
        SendMouseMove(input, moved);
        SendButtonUp(input);
        return;
    }
    // Else a point of the game that is no target. The game acts on a target
    // only when the button comes up on the target it went down on; a release
    // on nothing clickable undoes the press there, so the game counts
    // nothing rather than a click on whatever now lies under the cursor.
    const Point nowhere = GameToScreen(GameToClick(kNoTargetGamePoint));
    if (takesRelease(nowhere)) SendMouseMove(input, nowhere);
    // With no part of the game on view the button still comes up, where
    // the cursor is: a button left down would hold the user's mouse.
    SendButtonUp(input);
}

}  // namespace dw

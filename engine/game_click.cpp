// The one way the engine clicks the game. Beyond the click itself it keeps
// the user's mouse safe: only a point inside the located game area that
// really shows the game window, before the aim and again right before the
// press, is clicked, never while the user holds the
// primary button, a press is always followed by its release, and the cursor
// goes back to where the user left it.

#include "engine/game_coordinates.h"
#include "engine/mouse_input.h"
#include "engine/razurer_idoru_board.h"
#include "vision/visible_region.h"

namespace dw {

bool CRazurerIdoruBoard::LocatedGameArea(Rect& area) const {
    const WindowId window = captureWindow;
    const Point anchor = gameScreen_.GetAnchor();
    if (window == kNoWindow || window != gameScreen_.Window() || anchor == Point{}) return false;
    const Rect windowRect = platform_.Windows().WindowRect(window);
    const Rect game = GameAreaRect(windowRect, anchor);
    area = Intersect(game, windowRect);
    return !area.IsEmpty();
}

bool CRazurerIdoruBoard::ClickAtGamePoint(Point clickPoint, std::uint32_t beforeDownMs,
                                          std::uint32_t heldMs, std::uint32_t afterUpMs) {
    const Guard guard = Lock();
    WindowSystem& windows = platform_.Windows();
    Input& input = platform_.GetInput();
    Clock& clock = platform_.GetClock();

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
    // press: the user may have taken the mouse, and the window may have moved
    // or been covered (a dialog opening) while the cursor travelled.
    const bool clicked = MouseIsFree(input) && windows.WindowRect(window) == windowAtAim &&
                         WindowTakesPressAt(windows, platform_.GetScreen(), window, target);
    if (clicked) {
        SendButtonDown(input);
        clock.Sleep(heldMs);
        SendButtonUp(input);
    }
    clock.Sleep(afterUpMs);
    SendMouseMove(input, userCursor);
    return clicked;
}

}  // namespace dw

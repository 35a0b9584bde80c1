// The check right before every press: the pixels the decision rests on,
// copied afresh from the screen, must be the pixels the read saw. A page
// replaced by another (a new tab in the same window), laid out anew (a
// zoom), or drawn over since the read shows other pixels there, and so does
// a read made from a kept copy of the screen that missed a change.
#include <algorithm>

#include "engine/board_layout.h"
#include "engine/game_coordinates.h"
#include "engine/razurer_idoru_board.h"

namespace dw {

bool CRazurerIdoruBoard::ShowsAsRead(const Rect& restsOn) {
    const Guard guard = Lock();
    const Rect inPicture = Intersect(restsOn, {0, 0, readPicture_.Width(), readPicture_.Height()});
    if (restsOn.IsEmpty() || inPicture != restsOn) return false;
    Rect area;
    if (!LocatedGameArea(area)) return false;
    const Rect game =
        GameAreaRect(platform_.Windows().WindowRect(captureWindow), gameScreen_.GetAnchor());
    const Rect onScreen{game.left + restsOn.left, game.top + restsOn.top, game.left + restsOn.right,
                        game.top + restsOn.bottom};
    Screen& screen = platform_.GetScreen();
    freshScratch_.Resize(restsOn.Width(), restsOn.Height());
    bool same = screen.CaptureFresh(onScreen, freshScratch_, {0, 0});
    for (int y = 0; same && y < restsOn.Height(); ++y) {
        const PixelImage::Pixel* seen = readPicture_.Row(restsOn.top + y) + restsOn.left;
        same = std::equal(seen, seen + restsOn.Width(), freshScratch_.Row(y));
    }
    if (screen.ReuseStopped() && !reuseStopLogged_) {
        reuseStopLogged_ = true;
        debugLog.WriteDebugLog(
            "screen copies: drawing went unreported; every copy is now taken from the screen");
    }
    if (!same) {
        screen.DropCopies(onScreen);
        ++pressesHeldBack;
    }
    return same;
}

Rect CRazurerIdoruBoard::MoveRestsOn(const Move& move) const {
    const Guard guard = Lock();
    if (move.kind == MoveKind::Bingo) {
        return ButtonFaceRect({move.clickX, move.clickY}, kBingoButtonSize[cardCount == 6]);
    }
    // The cell as it was read: the glyph of its number and the background
    // around it that says whether it is daubed.
    const Point p{move.clickX - kClickPlaneShift, move.clickY};
    return {p.x - 3, p.y - 1, p.x + 1 + cellGlyph_.width, p.y + cellGlyph_.height};
}

}  // namespace dw

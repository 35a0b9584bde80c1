#include "app/window_place.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace dw {
namespace {

// `place` moved as little as needed to bring a window of `size` onto the
// screen (its top-left corner first, when it is larger than the screen).
Point OnScreen(Point place, Size size, const Rect& screen) {
    place.x = std::max(screen.left, std::min(place.x, screen.right - size.width));
    place.y = std::max(screen.top, std::min(place.y, screen.bottom - size.height));
    return place;
}

long long CoveredArea(Point place, Size size, const Rect& game) {
    const Rect covered =
        Intersect({place.x, place.y, place.x + size.width, place.y + size.height}, game);
    return covered.IsEmpty() ? 0 : static_cast<long long>(covered.Width()) * covered.Height();
}

}  // namespace

Point ChooseWindowPlace(const Rect& window, std::optional<Point> remembered, const Rect& game,
                        const Rect& screen) {
    const Size size{window.Width(), window.Height()};
    const Point wanted =
        OnScreen(remembered.value_or(Point{window.left, window.top}), size, screen);
    if (game.IsEmpty() || CoveredArea(wanted, size, game) == 0) return wanted;

    // Beside the game on each of its four sides, as near the wanted place
    // as that side allows.
    const std::array<Point, 4> beside{
        Point{game.right + kWindowGameGap, wanted.y},
        Point{game.left - kWindowGameGap - size.width, wanted.y},
        Point{wanted.x, game.bottom + kWindowGameGap},
        Point{wanted.x, game.top - kWindowGameGap - size.height},
    };
    Point best = wanted;
    long long bestCovered = CoveredArea(wanted, size, game);
    int bestDistance = 0;
    for (const Point side : beside) {
        const Point place = OnScreen(side, size, screen);
        const long long covered = CoveredArea(place, size, game);
        const int distance = std::abs(place.x - wanted.x) + std::abs(place.y - wanted.y);
        if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
            best = place;
            bestCovered = covered;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace dw

#include "practice/browser_window.h"

#include <algorithm>

#include "practice/canvas.h"

namespace dw::practice {

namespace {

// Everything but the game picture.
void PaintBrowserChrome(PixelImage& canvas) {
    Canvas c(canvas);
    const int w = canvas.Width();
    c.Fill({0, 0, w, canvas.Height()}, kPageColour);
    // Tab strip with one tab, then the address bar.
    c.Fill({0, 0, w, 36}, MakeColour(202, 206, 214));
    c.RoundRect({8, 6, 248, 36}, 6, MakeColour(248, 249, 250));
    c.DrawText(Font::Text, "FORTUNE BINGO - POGO.COM", 20, 17, MakeColour(60, 64, 67));
    c.Fill({0, 36, w, 76}, MakeColour(248, 249, 250));
    c.RoundRect({90, 42, w - 20, 70}, 12, MakeColour(232, 234, 237));
    c.DrawText(Font::Text, "WWW.POGO.COM/GAMES/FORTUNE-BINGO", 110, 53, MakeColour(60, 64, 67));
    for (int i = 0; i < 3; ++i) c.Disc({18 + 24 * i, 56}, 7, MakeColour(150, 154, 160));
    c.Fill({0, 76, w, 77}, MakeColour(200, 204, 210));
    // The page heading above the game.
    c.DrawText(Font::Text, "FORTUNE BINGO", kGameOffset.x, 92, MakeColour(30, 60, 120), 2);
}

}  // namespace

void PaintBrowserPage(PixelImage& canvas, const PixelImage& picture) {
    PaintBrowserChrome(canvas);
    // The part of the picture that the canvas holds, row by row.
    const int left = std::max(kGameOffset.x, 0);
    const int right = std::min(kGameOffset.x + picture.Width(), canvas.Width());
    if (left >= right) return;
    for (int y = 0; y < picture.Height(); ++y) {
        const int row = kGameOffset.y + y;
        if (row < 0 || row >= canvas.Height()) continue;
        const PixelImage::Pixel* from = picture.Row(y) + (left - kGameOffset.x);
        std::copy(from, from + (right - left), canvas.Row(row) + left);
    }
}

void BrowserWindow::Paint(PixelImage& canvas) {
    table_.Paint(picture_);
    PaintBrowserPage(canvas, picture_);
}

void BrowserWindow::OnButton(MouseButton button, bool down, Point windowPoint) {
    if (button != MouseButton::Left) return;
    const Point game{windowPoint.x - kGameOffset.x, windowPoint.y - kGameOffset.y};
    const bool onGame = game.x >= 0 && game.y >= 0 && game.x < kGameWidth && game.y < kGameHeight;
    // A page element acts when the button comes up where it went down; the
    // game then takes the click where the button came up, except that a
    // target pressed and left for nothing clickable counts no click.
    if (down) {
        pressedOnGame_ = onGame;
        pressedOnTarget_ = onGame && table_.OnTarget(game);
    } else if (pressedOnGame_ && onGame) {
        pressedOnGame_ = false;
        if (pressedOnTarget_ && !table_.OnTarget(game)) return;
        table_.Click(game);
    }
}

}  // namespace dw::practice

// The practice table inside a browser-like window of the virtual desktop: a
// tab strip and an address bar on top, the page below, and the game picture
// on the page at a fixed offset.
#pragma once

#include <string>

#include "platform/virtual/window_content.h"
#include "practice/practice_table.h"

namespace dw::practice {

// The browser's window class, as the assistant's window finder knows it.
inline constexpr const char* kBrowserClass = "Chrome_WidgetWin_1";
inline constexpr const char* kBrowserTitle = "Fortune Bingo - Pogo.com - Google Chrome";
// Where the game picture's top-left corner lies in the window.
inline constexpr Point kGameOffset{48, 112};
inline constexpr Size kBrowserSize{640, 640};
inline constexpr Colour kPageColour = MakeColour(236, 238, 242);

class BrowserWindow : public WindowContent {
public:
    explicit BrowserWindow(PracticeTable& table) : table_(table) {}

    void Paint(PixelImage& canvas) override;
    bool PictureChanged() override { return table_.PictureChanged(); }
    void OnButton(MouseButton button, bool down, Point windowPoint) override;

private:
    PracticeTable& table_;
    PixelImage picture_;
    bool pressedOnGame_ = false;
    bool pressedOnTarget_ = false;
};

// Draws the browser's chrome and page over the whole canvas, with the game
// picture at its place on the page.
void PaintBrowserPage(PixelImage& canvas, const PixelImage& picture);

}  // namespace dw::practice

/*
 * Builds the scenes and helpers that tests of the engine share. A scene is either a live practice
 * table, driven forward by its virtual clock, or a StillGame that paints one fixed view into a
 * browser window. The remaining helpers bring a board reader to its first located read and extract
 * game positions and program clicks for comparison.
 */
#include "practice_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/virtual/scene.h"
#include "practice/browser_window.h"
#include "practice/table_painter.h"

namespace dw::integration {

practice::TableOptions TableOf(int cardCount, std::uint32_t seed) {
    practice::TableOptions options;
    options.cardCount = cardCount;
    options.seed = seed;
    return options;
}

// Gives up after 4000 steps of 250 ticks. FAIL leaves only this function, so the calling test runs
// on.
void AdvanceToBoard(cli::PracticeDesktop& session, int balls) {
    for (int step = 0; step < 4000; ++step) {
        const practice::TableView view = session.Table().View();
        if (view.screen == practice::Screen::Board && view.ballsCalled >= balls) return;
        session.Platform().DrivenClock().Advance(250);
    }
    FAIL() << "the table never showed its board";
}

bool LocateAndRead(CRazurerIdoruBoard& board) {
    if (!board.EnsureGameWindow()) return false;
    for (int attempt = 0; attempt < 7; ++attempt) {
        const bool read = board.RefreshBoard();
        // An anchor equal to the default point means not located yet. Once it is set, that same
        // attempt's result is returned, so false can also mean a located game without a readable
        // board.
        if (board.Locator().GetAnchor() != Point{}) return read;
    }
    return false;
}

void StillGame::Paint(PixelImage& canvas) {
    PixelImage picture(practice::kGameWidth, practice::kGameHeight);
    practice::PaintTable(view_, picture);
    practice::PaintBrowserPage(canvas, picture);
}

WindowId AddStillGame(VirtualDesktop& desktop, const practice::TableView& view, const Rect& rect,
                      const char* className) {
    return AddBrowserWindow(desktop, className, practice::kBrowserTitle, rect,
                            std::make_shared<StillGame>(view));
}

// The size is fixed, so in a small window the result reaches past the window's edge.
Rect GameRectOf(const WindowSystem& windows, WindowId window) {
    const Rect r = windows.WindowRect(window);
    const Point origin{r.left + practice::kGameOffset.x, r.top + practice::kGameOffset.y};
    return {origin.x, origin.y, origin.x + practice::kGameWidth, origin.y + practice::kGameHeight};
}

// Presses and releases both stay, in order: one click gives two entries.
std::vector<InputEvent> ProgramButtonEvents(const VirtualDesktop& desktop) {
    std::vector<InputEvent> events = desktop.Events();
    std::erase_if(events, [](const InputEvent& e) {
        return e.kind != InputEvent::Kind::Button || e.source != InputSource::Program;
    });
    return events;
}

}  // namespace dw::integration

// A browser that draws the game larger or smaller than 1:1 (zoom, display
// scaling): the status says why the game is not found instead of waiting.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/status_texts.h"
#include "platform/virtual/scene.h"
#include "practice/browser_window.h"
#include "practice/scenes.h"
#include "practice/table_painter.h"
#include "practice_scene.h"
#include "vision/scaled_game.h"

namespace dw::integration {
namespace {

// The browser page with its game, as a browser drawing at `percent` shows it.
class ScaledPage : public WindowContent {
public:
    ScaledPage(practice::TableView view, int percent) : view_(std::move(view)), percent_(percent) {}

    // The page and the game are first painted together at 1:1 and then resampled as one picture,
    // so the game's place on the page scales along with its size.
    void Paint(PixelImage& canvas) override {
        PixelImage picture(practice::kGameWidth, practice::kGameHeight);
        practice::PaintTable(view_, picture);
        PixelImage page(canvas.Width(), canvas.Height());
        practice::PaintBrowserPage(page, picture);
        const PixelImage shown = ResamplePattern(page, percent_, 0.0, 0.0);
        // The smaller of the two sizes bounds the copy: a picture larger than the canvas is cut
        // off, and a smaller one leaves the rest of the canvas as it was.
        for (int y = 0; y < std::min(canvas.Height(), shown.Height()); ++y) {
            for (int x = 0; x < std::min(canvas.Width(), shown.Width()); ++x) {
                canvas.At(x, y) = shown.At(x, y);
            }
        }
    }

private:
    practice::TableView view_;
    int percent_;
};

std::string StatusAfterReads(int percent) {
    VirtualPlatform platform;
    const practice::TableView view = practice::BoardScene(3, practice::RoundPattern::AnyRow);
    AddBrowserWindow(platform.Desktop(), "GameViewer", practice::kBrowserTitle, {0, 0, 900, 800},
                     std::make_shared<ScaledPage>(view, percent));
    CRazurerIdoruBoard board(platform);
    // Fourteen reads with 500 ms after each make 7000 ms of driven time, so the status is judged
    // after repeated failures and not after the first.
    for (int read = 0; read < 14; ++read) {
        board.EnsureGameWindow();
        board.RefreshBoard();
        platform.DrivenClock().Advance(500);
    }
    return board.GetStatusText();
}

TEST(ScaledGameStatus, SaysTheGameIsScaledAndOnlyThen) {
    EXPECT_EQ(StatusAfterReads(125), kStatusScaledGame);
    EXPECT_EQ(StatusAfterReads(150), kStatusScaledGame);
    // The unscaled page goes through the same painting and reads, which shows that the scaled
    // status comes from the percentage.
    EXPECT_EQ(StatusAfterReads(100), kStatusMonitoring);
}

TEST(ScaledGameStatus, APageWithoutTheGameIsOnlyWaitedFor) {
    VirtualPlatform platform;
    // The window has the same class, size and number of reads as in StatusAfterReads but no game
    // painted in it, so the waiting status is not just a matter of too few reads.
    AddBrowserWindow(platform.Desktop(), "GameViewer", "Another page", {0, 0, 900, 800});
    CRazurerIdoruBoard board(platform);
    for (int read = 0; read < 14; ++read) {
        board.EnsureGameWindow();
        board.RefreshBoard();
        platform.DrivenClock().Advance(500);
    }
    EXPECT_EQ(board.GetStatusText(), kStatusWaiting);
}

}  // namespace
}  // namespace dw::integration

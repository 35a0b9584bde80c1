// The practice table's picture drawn at other scales, as a zoomed browser or
// a scaled display shows it: the anchor patch is seen, so the status can say
// why the game is not matched.
#include "vision/scaled_game.h"

#include <gtest/gtest.h>

#include "practice/scenes.h"
#include "practice/table_geometry.h"
#include "practice/table_painter.h"
#include "vision/ext_bitmap.h"
#include "vision/game_screen.h"

namespace dw {
namespace {

PixelImage TablePicture() {
    PixelImage picture(practice::kGameWidth, practice::kGameHeight);
    practice::PaintTable(practice::AllScenes().front().view, picture);
    return picture;
}

TEST(ScaledGame, TheAnchorIsSeenAtTheScalesBrowsersDraw) {
    const PixelImage anchor = LoadTemplateImage(kAnchorTemplateA);
    const PixelImage picture = TablePicture();
    for (const int percent : {110, 120, 125, 133, 150, 175, 200, 90, 80}) {
        // The picture starts between two screen pixels, as a page's canvas
        // at an odd position does.
        const PixelImage shown = ResamplePattern(picture, percent, 0.3, 0.6);
        // A neighbouring scale may match first: what counts is that one does.
        EXPECT_NE(FindScaledPattern(shown, anchor, 40), 0) << percent << " %";
    }
}

TEST(ScaledGame, NothingIsSeenWhereTheGameIsNot) {
    const PixelImage anchor = LoadTemplateImage(kAnchorTemplateA);
    PixelImage picture = TablePicture();
    // The logo with the anchor patch painted over: the rest of the game stays.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) picture.At(x, y) = 0x203040;
    for (const int percent : {100, 125, 150}) {
        EXPECT_EQ(FindScaledPattern(ResamplePattern(picture, percent, 0.0, 0.0), anchor, 40), 0)
            << percent << " %";
    }
}

}  // namespace
}  // namespace dw

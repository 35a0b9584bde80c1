// The learner finds the game area to the pixel on a screen of the other
// look, on every board: a corner a pixel or two off makes every picture it
// cuts off too, and a pack cut so makes the window click beside the cells.
#include <gtest/gtest.h>

#include <filesystem>

#include "practice/table_painter.h"
#include "teach/game_learner.h"
#include "tests/teach_pack/other_look_board.h"

namespace dw::teach {
namespace {

namespace fs = std::filesystem;

TEST(LearnerOrigin, FoundToThePixelWhereverTheGameStands) {
    const fs::path pack = fs::temp_directory_path() / "daubwise-learner-origin";
    for (const int cards : {1, 3, 6})
        for (const Point at : {Point{0, 0}, Point{37, 91}, Point{203, 18}, Point{5, 250}}) {
            practice::TableView view = practice::OtherLookBoard(cards);
            // Numbers called in each of the panel's lit styles.
            view.lit[7] = practice::LitStyle::Red;
            view.lit[22] = practice::LitStyle::BrightBlue;
            view.lit[45] = practice::LitStyle::DarkBlue;
            view.lit[61] = practice::LitStyle::DarkBlue;
            view.lastBall = 7;
            view.ballsCalled = 4;
            PixelImage area(practice::kGameWidth, practice::kGameHeight);
            practice::PaintTable(view, area);
            PixelImage screen(900, 800);
            for (int y = 0; y < screen.Height(); ++y)
                for (int x = 0; x < screen.Width(); ++x)
                    screen.SetColour(x, y, MakeColour(40, 40, 48));
            for (int y = 0; y < area.Height(); ++y)
                for (int x = 0; x < area.Width(); ++x)
                    screen.SetColour(at.x + x, at.y + y, area.ColourAt(x, y));
            fs::remove_all(pack);
            GameLearner learner(pack);
            learner.Look(screen);
            ASSERT_TRUE(learner.Origin()) << cards << " cards at " << at.x << "," << at.y;
            EXPECT_EQ(learner.Origin()->x, at.x) << cards << " cards at " << at.x << "," << at.y;
            EXPECT_EQ(learner.Origin()->y, at.y) << cards << " cards at " << at.x << "," << at.y;
        }
    fs::remove_all(pack);
}

}  // namespace
}  // namespace dw::teach

// What `daubwise-cli read` says of the game area: the rectangle the read
// really took its picture from, on every screen of the game, wherever the
// window stands.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"
#include "practice/scenes.h"
#include "practice_scene.h"
#include "tools/daubwise-cli/board_report.h"

namespace dw::integration {
namespace {

std::string GameAreaLine(CRazurerIdoruBoard& board) {
    std::ostringstream report;
    cli::WriteBoardReport(report, board);
    std::istringstream lines(report.str());
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("game area:", 0) == 0) return line;
    return "";
}

std::string Expected(const Rect& r) {
    return "game area: " + std::to_string(r.left) + ',' + std::to_string(r.top) + ' ' +
           std::to_string(r.Width()) + 'x' + std::to_string(r.Height());
}

TEST(ReadReport, TheGameAreaIsTheOneReadOnEveryScreen) {
    const Rect windows[] = {{100, 100, 740, 740}, {531, 215, 1171, 855}};
    for (const practice::NamedScene& scene : practice::AllScenes()) {
        for (const Rect& place : windows) {
            VirtualPlatform platform;
            const WindowId window =
                AddStillGame(platform.Desktop(), scene.view, place, kChromeClass);
            CRazurerIdoruBoard board(platform);
            board.alwaysPlayAgain = false;
            LocateAndRead(board);
            // A second read, as `read` does when the first only located.
            board.RefreshBoard();
            const Rect game = GameRectOf(platform.Windows(), window);
            const std::string line = GameAreaLine(board);
            if (scene.view.screen != practice::Screen::EndOfGame) {
                EXPECT_EQ(line, Expected(game))
                    << scene.name << " at " << place.left << ',' << place.top;
                continue;
            }
            // The end of a game: the area read lies where its button puts it,
            // and the report says so rather than pass it off as the game's.
            const auto guard = board.Lock();
            EXPECT_EQ(line, Expected(board.ReadArea()) + std::string(cli::kPlacedByEndButton))
                << scene.name;
            EXPECT_NE(board.ReadArea(), game) << scene.name;
        }
    }
}

TEST(ReadReport, NoReadNoArea) {
    VirtualPlatform platform;
    CRazurerIdoruBoard board(platform);
    board.EnsureGameWindow();
    EXPECT_EQ(GameAreaLine(board), "game area: none read");
}

}  // namespace
}  // namespace dw::integration

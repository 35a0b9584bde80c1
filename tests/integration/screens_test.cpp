// Every screen of the game read as what it is, and handled.
#include <gtest/gtest.h>

#include <map>

#include "engine/board_layout.h"
#include "engine/status_texts.h"
#include "platform/virtual/scene.h"
#include "practice/scenes.h"
#include "practice_scene.h"

namespace dw::integration {
namespace {

// Shows the reader each kind of game screen and checks both what it takes the screen for and how
// it reacts. Most tests put a motionless picture on a desktop of its own through StillScene, while
// the others use a practice session whose table knows the dealt numbers. Options such as
// alwaysPlayAgain and clicksEnabled are set before the read that they should affect, because
// reading a dialog or an end screen also handles it. This function translates the table's screen
// names into the reader's, so that the two can be compared.
ScreenKind ExpectedKind(practice::Screen screen) {
    switch (screen) {
        case practice::Screen::Loading:
            return ScreenKind::Loading;
        case practice::Screen::Board:
            return ScreenKind::Board;
        case practice::Screen::ResumeDialog:
            return ScreenKind::ResumeDialog;
        case practice::Screen::OkDialog:
            return ScreenKind::OkDialog;
        case practice::Screen::EndOfRound:
            return ScreenKind::EndOfRound;
        case practice::Screen::Interlude:
            return ScreenKind::Interlude;
        case practice::Screen::EndOfGame:
            return ScreenKind::EndOfGame;
        // Unknown serves here as a mark for a screen outside the game. The test branches on it and
        // does not expect the reader to report that kind.
        case practice::Screen::Lobby:
            return ScreenKind::Unknown;
    }
    return ScreenKind::None;
}

// A still screen on a desktop of its own, and the engine reading it.
struct StillScene {
    // The board is built on the platform member, which must therefore be declared before it. The
    // window is added afterwards and is found only when a test reads.
    explicit StillScene(const practice::TableView& view) : board(platform) {
        window = AddStillGame(platform.Desktop(), view, {100, 100, 740, 740}, kChromeClass);
    }
    VirtualPlatform platform;
    WindowId window = kNoWindow;
    CRazurerIdoruBoard board;
};

TEST(Screens, EveryScreenIsRecognisedAsItself) {
    for (const practice::NamedScene& scene : practice::AllScenes()) {
        StillScene still(scene.view);
        still.board.alwaysPlayAgain = false;
        // The result is not asserted, since the list includes the lobby, where there is no game to
        // find. The checks below look at the state left behind.
        LocateAndRead(still.board);
        const ScreenKind expected = ExpectedKind(scene.view.screen);
        // The lobby is not the game: nothing of it is read.
        if (expected == ScreenKind::Unknown) {
            EXPECT_FALSE(still.board.boardVisible) << scene.name;
            EXPECT_NE(still.board.lastScreen, ScreenKind::Board) << scene.name;
            const std::string status = still.board.GetStatusText();
            EXPECT_TRUE(status == " Waiting" || status == " waiting") << status;
            continue;
        }
        EXPECT_EQ(still.board.lastScreen, expected) << scene.name;
        EXPECT_EQ(still.board.boardVisible, expected == ScreenKind::Board) << scene.name;
    }
}

TEST(Screens, TheBoardIsReadAsTheTableDealtIt) {
    for (const int cards : {1, 3, 6}) {
        cli::PracticeDesktop session(TableOf(cards, 11));
        AdvanceToBoard(session, 20);
        CRazurerIdoruBoard board(session.Platform());
        ASSERT_TRUE(LocateAndRead(board)) << cards;
        const practice::TableView truth = session.Table().View();
        const auto guard = board.Lock();
        EXPECT_EQ(board.cardCount, cards);
        for (const int card : CardsInPlay(cards)) {
            for (int column = 0; column < kColumns; ++column) {
                for (int row = 0; row < kRows; ++row) {
                    const int index = practice::CellIndex(column, row);
                    const CardCell& cell = board.cards.At(column, row, card);
                    EXPECT_EQ(cell.number, truth.cards[card].numbers[index])
                        << cards << " cards, card " << card << " cell " << column << ',' << row;
                    // The daubed cells are a bit mask indexed like the numbers. With a mask of 5,
                    // index 2 gives 5 >> 2 = 1 and so a daubed cell, while index 1 gives 2, whose
                    // lowest bit is 0.
                    const bool daubed = (truth.cards[card].daubed >> index) & 1u;
                    EXPECT_EQ(cell.IsDaubed(), daubed) << card << ':' << column << ',' << row;
                }
            }
        }
        for (int n = 1; n <= kHighestNumber; ++n) {
            // Any style other than Unlit counts as called, however the number is lit.
            EXPECT_EQ(board.calledNow[static_cast<std::size_t>(n)],
                      truth.lit[static_cast<std::size_t>(n)] != practice::LitStyle::Unlit)
                << n;
        }
    }
}

TEST(Screens, DialogButtonIsClickedOnlyWithClicksEnabled) {
    for (const bool clicks : {false, true}) {
        StillScene still(practice::ScreenScene(practice::Screen::ResumeDialog));
        still.board.clicksEnabled = clicks;
        // This point lies outside the game's window, which starts at (100, 100), so a cursor that
        // was not put back after the click would show.
        still.platform.Desktop().UserMoveCursor({10, 10});
        LocateAndRead(still.board);
        const auto made = ClicksIn(still.platform.Desktop().Events());
        ASSERT_EQ(made.size(), clicks ? 1u : 0u);
        // The delay and the button picture are the same with clicks on or off; only the press
        // itself depends on the setting.
        EXPECT_EQ(still.board.stepDelay, 400);
        EXPECT_TRUE(still.board.showButtonImage);
        EXPECT_EQ(still.board.buttonImage.GetSize(), (Size{79, 29}));
        if (clicks) {
            EXPECT_EQ(made[0].at, still.board.GameToScreen({281, 206}));
            EXPECT_EQ(still.platform.Desktop().CursorPosition(), (Point{10, 10}));
        }
    }
}

TEST(Screens, EndScreenShownForManyFramesIsCountedOnce) {
    const practice::TableView view = practice::ScreenScene(practice::Screen::EndOfRound);
    StillScene still(view);
    still.board.alwaysPlayAgain = false;
    LocateAndRead(still.board);
    // Adding the tokens on each of these reads would give at least twenty times roundTokens, so
    // the equality below proves a single count.
    for (int frame = 0; frame < 20; ++frame) still.board.RefreshBoard();
    EXPECT_EQ(still.board.gamesPlayed, 1);
    EXPECT_EQ(still.board.tokensWon, view.roundTokens);
    EXPECT_EQ(still.board.bestTokens, view.roundTokens);
    EXPECT_EQ(still.board.GetStatusText(), kStatusMonitoring);
}

TEST(Screens, EndOfRoundWithPlayAgainStartsTheModelOver) {
    cli::PracticeDesktop session(TableOf(3));
    AdvanceToBoard(session, 20);
    CRazurerIdoruBoard board(session.Platform());
    ASSERT_TRUE(LocateAndRead(board));
    const WindowId window = session.Window();
    auto& desktop = session.Platform().Desktop();
    // Only the content changes and the window stays the same, so the place already found still
    // holds and one refresh is enough to meet the end screen.
    desktop.SetContent(
        window, std::make_shared<StillGame>(practice::ScreenScene(practice::Screen::EndOfRound)));
    board.RefreshBoard();
    const auto guard = board.Lock();
    EXPECT_EQ(board.lastScreen, ScreenKind::EndOfRound);
    EXPECT_EQ(board.stepDelay, 3000);
    // A number of -1 marks a cell without a reading. The last good cells must be emptied too, or
    // numbers from the finished round could fill gaps in the next one.
    EXPECT_EQ(board.cards.At(0, 0, 0).number, -1);
    EXPECT_EQ(board.lastGoodCards.At(0, 0, 0).number, -1);
    EXPECT_TRUE(board.moves.empty());
}

}  // namespace
}  // namespace dw::integration

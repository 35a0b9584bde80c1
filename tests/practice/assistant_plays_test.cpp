// The assistant's engine playing the practice table on the virtual desktop,
// with the table's referee saying whether it played right.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/razurer_idoru_board.h"
#include "platform/virtual/virtual_platform.h"
#include "practice/practice_session.h"

namespace dw::practice {
namespace {

// The engine reads every screen, daubs, claims, passes the end screens and
// starts the next game; the referee finds no wrong click, and the engine's
// counters agree with what the end screens showed.
TEST(AssistantPlays, AWholeGameWithoutAWrongClick) {
    int bingos = 0;
    for (int cards : {1, 3, 6}) {
        SCOPED_TRACE(std::to_string(cards) + " cards");
        VirtualPlatform platform;
        TableOptions options;
        options.seed = 40 + static_cast<std::uint32_t>(cards);
        options.cardCount = cards;
        options.roundsPerGame = cards == 3 ? 2 : 1;  // one end-of-round screen is enough
        options.ballIntervalMs = 1200;
        options.lobbyPercent = 0;
        PracticeSession session(platform.Desktop(), platform.GetClock(), options);
        const Referee& referee = session.Table().GetReferee();

        CRazurerIdoruBoard board(platform);
        board.autoPlay = true;
        board.clicksEnabled = true;
        for (int step = 0; step < 20000 && referee.Count(Verdict::EndButton) == 0; ++step) {
            board.PlayStep(true);
            platform.DrivenClock().Advance(
                static_cast<std::uint32_t>(std::clamp(board.stepDelay.load(), 250, 3000)));
        }
        ASSERT_EQ(referee.Count(Verdict::EndButton), 1);
        EXPECT_EQ(referee.WrongClicks(), 0);
        EXPECT_GT(referee.Count(Verdict::Daub), 0);
        EXPECT_EQ(referee.Rounds(), options.roundsPerGame);
        // Every end screen is counted once, with the tokens it showed.
        EXPECT_EQ(board.gamesPlayed.load(), referee.Rounds());
        EXPECT_EQ(board.tokensWon.load(), referee.TokensShown());
        bingos += referee.Count(Verdict::Bingo);
    }
    EXPECT_GT(bingos, 0);
}

}  // namespace
}  // namespace dw::practice

/*
 * Drives the practice table through its screens with a virtual clock and checks the referee's
 * verdicts on each click. Time passes only when a test advances the clock, so rounds, dialogs and
 * balls come at known moments. Most tests first run to the board, then click or wait, and read the
 * outcome from the table's view and the referee. Painting matters too: it decides which screen a
 * click is judged by and ends a one-frame flaw. The last test sends its clicks through the browser
 * window instead.
 */
#include "practice/practice_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/virtual/virtual_clock.h"
#include "practice/browser_window.h"
#include "practice/scripted_player.h"

namespace dw::practice {
namespace {

// One ball a second makes elapsed time easy to turn into balls. Tests that wait longer than the 20
// seconds before the idle dialog raise that limit themselves.
TableOptions QuickOptions(std::uint32_t seed, int cards = 0) {
    TableOptions o;
    o.seed = seed;
    o.cardCount = cards;
    o.ballIntervalMs = 1000;
    o.idleDialogMs = 20000;
    return o;
}

// The first cell of an in-play card whose number is (or is not) called.
std::optional<Point> FindCell(const TableView& v, bool called) {
    for (int slot = 0; slot < kMaxCards; ++slot) {
        if (!SlotInPlay(v.cardCount, slot)) continue;
        for (int cell = 0; cell < kCellsPerCard; ++cell) {
            const int n = v.cards[slot].numbers[cell];
            // Number 0 is the free centre and is skipped, so the result is always a numbered cell.
            // Cells are stored column by column: with five rows, index 7 is column 1, row 2.
            // Whether the cell is already daubed is not looked at.
            if (n != 0 && (v.lit[n] != LitStyle::Unlit) == called)
                return SamplePoint(v.cardCount, slot, cell / kRows, cell % kRows);
        }
    }
    return std::nullopt;
}

// Gives up after 100 steps of 500 ms. The board may be up to 500 ms old on return. The assertion
// leaves only this helper, not the test that called it.
void RunUntilBoard(PracticeTable& table, VirtualClock& clock) {
    for (int i = 0; i < 100 && table.View().screen != Screen::Board; ++i) clock.Advance(500);
    ASSERT_EQ(table.View().screen, Screen::Board);
}

// Whole games under the scripted player, who clicks like the assistant
// would every 400 ms: no wrong click, every round ends on an end screen
// before the next round's cards, every screen met, every bingo claimed.
TEST(PracticeTable, PlaysWholeGamesUnderAScriptedPlayer) {
    for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
        for (int cards : {0, 1, 3, 6}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " cards " + std::to_string(cards));
            VirtualClock clock;
            TableOptions options = QuickOptions(seed, cards);
            options.lobbyPercent = 50;
            PracticeTable table(clock, options);
            std::vector<Screen> screens;
            for (int step = 0; step < 20000; ++step) {
                const Screen screen = table.View().screen;
                // A screen is noted only when it differs from the one before, so the list holds
                // the changes and not all 20000 steps.
                if (screens.empty() || screens.back() != screen) screens.push_back(screen);
                // The check stands after the note and before the next move: the second end screen
                // gets into the list, but its button is never pressed.
                if (table.GetReferee().Games() == 2) break;
                PlayOneStep(table);
                clock.Advance(400);
            }
            const Referee& referee = table.GetReferee();
            // Running out of steps ends here, before the counts of an unfinished game are
            // compared.
            ASSERT_EQ(referee.Games(), 2);
            EXPECT_EQ(referee.WrongClicks(), 0);
            EXPECT_EQ(referee.Rounds(), 2 * options.roundsPerGame);
            // An opponent may still be quicker now and then.
            EXPECT_LE(referee.BingosMissed(), referee.BingosAvailable() / 2);
            EXPECT_GT(referee.Count(Verdict::Bingo), 0);
            EXPECT_GT(referee.Count(Verdict::Daub), 0);
            EXPECT_EQ(referee.Count(Verdict::EndButton), 1);  // the second end screen stays
            // Between two boards of different rounds there is an end screen.
            bool endSeen = true;
            // Each board uses up the end screen before it. Board, EndOfRound, Interlude, Board
            // passes; Board, Interlude, Board fails at the second board.
            for (Screen s : screens) {
                if (s == Screen::Board) {
                    EXPECT_TRUE(endSeen);
                    endSeen = false;
                } else if (s == Screen::EndOfRound || s == Screen::EndOfGame) {
                    endSeen = true;
                } else if (s == Screen::ResumeDialog || s == Screen::OkDialog) {
                    endSeen = true;  // the same round's board comes back
                }
            }
            for (Screen s : {Screen::Loading, Screen::Board, Screen::EndOfRound, Screen::Interlude,
                             Screen::EndOfGame})
                EXPECT_NE(std::find(screens.begin(), screens.end(), s), screens.end())
                    << ScreenName(s);
        }
    }
}

TEST(PracticeTable, DaubsOnlyCalledNumbersAndTheCentreByClick) {
    VirtualClock clock;
    PracticeTable table(clock, QuickOptions(5, 3));
    RunUntilBoard(table, clock);
    // The board is less than 500 ms old here, so the total stays under 4000 ms and exactly three
    // balls are out.
    clock.Advance(3500);  // three balls
    TableView v = table.View();
    ASSERT_EQ(v.ballsCalled, 3);
    EXPECT_EQ(v.cards[0].daubed, 0u) << "the free centre starts undaubed";

    // Three balls cannot cover a card's 24 numbers, so there is always an uncalled cell to find.
    const Point uncalled = *FindCell(v, false);
    EXPECT_EQ(table.Click(uncalled), Verdict::UncalledCell);
    const Point centre = SamplePoint(3, 0, 2, 2);
    EXPECT_EQ(table.Click(centre), Verdict::Daub);
    EXPECT_EQ(table.Click(centre), Verdict::DaubedCell);
    EXPECT_EQ(table.View().cards[0].daubed, CellBit(2, 2));

    // Run until some card holds a called number, then daub it.
    std::optional<Point> called;
    // Each pass looks again and stops at the first hit. There are 75 numbers, so 75 balls are
    // enough for any card. The centre, the only cell daubed so far, is never returned by FindCell.
    for (int i = 0; i < 75 && !(called = FindCell(table.View(), true)); ++i) clock.Advance(1000);
    ASSERT_TRUE(called.has_value());
    EXPECT_EQ(table.Click(*called), Verdict::Daub);
    EXPECT_EQ(table.Click(*called), Verdict::DaubedCell);
    EXPECT_EQ(table.Click({300, 20}), Verdict::Stray);
    // The four are the uncalled cell, the two clicks on daubed cells and the stray one; the two
    // daubs do not count.
    EXPECT_EQ(table.GetReferee().WrongClicks(), 4);
}

// The table judges a click by the screen it showed: one that meets a screen
// entered but not drawn yet (the round ended at that moment) was aimed at
// the board on view and is late, not wrong; once drawn, it is wrong.
TEST(PracticeTable, AClickOnAScreenNotShownYetIsLateNotWrong) {
    VirtualClock clock;
    PracticeTable table(clock, QuickOptions(5, 1));
    RunUntilBoard(table, clock);
    PixelImage picture;
    table.Paint(picture);
    const Point cell = SamplePoint(1, 0, 2, 1);
    // The loop reads the view but never paints, so the board painted above is still the picture on
    // show when the round ends.
    for (int i = 0; i < 200 && table.View().screen == Screen::Board; ++i) clock.Advance(1000);
    ASSERT_NE(table.View().screen, Screen::Board);

    EXPECT_EQ(table.Click(cell), Verdict::Unshown);
    EXPECT_EQ(table.GetReferee().WrongClicks(), 0);
    // Painting puts the new screen on show; the same point that was late a moment ago is now
    // judged against it.
    table.Paint(picture);
    EXPECT_TRUE(IsWrong(table.Click(cell)));
    EXPECT_EQ(table.GetReferee().WrongClicks(), 1);
}

TEST(PracticeTable, FalseBingoShowsTheOkDialogAndPausesTheBalls) {
    VirtualClock clock;
    PracticeTable table(clock, QuickOptions(9, 6));
    RunUntilBoard(table, clock);
    // One ball is out after this, and the next one is at least half an interval on its way.
    clock.Advance(1500);
    const int balls = table.View().ballsCalled;
    EXPECT_EQ(table.Click(BingoButtonCentre(6)), Verdict::IncompleteBingo);
    EXPECT_EQ(table.View().screen, Screen::OkDialog);
    // Ten intervals pass under the dialog, and not one of them may bring a ball.
    clock.Advance(10000);
    EXPECT_EQ(table.View().ballsCalled, balls);
    EXPECT_EQ(table.Click({10, 10}), Verdict::Stray);
    EXPECT_EQ(table.Click({kOkButton.left + 3, kOkButton.top + 3}), Verdict::DialogButton);
    EXPECT_EQ(table.View().screen, Screen::Board);
    // The 500 ms left over from before the dialog and these 500 ms make one full interval. Had the
    // interval started anew, no ball would be due yet.
    clock.Advance(500);
    EXPECT_EQ(table.View().ballsCalled, balls + 1) << "the interrupted interval runs on";
}

TEST(PracticeTable, AnIdlePlayerIsAskedToResume) {
    VirtualClock clock;
    TableOptions options = QuickOptions(11, 1);
    options.idleDialogMs = 5000;
    PracticeTable table(clock, options);
    RunUntilBoard(table, clock);
    // The two advances bracket the limit of 5000 ms: 4900 is still short of it, 5100 is past it.
    clock.Advance(4900);
    EXPECT_EQ(table.View().screen, Screen::Board);
    clock.Advance(200);
    EXPECT_EQ(table.View().screen, Screen::ResumeDialog);
    EXPECT_EQ(table.Click({268, 206}), Verdict::DialogButton);
    EXPECT_EQ(table.View().screen, Screen::Board);
}

// A table that opens on a dialog holds its first round until the dialog's
// button is pressed.
TEST(PracticeTable, ATableOpeningOnADialogHoldsItsFirstRoundUntilAnswered) {
    struct Case {
        bool waitForPlayer, okDialogFirst;
        Screen dialog;
        Rect button;
    };
    for (const Case& c : {Case{true, false, Screen::ResumeDialog, kResumeButton},
                          Case{false, true, Screen::OkDialog, kOkButton}}) {
        VirtualClock clock;
        TableOptions options = QuickOptions(11, 1);
        options.waitForPlayer = c.waitForPlayer;
        options.okDialogFirst = c.okDialogFirst;
        PracticeTable table(clock, options);
        for (int i = 0; i < 20 && table.View().screen == Screen::Loading; ++i) clock.Advance(500);
        EXPECT_EQ(table.View().screen, c.dialog);
        // Ten minutes would bring 600 balls at this pace; the round must not start, and the
        // waiting must not count as a wrong click.
        clock.Advance(600000);
        EXPECT_EQ(table.View().screen, c.dialog);
        EXPECT_EQ(table.View().ballsCalled, 0);
        EXPECT_EQ(table.GetReferee().Rounds(), 0);
        EXPECT_EQ(table.GetReferee().WrongClicks(), 0);
        const Point centre{(c.button.left + c.button.right) / 2,
                           (c.button.top + c.button.bottom) / 2};
        EXPECT_EQ(table.Click(centre), Verdict::DialogButton);
        EXPECT_EQ(table.View().screen, Screen::Board);
        clock.Advance(options.ballIntervalMs);
        EXPECT_EQ(table.View().ballsCalled, 1) << "the balls start once answered";
    }
}

// A player who daubs but never claims: the opponents win the rounds and
// every complete card is counted as a missed bingo.
TEST(PracticeTable, UnclaimedBingosAreMissed) {
    VirtualClock clock;
    TableOptions options = QuickOptions(21, 6);
    options.roundsPerGame = 4;
    // Keeps the resume dialog away, since the player below lets the clock run whenever only a
    // claim is left to make.
    options.idleDialogMs = 1000000;
    PracticeTable table(clock, options);
    for (int i = 0; i < 10000 && table.View().screen != Screen::EndOfGame; ++i) {
        const std::optional<Point> move = NextMove(table.View());
        // A daub costs no time, so all open daubs are made before the clock moves on. When the
        // next move is the bingo button, or there is none, a second passes instead, and the
        // opponents get their chance.
        if (move && *move != BingoButtonCentre(6))
            table.Click(*move);
        else
            clock.Advance(1000);
    }
    EXPECT_EQ(table.View().screen, Screen::EndOfGame);
    EXPECT_EQ(table.GetReferee().Count(Verdict::Bingo), 0);
    EXPECT_GT(table.GetReferee().BingosAvailable(), 0);
    EXPECT_EQ(table.GetReferee().BingosMissed(), table.GetReferee().BingosAvailable());
}

TEST(PracticeTable, TheEndScreenWaitsForItsButtonAndTheLobbyMayFollow) {
    VirtualClock clock;
    TableOptions options = QuickOptions(4, 3);
    options.roundsPerGame = 1;
    // At 100 percent the lobby is sure to follow, so the order of screens below does not hang on
    // the seed.
    options.lobbyPercent = 100;
    options.idleDialogMs = 10000000;
    PracticeTable table(clock, options);
    for (int i = 0; i < 2000 && table.View().screen != Screen::EndOfGame; ++i) clock.Advance(1000);
    ASSERT_EQ(table.View().screen, Screen::EndOfGame);
    clock.Advance(600000);
    EXPECT_EQ(table.View().screen, Screen::EndOfGame);
    // The button's edges are tested from both sides: five pixels left of it is a stray click,
    // while three and two pixels inside the far corner still press it.
    EXPECT_EQ(table.Click({kEndButton.left - 5, kEndButton.top + 10}), Verdict::Stray);
    EXPECT_EQ(table.Click({kEndButton.right - 3, kEndButton.bottom - 2}), Verdict::EndButton);
    EXPECT_EQ(table.View().screen, Screen::Lobby);
    clock.Advance(options.lobbyMs);
    EXPECT_EQ(table.View().screen, Screen::Loading);
    clock.Advance(options.loadingMs);
    EXPECT_EQ(table.View().screen, Screen::Board);
    EXPECT_EQ(table.View().round, 1);
}

// Compares what the seed decides: screen, layout, pattern, called numbers, round and the numbers
// on the cards. Daubs are left out, as they come from the player.
bool SameGame(const TableView& a, const TableView& b) {
    if (a.screen != b.screen || a.cardCount != b.cardCount || a.pattern != b.pattern ||
        a.lit != b.lit || a.round != b.round)
        return false;
    for (int slot = 0; slot < kMaxCards; ++slot)
        if (a.cards[slot].numbers != b.cards[slot].numbers) return false;
    return true;
}

TEST(PracticeTable, TheSameSeedGivesTheSameGameHoweverTheClockMoves) {
    VirtualClock slow, fast;
    PracticeTable a(slow, QuickOptions(123));
    PracticeTable b(fast, QuickOptions(123));
    // Both clocks end at 30000 ms, one in 300 steps with the table looked at after each, the other
    // in one jump. The table must catch up on everything due in between.
    for (int i = 0; i < 300; ++i) slow.Advance(100), a.View();
    fast.Advance(30000);
    EXPECT_TRUE(SameGame(a.View(), b.View()));

    VirtualClock other;
    PracticeTable c(other, QuickOptions(124));
    other.Advance(30000);
    EXPECT_FALSE(SameGame(a.View(), c.View()));
}

TEST(PracticeTable, CardsFollowTheBingoColumns) {
    VirtualClock clock;
    PracticeTable table(clock, QuickOptions(8, 6));
    RunUntilBoard(table, clock);
    const TableView v = table.View();
    for (const Card& card : v.cards) {
        for (int column = 0; column < kColumns; ++column) {
            std::vector<int> seen;
            for (int row = 0; row < kRows; ++row) {
                const int n = card.numbers[CellIndex(column, row)];
                if (column == 2 && row == 2) {
                    EXPECT_EQ(n, 0);
                    continue;
                }
                // Column 0 holds 1 to 15, column 1 holds 16 to 30, and so on up to 75. The ranges
                // do not overlap, so looking for repeats within a column is enough for the whole
                // card.
                EXPECT_GE(n, 15 * column + 1);
                EXPECT_LE(n, 15 * column + 15);
                EXPECT_EQ(std::count(seen.begin(), seen.end(), n), 0);
                seen.push_back(n);
            }
        }
    }
}

TEST(PracticeTable, ANumberHiddenForOneFrameComesBack) {
    VirtualClock clock;
    PracticeTable table(clock, QuickOptions(3, 3));
    RunUntilBoard(table, clock);
    clock.Advance(1000);
    const int ball = table.View().lastBall;
    // The flaw lasts until the next Paint and touches only the picture: the ball still counts as
    // called afterwards.
    table.HideLitNumberOnce(ball);
    EXPECT_EQ(table.View().flaws.hiddenLitNumber, ball);
    PixelImage picture;
    table.Paint(picture);
    EXPECT_EQ(table.View().flaws.hiddenLitNumber, 0);
    EXPECT_TRUE(table.IsCalled(ball));
}

// The window of the virtual desktop: the game at its offset, clicks taken
// when the button comes up on the game.
TEST(BrowserWindow, ShowsTheGameAndPassesClicks) {
    VirtualClock clock;
    PracticeTable table(clock, QuickOptions(6, 3));
    RunUntilBoard(table, clock);
    BrowserWindow window(table);
    PixelImage canvas(kBrowserSize.width, kBrowserSize.height);
    window.Paint(canvas);
    PixelImage picture;
    table.Paint(picture);
    EXPECT_EQ(canvas.At(kGameOffset.x + 100, kGameOffset.y + 50), picture.At(100, 50));
    EXPECT_EQ(canvas.At(5, 5), PixelImage::FromColour(MakeColour(202, 206, 214)));

    // The free centre can be daubed before any ball is out, so the click gives a Daub without
    // waiting.
    const Point centre = SamplePoint(3, 1, 2, 2);
    const Point at{kGameOffset.x + centre.x, kGameOffset.y + centre.y};
    // The press alone must leave the referee's list empty; the release on the game makes the
    // click.
    window.OnButton(MouseButton::Left, true, at);
    EXPECT_EQ(table.GetReferee().Clicks().size(), 0u);
    window.OnButton(MouseButton::Left, false, at);
    ASSERT_EQ(table.GetReferee().Clicks().size(), 1u);
    EXPECT_EQ(table.GetReferee().Clicks()[0].verdict, Verdict::Daub);
    window.OnButton(MouseButton::Left, true, {2, 2});  // pressed on the tool bar
    // A release counts only if the press was on the game too, so the list stays at one click.
    window.OnButton(MouseButton::Left, false, at);
    EXPECT_EQ(table.GetReferee().Clicks().size(), 1u);
}

}  // namespace
}  // namespace dw::practice

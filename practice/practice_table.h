// The practice table: a Fortune Bingo game that runs on the platform clock,
// deterministic from a seed. It paints the 535 x 489 game picture and takes
// clicks in game picture coordinates; its referee records what every click
// meant.
//
// A game is several rounds. Each round deals 1, 3 or 6 cards and a pattern,
// calls a ball at every interval and lights it in the panel; the player
// daubs called numbers and claims a complete card with the bingo button,
// unless an opponent completes a card first. Rounds end on the end-of-round
// screen, followed by an interlude; the last round ends on the end-of-game
// screen, which waits for its end button. A paused game shows the Resume
// dialog, a false claim the OK dialog, and now and then the site's lobby
// shows between games.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/pixel_image.h"
#include "platform/platform.h"
#include "practice/referee.h"
#include "practice/table_view.h"

namespace dw::practice {

struct TableOptions {
    std::uint32_t seed = 1;
    int cardCount = 0;  // 1, 3 or 6; 0 deals a different count each round
    int roundsPerGame = 3;
    std::uint32_t ballIntervalMs = 2500;
    std::uint32_t opponentDelayMs = 1200;  // an opponent's reaction to its bingo
    std::uint32_t idleDialogMs = 90000;    // Resume dialog after this long without a click
    std::uint32_t endOfRoundMs = 4000;
    std::uint32_t interludeMs = 3000;
    std::uint32_t loadingMs = 2000;
    std::uint32_t lobbyMs = 5000;
    int lobbyPercent = 25;  // chance of the lobby after a game
    int tokensPerBingo = 25;
    // The first round opens paused, on the Resume dialog, so that no round
    // is played before a player has come to the table.
    bool waitForPlayer = false;
    // The first round opens on the OK dialog, as a bingo claimed too early
    // leaves it.
    bool okDialogFirst = false;
    Theme theme = Theme::Standard;
};

class PracticeTable {
public:
    PracticeTable(Clock& clock, TableOptions options);

    // Catches the game up with the clock, then paints the game picture into
    // `picture` (resized to 535 x 489 when needed).
    void Paint(PixelImage& picture);
    // Whether Paint would now paint another picture than it painted last:
    // the game moved on, or a flaw came or went.
    bool PictureChanged();

    // A primary-button click at a game picture point. Returns what the game
    // made of it (also recorded by the referee).
    Verdict Click(Point gamePoint);

    // Whether a point of the game picture lies on something the screen now
    // showing acts on when clicked (a card cell, a button).
    bool OnTarget(Point gamePoint);

    // Catches the game up with the clock and returns what the picture shows.
    TableView View();

    // The truth, for a scripted player or a test.
    bool IsCalled(int number);
    // Read it while no other thread clicks.
    const Referee& GetReferee() const { return referee_; }

    // Flaws of the coming frames.
    void ShiftCellGlyph(int slot, int cell, int shift);
    void HideLitNumberOnce(int number);

private:
    std::uint32_t Random(std::uint32_t range);
    void Advance();
    void Enter(Screen screen, std::uint32_t at);
    void StartGame(std::uint32_t at);
    void StartRound(std::uint32_t at);
    void CallBall(std::uint32_t at);
    void EndRound(std::uint32_t at);
    void Pause(Screen dialog, std::uint32_t at);
    void Resume(std::uint32_t at);
    void RelightPanel();
    bool Complete(const Card& card) const;
    Verdict BoardClick(Point p, std::uint32_t now);
    // The target under a point on the screen showing; empty when none.
    Rect TargetAt(Point p) const;
    bool Due(std::uint32_t deadline, std::uint32_t now) const;

    Clock& clock_;
    TableOptions options_;
    std::uint32_t rng_;
    Referee referee_;
    TableView view_;
    // What the last painted picture showed: what a player reading the screen
    // saw before it clicked.
    TableView painted_;
    std::mutex mutex_;

    std::array<int, 75> balls_{};
    std::array<Card, 3> opponentCards_{};
    std::array<bool, kMaxCards> wasComplete_{};
    std::uint32_t now_ = 0;             // the clock time the state has reached
    std::uint32_t screenDeadline_ = 0;  // when a timed screen gives way
    std::uint32_t nextBall_ = 0;
    std::uint32_t lastActivity_ = 0;
    std::uint32_t opponentBingoAt_ = 0;
    bool opponentBingoPending_ = false;
    std::uint32_t pausedBallLeft_ = 0;
    std::uint32_t pausedOpponentLeft_ = 0;
    bool hideOnce_ = false;
    bool hasPainted_ = false;
    int interludeTurn_ = 0;
    std::optional<Screen> firstRoundDialog_;
    // The targets clicked in this round, with the screen they were on.
    std::vector<std::pair<Screen, Rect>> clickedTargets_;
};

}  // namespace dw::practice

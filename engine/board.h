// The engine object's game-independent half: the windows it plays in, the
// status line, the pacing of the play thread, the counters and the lock that
// guards the whole model.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/pixel_image.h"
#include "platform/platform.h"

namespace dw {

// Threads: the user-interface thread (timers, commands, the board view) and
// the play thread share the board. Members come in two groups:
// - atomics, which the main controller and the play thread exchange without
//   the lock (each is written by one side and read by the other);
// - everything else, guarded by the board's recursive lock: take it with
//   Lock() and keep the returned guard while reading or writing. The lock is
//   recursive because a click made under it may repaint the view, which takes
//   it again on the same thread.
class Board {
public:
    explicit Board(Platform& platform);
    virtual ~Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    using Guard = std::unique_lock<std::recursive_mutex>;
    // Holds the board's lock until the guard goes out of scope.
    [[nodiscard]] Guard Lock() const { return Guard(mutex_); }

    // Names the game for window titles, e.g. " in Fortune Bingo".
    virtual std::string_view GetGameSuffix() const = 0;
    // Starts the model over for a new game. The game-independent part only
    // restarts the step pacing; it runs once, at construction.
    virtual void ResetGame();
    virtual void ClearMoves() {}
    // Forgets the pacing of the play thread once the user has stopped it.
    virtual void ResetPlayState() = 0;
    // Remembers the current moves so that MovesUnchanged can tell later
    // whether a new read changed them.
    virtual void RememberMoves() = 0;
    virtual bool MovesUnchanged() const = 0;

    // A copy of the status line text, taken under the lock.
    std::string GetStatusText() const;
    void SetStatusText(std::string_view text);

    // Shared without the lock.

    // The window whose rectangle and anchor give the game area; set to
    // kNoWindow to have the game found again.
    std::atomic<WindowId> captureWindow{kNoWindow};
    // The window brought to the front for play; outlives captureWindow.
    std::atomic<WindowId> gameWindow{kNoWindow};
    // The last frame showed the board screen of a game.
    std::atomic<bool> boardVisible{false};
    std::atomic<bool> autoPlay{false};
    // The play step may click; cleared for show-only hints.
    std::atomic<bool> clicksEnabled{false};
    // The board view marks the current moves as a hint.
    std::atomic<bool> hintVisible{false};
    std::atomic<bool> alwaysPlayAgain{true};
    // An end-of-game screen was met while clicks were enabled.
    std::atomic<bool> gameOverSeen{false};
    // Milliseconds the last action asks to wait before the next one.
    std::atomic<int> stepDelay{0};
    // Play-thread steps since the main controller last took the count
    // (exchange it with 0 to read it).
    std::atomic<int> heartbeat{0};
    // Tick count at the end of the last step that may have clicked.
    std::atomic<std::uint32_t> lastStepTick{0};
    // Milliseconds between play-thread steps, from the play speed setting.
    std::atomic<int> playInterval{500};
    // Counters of the whole program run: never reset, never stored.
    std::atomic<int> gamesPlayed{0};
    std::atomic<int> tokensWon{0};
    std::atomic<int> bestTokens{0};

    // Guarded by the lock.

    // Bits per pixel of the last captured frame (8: a 256-colour desktop).
    int frameBitDepth = 0;
    // Frames that showed no known screen, since the program started.
    int unknownScreenCount = 0;
    // The end screen now showing has been counted already.
    bool scoreCounted = false;
    // The view draws the cards. Unlike boardVisible this survives losing
    // the game from sight, so the view keeps the last board.
    bool showCards = false;
    // The view shows the last clicked dialog button instead of the cards.
    bool showButtonImage = false;
    PixelImage buttonImage;

protected:
    Platform& platform_;

private:
    mutable std::recursive_mutex mutex_;
    std::string statusText;
};

}  // namespace dw

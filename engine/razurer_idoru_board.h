// The engine object for Fortune Bingo: the cards, the called numbers, the
// round's pattern and the moves worked out from them, on top of the
// game-independent Board.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/board.h"
#include "engine/board_templates.h"
#include "engine/board_types.h"
#include "engine/click_memory.h"
#include "engine/screen_kind.h"
#include "engine/stop_signal.h"
#include "vision/debug_log.h"
#include "vision/ext_bitmap.h"
#include "vision/game_screen.h"
#include "vision/glyph_dumper.h"
#include "vision/visible_region.h"

namespace dw {

// All members below are guarded by the board's lock (Board::Lock). The board
// view takes the lock and reads them directly; the operations here take it
// themselves, so they may be called with or without it held.
class CRazurerIdoruBoard : public Board {
public:
    explicit CRazurerIdoruBoard(Platform& platform);
    ~CRazurerIdoruBoard() override;

    std::string_view GetGameSuffix() const override;
    // Every cell becomes unread, and no number is called. The card count,
    // the pattern, the last good cells, the moves, the counters and the
    // status stay as they are.
    void ResetGame() override;
    void ClearMoves() override;
    void ResetPlayState() override;
    void RememberMoves() override;
    // True when moves and shownMoves hold the same moves in the same order.
    bool MovesUnchanged() const override;

    // Forgets every last good cell, for a new game after an end screen.
    void ResetLastGood();
    // Replaces moves with the moves of the board as it stands.
    void BuildMoves();
    // Whether the card satisfies the round's pattern.
    bool IsPatternComplete(int card) const;

    // 1, 3 or 6.
    int cardCount = 3;
    CardArray cards;
    // Per cell, the last number and highlight read while the number was
    // recognised, to bridge frames in which the glyph cannot be read.
    CardArray lastGoodCards;
    // Numbers seen lit in any frame since ResetGame.
    CalledTable calledEver{};
    // Numbers lit in the last frame or ever before: what the move rule uses.
    CalledTable calledNow{};
    TargetPattern targetPattern = TargetPattern::MarkedCells;
    // The bingo button was wholly on view in the last board read; while it
    // is not, no bingo is claimed.
    bool bingoButtonSeen = true;
    std::vector<Move> moves;
    // The copy taken by RememberMoves.
    std::vector<Move> shownMoves;

    // ---- Reading the game (board_reading.cpp)

    // Keeps the game window while it exists, or finds one; false (with the
    // status saying why) when there is none.
    bool EnsureGameWindow();
    // Locates the game and reads it once; true when the board screen was read.
    bool RefreshBoard();
    // Captures the game area and reads it into the model, under the lock;
    // the outcome is in boardVisible, the model and the status.
    bool ReadGame(const Rect& gameRect);
    // Recognises and handles the screens other than the board: true when the
    // frame showed one and it was handled.
    bool HandleSpecialScreen(const CExtBitmap& frame);
    // The number written in token digits in the strip starting at (x, y);
    // the first column of each digit matched goes to `digitColumns`.
    int ReadTokenDigits(const CExtBitmap& frame, int x, int y,
                        std::vector<int>* digitColumns = nullptr) const;
    // The tokens an end-of-round screen shows; nothing when the strip holds
    // a glyph that is no known digit, which is then dumped and logged (a
    // count with a digit left out would be a wrong one: 18 read as 8).
    std::optional<int> ReadRoundTokens(const CExtBitmap& frame);
    // Where unknown glyphs (the end-of-game number's and the tokens') are
    // dumped and the debug log is written; empty (the default) writes
    // nothing.
    void SetDiagnosticsDirectory(const std::filesystem::path& folder);
    bool IsNumberCalled(const CExtBitmap& frame, int number) const;
    // The screen rectangle of the game area (the window's rectangle while
    // the game is not located).
    bool GetGameRect(Rect& rect) const;
    // The screen rectangle the last read took its picture from; empty
    // before the first. With the lock held.
    Rect ReadArea() const { return readArea_; }
    // A point in click coordinates on the screen.
    Point GameToScreen(Point clickPoint) const;
    // The one-shot click on a game dialog's button, whose face covers
    // `restsOn` (game-area coordinates); only with clicksEnabled.
    void ClickGamePoint(Point clickPoint, const Rect& restsOn);
    GameScreen& Locator();
    // Takes every template again from the pack installed now (the user
    // taught a new look); not while the play thread runs.
    void ReloadTemplates();

    // ---- Playing (play_step.cpp, play_thread.cpp)

    // Reads (with `refresh`), lists the moves and, with clicksEnabled and the
    // mouse free, clicks the first move while the game still shows it as read.
    bool PlayStep(bool refresh);
    // Brings the game to the front and starts the play thread unless it runs.
    void StartPlayThread();
    // Ends the play thread and waits for it; with `reset`, ResetPlayState.
    void StopPlayThread(bool reset);
    bool PlayThreadRunning() const;

    // Where diagnostics go (nowhere until SetDiagnosticsDirectory gives a
    // folder).
    DebugLog debugLog{std::filesystem::path()};
    // Presses made by the engine, and presses the check right before a press
    // held back because the screen no longer showed what the read saw.
    std::atomic<int> pressCount{0};
    std::atomic<int> pressesHeldBack{0};

    // Wall time spent in RefreshBoard, for diagnostics and the headless
    // runner's figures.
    std::atomic<std::uint64_t> refreshCount{0};
    std::atomic<std::uint64_t> refreshMicroseconds{0};

    // End-of-round screens whose tokens could not be read, and so are in
    // neither tokensWon nor bestTokens.
    std::atomic<int> tokenCountsUnread{0};

    // The screen the last read recognised.
    ScreenKind lastScreen = ScreenKind::None;
    // Asked for after a dialog button was clicked, so the view shows the
    // button's picture at once. Called with the lock held, from the thread
    // that read the game (often the play thread): it must not block on the
    // user-interface thread, which may be waiting in StopPlayThread.
    std::function<void()> repaintRequested;

private:
    enum class EndScreen { Round, Game };
    // Where a read takes its frame: a fresh copy of the screen, or the copy
    // the locator has just made of the window, when it holds the game area.
    enum class FrameSource { Screen, LocateSnapshot };

    bool LocateAndRead();
    bool ReadGame(const Rect& gameRect, FrameSource source);
    void SetWaiting();
    int MatchCellNumber(const CExtBitmap& frame, Point at) const;
    // Reads every cell; true when a card shows other numbers than it did
    // (a new deal).
    bool ReadCells(const CExtBitmap& frame);
    // Whether a rectangle of the game area (game-area coordinates) was wholly
    // on view when the frame was read.
    bool Sees(const Rect& gameAreaRect) const;
    Rect TestRect(const MarkerTest& test) const;
    void EndOfGame(EndScreen screen, const CExtBitmap& frame);
    bool LocatedGameArea(Rect& area) const;
    // Clicks a point (click coordinates) of the game; `restsOn` is the
    // rectangle of the game area (game-area coordinates) whose pixels the
    // decision to click was made on (game_click.cpp).
    bool ClickAtGamePoint(Point clickPoint, const Rect& restsOn, std::uint32_t beforeDownMs,
                          std::uint32_t heldMs, std::uint32_t afterUpMs);
    // Whether a fresh copy of the screen shows the rectangle (game-area
    // coordinates) as the last read saw it; when not, the kept copies of it
    // are dropped (press_check.cpp).
    bool ShowsAsRead(const Rect& restsOn);
    // Lets the button go after a press made at the game point.
    void ReleaseAt(Point clickPoint, const Rect& restsOn, const Rect& windowAtPress);
    // The rectangle a move's decision rests on (game-area coordinates).
    Rect MoveRestsOn(const Move& move) const;
    void ClickFirstMove();
    void PlayThreadProc();

    GameScreen gameScreen_;
    // Made anew when the user's pack changes (ReloadTemplates).
    std::unique_ptr<BoardTemplates> templates_ = std::make_unique<BoardTemplates>();
    GlyphDumper tokenGlyphs_;
    // What of the game area the last read could see, and where it was.
    VisibleRegion seen_;
    Point gameOrigin_;
    Rect readArea_;
    // The game area as the last read saw it, and the tick it was copied at:
    // what every press is checked against.
    PixelImage readPicture_;
    std::uint32_t readTick_ = 0;
    // The largest cell glyph of the last read's layout.
    Size cellGlyph_;
    ClickMemory clickMemory_;
    bool reuseStopLogged_ = false;
    PixelImage freshScratch_;
    StopSignal stopSignal_;
    mutable std::mutex playThreadMutex_;
    std::thread playThread_;
};

}  // namespace dw

// Locating the game: which window shows Fortune Bingo and where in that
// window the game's picture lies. The game's anchor (a fixed point of its
// picture) is found by template search in a snapshot of the window, a part
// of the window per call; once found it is followed in a small
// neighbourhood. Everything else positions itself from the anchor.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "platform/platform.h"
#include "vision/anchor_search.h"
#include "vision/ext_bitmap.h"
#include "vision/text_recog.h"
#include "vision/window_snapshot.h"

namespace dw {

// Resource ids of the anchor templates: a patch of the game's picture (A)
// and two looks of the left edge of the end-screen button (B, C).
inline constexpr int kAnchorTemplateA = 151;
inline constexpr int kAnchorTemplateB = 152;
inline constexpr int kAnchorTemplateC = 153;

// Searches the template in the image, row by row from the top and within a
// row from the left; a position matches when every pixel pair differs by at
// most the tolerance in each of red, green and blue. On success `found` is
// the centre of the first matching position (halves rounded toward zero);
// otherwise it is left as it was.
bool FindTemplate(const PixelImage& image, const PixelImage& pattern, Point& found, int tolerance);

// Euclidean distance of two points as a single-precision value.
float PointDistance(int x1, int y1, int x2, int y2);

// A point in window coordinates (relative to the window rectangle's
// top-left corner) on the screen.
Point WindowToScreen(const WindowSystem& windows, WindowId window, Point windowPoint);

// One click, or double click, at a random point of the window rectangle
// (left, top)-(right, bottom), right and bottom never hit. `button` is 0 for
// the primary button and 1 for the secondary one (the user's swap setting
// applies). Refuses without input, returning false, when the window is gone
// or the user is holding the primary button, and presses only while the
// window is on view under the target and unmoved, asked before the aim and
// again right before each press (false when no press was made). The button always goes up
// again once it went down. With `restoreCursor` the cursor is put back
// where it was.
bool ClickInRect(Platform& platform, std::minstd_rand& random, WindowId window, int left, int top,
                 int right, int bottom, int button, bool restoreCursor, bool doubleClick,
                 std::uint32_t delayAfterMs, std::uint32_t delayBeforeMs);

class GameScreen {
public:
    explicit GameScreen(Platform& platform);
    virtual ~GameScreen();

    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Where unknown glyphs of the numbers read are dumped (TextRecog).
    void SetDiagnosticsDirectory(std::filesystem::path folder) {
        recogniser_.SetDiagnosticsDirectory(std::move(folder));
    }

    // Takes the templates again from the pack installed now.
    void ReloadTemplates();

    // Picks the window that shows the game; true when one is usable.
    bool FindGameWindow();
    // Finds the window, refreshes the snapshot and searches one region of it
    // for the anchor. On failure the anchor is (0, 0).
    bool Locate();
    // The anchor in window coordinates; (0, 0) when not located.
    Point GetAnchor() const;
    // The window chosen for the game; kNoWindow when none is usable.
    WindowId Window() const;
    // 'X' when the end-screen button is at the anchor, '.' when not; with
    // `click` the button is clicked (inside the game area only).
    char CheckEndButton(bool click);
    // The number the end screen shows up and to the left of the anchor; 0
    // when none is read.
    int ReadNumber();
    // The pixels of a screen rectangle as the last Locate's snapshot holds
    // them, so a frame read right after it needs no second copy of the
    // screen: the frame shows them in place, valid while Mutex() is held and
    // until the next Locate. False (and the frame untouched) when the
    // snapshot cannot hold the whole rectangle (it leaves the window or lies
    // left of or above the screen) or its copy failed.
    bool CopyFromSnapshot(const Rect& screenRect, CExtBitmap& frame);

    // A newly met game window whose zoom reset is still pending.
    bool WindowSettling() const;
    // The scale in percent at which the last whole search of the window saw
    // the game drawn (not 100: zoomed or scaled, so never matched); 0 when
    // not seen so, and again once the game is located.
    int ScaledGamePercent() const;
    // The program's own main window is never taken for the game.
    void SetOwnMainWindow(WindowId window);

    // Searches a resource template inside the region (window coordinates,
    // inclusive) of the current snapshot; the point is in window coordinates.
    bool FindResourceTemplate(WindowId window, int resourceId, Point& found, int left, int top,
                              int right, int bottom, int tolerance);

    // Held by callers that read the snapshot over several calls (a board read
    // that follows a Locate); every operation here takes it too.
    std::recursive_mutex& Mutex();

private:
    // Template A (with `withPatch`), else B, else C, searched in one pass
    // over the region (window coordinates, inclusive); a find of B or C must
    // pass the button test.
    bool SearchAnchor(const Rect& region, bool withPatch, Point& found);
    bool PassesButtonTest(Point p, int tolerance);
    void ResetZoomIfSettled(WindowId window);
    // Ctrl+0 to the foreground window, when it is the browser showing the
    // game.
    void SendZoomReset(WindowId window);
    void CheckScaledGame(WindowId window, int width, int height);
    void Fail();

    Platform& platform_;
    WindowSnapshot snapshot_;
    TextRecog recogniser_;
    std::minstd_rand random_;
    std::map<int, PixelImage> templates_;
    SearchTemplate patch_;      // template A
    SearchTemplate edge_;       // template B
    SearchTemplate otherEdge_;  // template C

    // Read without the lock by the board (game rectangle, clicks).
    std::atomic<WindowId> window_{kNoWindow};
    std::atomic<std::int64_t> anchor_{0};
    std::atomic<bool> windowSettling_{false};
    std::atomic<int> scaledPercent_{0};

    // Search state, guarded by the snapshot's mutex.
    WindowId lockedWindow_ = kNoWindow;
    // The window in which the anchor was last found.
    WindowId anchorWindow_ = kNoWindow;
    WindowId ownMainWindow_ = kNoWindow;
    Point lastFound_{};
    int phase_ = 0;
    WindowId previousWindow_ = kNoWindow;
    Rect previousRect_{};
    bool found_ = false;
    std::uint32_t settlingSince_ = 0;
    std::uint32_t lastZoomReset_ = 0;
};

}  // namespace dw

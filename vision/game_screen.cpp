#include "vision/game_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/game_coordinates.h"
#include "vision/colour_ops.h"
#include "vision/ext_bitmap.h"
#include "vision/scaled_game.h"
#include "vision/visible_region.h"
#include "vision/window_discovery.h"

namespace dw {
namespace {

constexpr int kAnchorTolerance = 25;
constexpr int kEdgeTolerance = 35;
// Resampled pixels differ more from the template than the game's own.
constexpr int kScaledTolerance = 40;
constexpr std::uint32_t kSettleMs = 3000;
// A game seen zoomed is set back to 100 % once more at most this often: the
// user may be zooming on purpose, and a key sent on every read would fight
// them.
constexpr std::uint32_t kZoomResetEveryMs = 5000;
constexpr int kFontId = 2001;
// Where the end-screen button's edge is searched, around the anchor
// (inclusive offsets).
constexpr Rect kEndButtonSearch{-69, -24, 142, 69};

std::int64_t PackPoint(Point p) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(p.x)) << 32 |
           static_cast<std::uint32_t>(p.y);
}

Point UnpackPoint(std::int64_t packed) {
    return {static_cast<std::int32_t>(static_cast<std::uint64_t>(packed) >> 32),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(packed))};
}

}  // namespace

bool FindTemplate(const PixelImage& image, const PixelImage& pattern, Point& found, int tolerance) {
    const int w = pattern.Width();
    const int h = pattern.Height();
    if (pattern.IsEmpty() || w > image.Width() || h > image.Height()) return false;
    for (int y = 0; y <= image.Height() - h; ++y) {
        for (int x = 0; x <= image.Width() - w; ++x) {
            bool agrees = true;
            for (int row = 0; row < h && agrees; ++row) {
                const PixelImage::Pixel* imageRow = image.Row(y + row) + x;
                const PixelImage::Pixel* patternRow = pattern.Row(row);
                for (int col = 0; col < w; ++col) {
                    if (!ColourNear(imageRow[col], patternRow[col], tolerance)) {
                        agrees = false;
                        break;
                    }
                }
            }
            if (agrees) {
                found = {x + w / 2, y + h / 2};
                return true;
            }
        }
    }
    return false;
}

float PointDistance(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

Point WindowToScreen(const WindowSystem& windows, WindowId window, Point windowPoint) {
    const Rect rect = windows.WindowRect(window);
    return {rect.left + windowPoint.x, rect.top + windowPoint.y};
}

bool ClickInRect(Platform& platform, std::minstd_rand& random, WindowId window, int left, int top,
                 int right, int bottom, int button, bool restoreCursor, bool doubleClick,
                 std::uint32_t delayAfterMs, std::uint32_t delayBeforeMs) {
    Input& input = platform.GetInput();
    Clock& clock = platform.GetClock();
    if (button < 0 || button > 1 || right <= left || bottom <= top) return false;
    if (!platform.Windows().Exists(window)) return false;
    // The user's hand on the button wins: no click lands while it is held.
    if (input.IsButtonDown(PrimaryButton(input))) return false;

    const bool primary = button == 0;
    const MouseButton physical =
        primary == !input.ButtonsSwapped() ? MouseButton::Left : MouseButton::Right;
    const Point target{left + static_cast<int>(random() % static_cast<unsigned>(right - left)),
                       top + static_cast<int>(random() % static_cast<unsigned>(bottom - top))};
    const Point userCursor = input.CursorPosition();
    WindowSystem& windows = platform.Windows();
    const Rect windowAtAim = windows.WindowRect(window);
    const Point screenTarget = WindowToScreen(windows, window, target);

    // The press goes only where the window is on view and unmoved, asked
    // before the aim and again once the cursor is there.
    const auto stillTheWindow = [&] {
        return windows.WindowRect(window) == windowAtAim &&
               WindowTakesPressAt(windows, platform.GetScreen(), window, screenTarget);
    };
    if (!stillTheWindow()) return false;
    input.MoveCursor(screenTarget);
    clock.Sleep(delayBeforeMs);
    bool pressed = false;
    for (int click = 0; click < (doubleClick ? 2 : 1); ++click) {
        if (click > 0) clock.Sleep(10);
        if (!stillTheWindow() || input.IsButtonDown(PrimaryButton(input))) break;
        input.SetButton(physical, true);
        clock.Sleep(8 + static_cast<std::uint32_t>(random() % 8));
        input.SetButton(physical, false);
        pressed = true;
    }
    if (restoreCursor) {
        clock.Sleep(delayAfterMs);
        input.MoveCursor(userCursor);
    }
    return pressed;
}

GameScreen::GameScreen(Platform& platform)
    : platform_(platform),
      snapshot_(platform.Windows(), platform.GetScreen()),
      recogniser_(snapshot_),
      settlingSince_(platform.GetClock().TickCount()) {
    ReloadTemplates();
}

void GameScreen::ReloadTemplates() {
    std::lock_guard lock(Mutex());
    templates_.clear();
    for (const int id : {kAnchorTemplateA, kAnchorTemplateB, kAnchorTemplateC}) {
        templates_[id] = LoadTemplateImage(id);
    }
    patch_ = SearchTemplate(templates_[kAnchorTemplateA]);
    edge_ = SearchTemplate(templates_[kAnchorTemplateB]);
    otherEdge_ = SearchTemplate(templates_[kAnchorTemplateC]);
}

GameScreen::~GameScreen() = default;

std::recursive_mutex& GameScreen::Mutex() {
    return snapshot_.Mutex();
}

Point GameScreen::GetAnchor() const {
    return UnpackPoint(anchor_.load());
}

WindowId GameScreen::Window() const {
    return window_.load();
}

bool GameScreen::WindowSettling() const {
    return windowSettling_.load();
}

void GameScreen::SetOwnMainWindow(WindowId window) {
    std::lock_guard lock(Mutex());
    ownMainWindow_ = window;
}

bool GameScreen::FindGameWindow() {
    std::lock_guard lock(Mutex());
    WindowSystem& windows = platform_.Windows();
    const WindowId desktop = windows.DesktopWindow();
    window_ = kNoWindow;
    if (lockedWindow_ != kNoWindow) {
        if (IsCandidateWindow(windows, lockedWindow_) && lockedWindow_ != desktop) {
            window_ = lockedWindow_;
            return true;
        }
        // Closed, minimised or too small: dropped with its anchor, so that no
        // other window is confirmed by it; the next call searches afresh.
        lockedWindow_ = kNoWindow;
        Fail();
        return false;
    }

    // The topmost candidate is taken; Daubwise's own window is never one.
    const std::vector<WindowId> candidates = ListCandidateWindows(windows, ownMainWindow_);
    const auto taken = std::find_if(candidates.begin(), candidates.end(),
                                    [desktop](WindowId c) { return c != desktop; });
    if (taken == candidates.end()) return false;
    const WindowId candidate = *taken;
    window_ = candidate;
    const Point anchor = GetAnchor();
    if (anchor == Point{}) return true;
    if (lockedWindow_ == kNoWindow && candidate == anchorWindow_) {
        // Only the window the anchor was found in, and only where it really
        // shows the anchor point (nothing covers the game there), is
        // confirmed as the game window.
        const Point screen = WindowToScreen(windows, candidate, anchor);
        if (TopLevelOf(windows, windows.WindowAt(screen)) == candidate) lockedWindow_ = candidate;
    }
    if (lockedWindow_ != candidate) {
        // The anchor belonged to a window that no longer shows the game;
        // kept, it would confirm whatever window lies there next time.
        lockedWindow_ = kNoWindow;
        window_ = kNoWindow;
        Fail();
        return false;
    }
    return true;
}

void GameScreen::Fail() {
    found_ = false;
    anchor_ = PackPoint({});
}

void GameScreen::ResetZoomIfSettled(WindowId window) {
    WindowSystem& windows = platform_.Windows();
    const std::uint32_t now = platform_.GetClock().TickCount();
    if (!windowSettling_ || windows.ForegroundWindow() != window ||
        static_cast<std::uint32_t>(now - settlingSince_) < kSettleMs) {
        return;
    }
    windowSettling_ = false;
    SendZoomReset(window);
}

void GameScreen::SendZoomReset(WindowId window) {
    if (!IsBrowserWindow(platform_.Windows(), window)) return;
    lastZoomReset_ = platform_.GetClock().TickCount();
    // Ctrl+0 sets the browser's zoom to 100 %, the scale the templates
    // were cut at.
    Input& input = platform_.GetInput();
    input.SetKey(Key::Control, true);
    input.SetKey(Key::Digit0, true);
    input.SetKey(Key::Digit0, false);
    input.SetKey(Key::Control, false);
}

bool GameScreen::Locate() {
    std::lock_guard lock(Mutex());
    Input& input = platform_.GetInput();
    if (!FindGameWindow() || input.IsButtonDown(PrimaryButton(input))) {
        Fail();
        return false;
    }
    const WindowId window = window_;
    const Rect rect = platform_.Windows().WindowRect(window);
    if (rect.Width() != previousRect_.Width() || rect.Height() != previousRect_.Height()) {
        found_ = false;
    }
    previousRect_ = rect;
    if (window != previousWindow_) {
        found_ = false;
        windowSettling_ = true;
        settlingSince_ = platform_.GetClock().TickCount();
    }
    ResetZoomIfSettled(window);
    previousWindow_ = window;

    phase_ = phase_ >= 6 ? 1 : phase_ + 1;
    if (found_) phase_ = 7;

    const int w = rect.Width();
    const int h = rect.Height();
    Rect region;  // inclusive on all sides
    switch (phase_) {
        case 1:
            region = {0, 0, w / 2, h / 2};
            break;
        case 2:
            region = {w / 2, 0, w, h / 2};
            break;
        case 3:
            region = {0, h / 2, w / 2, h};
            break;
        case 4:
            region = {w / 2, h / 2, w, h};
            break;
        case 5:
            region = {w / 2 - 30, 0, w / 2 + 30, h};
            break;
        case 6:
            region = {0, h / 2 - 30, w, h / 2 + 30};
            break;
        default:
            region = {lastFound_.x - 25, lastFound_.y - 25, lastFound_.x + 25, lastFound_.y + 25};
            break;
    }

    // Only what is searched and read is copied from the screen. A followed
    // anchor is read right after: its game area, with the end button's
    // search around it, is copied at once with the search region.
    snapshot_.BeginWindowArea(window);
    if (phase_ == 7) {
        const Rect area = GameAreaRect({0, 0, 0, 0}, lastFound_);
        snapshot_.CopyRegion(
            std::min({area.left, lastFound_.x + kEndButtonSearch.left, region.left}),
            std::min({area.top, lastFound_.y + kEndButtonSearch.top, region.top}),
            std::max({area.right - 1, lastFound_.x + kEndButtonSearch.right, region.right}),
            std::max({area.bottom - 1, lastFound_.y + kEndButtonSearch.bottom, region.bottom}));
    }
    Point p;
    if (!SearchAnchor(region, true, p)) {
        // A whole round of searches has missed: the game may be there at
        // another scale.
        if (phase_ == 6) CheckScaledGame(window, w, h);
        Fail();
        return false;
    }
    scaledPercent_ = 0;
    lastFound_ = p;
    anchor_ = PackPoint(p);
    anchorWindow_ = window;
    found_ = true;
    return true;
}

void GameScreen::CheckScaledGame(WindowId window, int width, int height) {
    const PixelImage whole = snapshot_.CropRegion(window, 0, 0, width, height);
    scaledPercent_ = FindScaledPattern(whole, templates_[kAnchorTemplateA], kScaledTolerance);
    // Zoomed again during play: set back, but only while the game's window
    // has the keyboard, so the keys reach no other window.
    const std::uint32_t now = platform_.GetClock().TickCount();
    if (scaledPercent_ != 0 && !windowSettling_ &&
        platform_.Windows().ForegroundWindow() == window &&
        static_cast<std::uint32_t>(now - lastZoomReset_) >= kZoomResetEveryMs) {
        SendZoomReset(window);
    }
}

int GameScreen::ScaledGamePercent() const {
    return scaledPercent_.load();
}

bool GameScreen::SearchAnchor(const Rect& region, bool withPatch, Point& found) {
    const PixelView view =
        snapshot_.RegionView(region.left, region.top, region.right, region.bottom);
    const AnchorFinds finds = FindAnchors(view, withPatch ? &patch_ : nullptr, kAnchorTolerance,
                                          edge_, otherEdge_, kEdgeTolerance);
    if (finds.patch) {
        found = {finds.patch->x + region.left, finds.patch->y + region.top};
        return true;
    }
    const std::optional<Point> edge = finds.edge ? finds.edge : finds.otherEdge;
    if (!edge) return false;
    const Point p{edge->x + region.left, edge->y + region.top};
    if (!PassesButtonTest(p, kEdgeTolerance)) return false;
    found = p;
    return true;
}

bool GameScreen::PassesButtonTest(Point p, int tolerance) {
    const WindowId window = window_;
    // A dark bar right of the edge ...
    const auto darkBar = [&](Colour colour) {
        return snapshot_.CountColourInRegion(window, colour, p.x + 35, p.y - 8, p.x + 140, p.y + 10,
                                             5) >= 50;
    };
    if (!darkBar(0x212121) && !darkBar(0x000000)) return false;
    // ... and an orange mark below or above it.
    const auto orangeMark = [&](int top, int bottom) {
        return snapshot_.CountColourInRegion(window, 0x0096FF, p.x + 20, p.y + top, p.x + 30,
                                             p.y + bottom, tolerance) >= 10;
    };
    return orangeMark(12, 28) || orangeMark(-23, -7);
}

bool GameScreen::FindResourceTemplate(WindowId window, int resourceId, Point& found, int left,
                                      int top, int right, int bottom, int tolerance) {
    std::lock_guard lock(Mutex());
    auto cached = templates_.find(resourceId);
    if (cached == templates_.end()) {
        cached = templates_.emplace(resourceId, LoadTemplateImage(resourceId)).first;
    }
    const PixelImage region = snapshot_.CropRegion(window, left, top, right, bottom);
    Point p;
    if (!FindTemplate(region, cached->second, p, tolerance)) return false;
    found = {p.x + left, p.y + top};
    return true;
}

char GameScreen::CheckEndButton(bool click) {
    std::lock_guard lock(Mutex());
    const Point anchor = GetAnchor();
    Point p;
    const Rect search{anchor.x + kEndButtonSearch.left, anchor.y + kEndButtonSearch.top,
                      anchor.x + kEndButtonSearch.right, anchor.y + kEndButtonSearch.bottom};
    if (!SearchAnchor(search, false, p)) {
        return '.';
    }
    if (click) {
        // The click stays inside the located game area, whatever the search
        // found: nothing outside the game is ever clicked.
        const Rect area = GameAreaRect({0, 0, 0, 0}, anchor);
        const int left = std::max(p.x + 11, area.left);
        const int top = std::max(p.y - 6, area.top);
        const int right = std::min(p.x + 123, area.right);
        const int bottom = std::min(p.y + 21, area.bottom);
        // A button not wholly on view is not clicked at all.
        const Point origin = WindowToScreen(platform_.Windows(), window_, {0, 0});
        const Rect onScreen{origin.x + left, origin.y + top, origin.x + right, origin.y + bottom};
        if (VisibleRegion::OfWindow(platform_.Windows(), platform_.GetScreen(), window_)
                .Shows(onScreen)) {
            ClickInRect(platform_, random_, window_, left, top, right, bottom, 0, true, false, 0,
                        0);
        }
    }
    return 'X';
}

bool GameScreen::CopyFromSnapshot(const Rect& screenRect, CExtBitmap& frame) {
    std::lock_guard lock(Mutex());
    if (window_ == kNoWindow || screenRect.IsEmpty() || screenRect.left < 0 || screenRect.top < 0) {
        return false;
    }
    const Rect window = platform_.Windows().WindowRect(window_);
    if (Intersect(screenRect, window) != screenRect) return false;
    // A window that grew since the copy was made is not all in it.
    const Size shot = snapshot_.Image().GetSize();
    const Rect inWindow{screenRect.left - window.left, screenRect.top - window.top,
                        screenRect.right - window.left, screenRect.bottom - window.top};
    if (inWindow.right > shot.width || inWindow.bottom > shot.height) return false;
    if (!snapshot_.CopyRegion(inWindow.left, inWindow.top, inWindow.right - 1,
                              inWindow.bottom - 1)) {
        return false;
    }
    const PixelImage& image = snapshot_.Image();
    frame.View(image.Row(inWindow.top) + inWindow.left, inWindow.Width(), inWindow.Height(),
               image.Width());
    return true;
}

int GameScreen::ReadNumber() {
    std::lock_guard lock(Mutex());
    const Point a = GetAnchor();
    recogniser_.SetSource(window_, a.x, a.y, kFontId);
    const std::string text = recogniser_.ReadText(a.x - 176, a.y - 146, a.x - 107, a.y - 126,
                                                  0xFFFFFF, 0x000000, false, 25, 1, true);
    return ParseNumber(text);
}

}  // namespace dw

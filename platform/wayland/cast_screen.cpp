#include "platform/wayland/cast_screen.h"

#include <algorithm>
#include <thread>

namespace dw::wayland {
namespace {

using Clock = std::chrono::steady_clock;

// The first picture of a stream, right after the session started.
constexpr auto kFirstPictureWait = std::chrono::milliseconds(3000);
// How long a copy waits for the compositor's answer to the last input.
constexpr auto kAfterInputWait = std::chrono::milliseconds(250);
// How long a fresh copy waits for the picture drawn for each of its cursor
// moves. Only a compositor that draws nothing for a cursor move (one that
// shows the cursor on a plane of its own) takes this long.
constexpr auto kRequestWait = std::chrono::milliseconds(500);
constexpr int kQuietTries = 3;

std::int64_t Now() {
    return Clock::now().time_since_epoch().count();
}

Clock::time_point FromCount(std::int64_t count) {
    return Clock::time_point(Clock::duration(count));
}

}  // namespace

CastScreen::CastScreen(PipeWireCast& cast, DesktopSession& session, const MonitorWindows& monitors,
                       std::vector<CastStream> streams)
    : cast_(cast), session_(session), monitors_(monitors), streams_(std::move(streams)) {}

Size CastScreen::ScreenSize() const {
    const Rect all = monitors_.WindowRect(monitors_.DesktopWindow());
    return {all.right, all.bottom};
}

void CastScreen::NoteInput() {
    lastInput_ = Now();
}

void CastScreen::NotePointerSent(std::size_t index, Point local) {
    std::lock_guard lock(pointerMutex_);
    pointerSent_[index] = {local, Clock::now()};
}

void CastScreen::AwaitPicturesAfterInput() {
    for (std::size_t i = 0; i < streams_.size(); ++i) {
        if (cast_.Pictures(i) == 0) cast_.WaitForBufferAfter(i, {}, kFirstPictureWait);
    }
    const std::int64_t input = lastInput_.load();
    if (input == awaitedInput_) return;
    for (std::size_t i = 0; i < streams_.size(); ++i) {
        cast_.WaitForBufferAfter(i, FromCount(input), kAfterInputWait);
    }
    awaitedInput_ = input;
}

PixelImage CastScreen::Capture(const Rect& screenRect) {
    if (screenRect.IsEmpty()) return {};
    PixelImage image(screenRect.Width(), screenRect.Height());
    if (!CaptureInto(screenRect, image, {0, 0})) return {};
    return image;
}

bool CastScreen::RequestPicture(std::size_t index) {
    const Rect& monitor = streams_[index].rect;
    // Where the pointer was last sent, unless the stream saw it since (the
    // user moved the mouse); a pointer never sent nor seen is taken from
    // the monitor's centre.
    Point home{monitor.Width() / 2, monitor.Height() / 2};
    std::optional<SentPointer> sent;
    {
        std::lock_guard lock(pointerMutex_);
        if (const auto found = pointerSent_.find(index); found != pointerSent_.end()) {
            sent = found->second;
        }
    }
    const auto seen = cast_.Cursor(index);
    if (seen && (!sent || seen->when > sent->when)) {
        home = seen->at;
    } else if (sent) {
        home = sent->at;
    }
    const Point aside{home.x + 1 < monitor.Width() ? home.x + 1 : home.x - 1, home.y};
    // Each move waits out the compositor's shortest interval after its last
    // buffer: what it draws sooner is dropped. On a screen that keeps
    // drawing, pictures come after the move anyway.
    const auto moveAndAwaitPicture = [&](Point to) {
        PipeWireCast::Arrived last = cast_.Latest(index);
        for (int tries = 0; tries < kQuietTries; ++tries) {
            std::this_thread::sleep_until(last.lastBuffer + last.frameInterval);
            const PipeWireCast::Arrived now = cast_.Latest(index);
            if (now.buffers == last.buffers) break;
            last = now;
        }
        const auto asked = Clock::now();
        NoteInput();
        return session_.PointerMotionAbsolute(index, to.x, to.y) &&
               cast_.WaitForPictureDrawnAfter(index, asked, kRequestWait);
    };
    // Back where it was, so that a press goes where it was aimed; the
    // picture drawn for that move is the one copied.
    const bool wentAside = moveAndAwaitPicture(aside);
    return moveAndAwaitPicture(home) && wentAside;
}

bool CastScreen::CaptureFresh(const Rect& screenRect, PixelImage& target, Point at) {
    if (screenRect.IsEmpty()) return false;
    std::lock_guard lock(mutex_);
    AwaitPicturesAfterInput();
    for (std::size_t i = 0; i < streams_.size(); ++i) {
        if (Intersect(screenRect, streams_[i].rect).IsEmpty()) continue;
        if (!RequestPicture(i)) return false;
    }
    awaitedInput_ = lastInput_.load();
    return CopyFromStreams(screenRect, target, at);
}

bool CastScreen::CaptureInto(const Rect& screenRect, PixelImage& target, Point at) {
    if (screenRect.IsEmpty()) return false;
    std::lock_guard lock(mutex_);
    AwaitPicturesAfterInput();
    return CopyFromStreams(screenRect, target, at);
}

bool CastScreen::CopyFromStreams(const Rect& screenRect, PixelImage& target, Point at) {
    // Outside every monitor reads black.
    for (int y = 0; y < screenRect.Height(); ++y) {
        std::fill_n(target.Row(at.y + y) + at.x, screenRect.Width(), 0u);
    }
    bool copied = false;
    for (std::size_t i = 0; i < streams_.size(); ++i) {
        const Rect& monitor = streams_[i].rect;
        const Rect part = Intersect(screenRect, monitor);
        if (part.IsEmpty()) continue;
        const Rect local{part.left - monitor.left, part.top - monitor.top,
                         part.right - monitor.left, part.bottom - monitor.top};
        const Point partAt{at.x + part.left - screenRect.left, at.y + part.top - screenRect.top};
        copied = cast_.CopyPicture(i, local, target, partAt) || copied;
    }
    return copied || std::none_of(streams_.begin(), streams_.end(), [&](const CastStream& s) {
               return !Intersect(screenRect, s.rect).IsEmpty();
           });
}

}  // namespace dw::wayland

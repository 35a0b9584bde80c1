#include "platform/wayland/cast_screen.h"

#include <algorithm>

namespace dw::wayland {
namespace {

using Clock = std::chrono::steady_clock;

// The first picture of a stream, right after the session started.
constexpr auto kFirstPictureWait = std::chrono::milliseconds(3000);
// How long a copy waits for the compositor's answer to the last input.
constexpr auto kAfterInputWait = std::chrono::milliseconds(250);

std::int64_t Now() {
    return Clock::now().time_since_epoch().count();
}

Clock::time_point FromCount(std::int64_t count) {
    return Clock::time_point(Clock::duration(count));
}

}  // namespace

CastScreen::CastScreen(PipeWireCast& cast, const MonitorWindows& monitors,
                       std::vector<CastStream> streams)
    : cast_(cast), monitors_(monitors), streams_(std::move(streams)) {}

Size CastScreen::ScreenSize() const {
    const Rect all = monitors_.WindowRect(monitors_.DesktopWindow());
    return {all.right, all.bottom};
}

void CastScreen::NoteInput() {
    lastInput_ = Now();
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

bool CastScreen::CaptureInto(const Rect& screenRect, PixelImage& target, Point at) {
    if (screenRect.IsEmpty()) return false;
    std::lock_guard lock(mutex_);
    AwaitPicturesAfterInput();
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

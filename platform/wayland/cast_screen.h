// The screen as the cast monitors show it. A copy is made from a picture
// that came after the last input sent, so that no decision rests on a
// picture from before a click: after input the copy waits for the
// compositor's next buffer, and when none comes within a short wait the
// newest picture is used.
//
// That picture may still be older than the screen: the compositor drops
// what is drawn too soon after its last buffer (its highest frame rate)
// and sends it only when something is drawn again. So the copy a press is
// checked against (CaptureFresh) asks for a picture of its own: the cursor
// is moved one pixel and back, which makes the compositor draw the monitor
// again, and only a picture sent after the cursor was seen moved is
// copied. When none comes the copy fails: the screen cannot be told.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>

#include "platform/platform.h"
#include "platform/wayland/monitor_windows.h"
#include "platform/wayland/pipewire_cast.h"

namespace dw::wayland {

class CastScreen final : public Screen {
public:
    CastScreen(PipeWireCast& cast, DesktopSession& session, const MonitorWindows& monitors,
               std::vector<CastStream> streams);

    Size ScreenSize() const override;
    int BitsPerPixel() const override { return 32; }
    int DotsPerInch() const override { return 96; }
    PixelImage Capture(const Rect& screenRect) override;
    bool CaptureInto(const Rect& screenRect, PixelImage& target, Point at) override;
    bool CaptureFresh(const Rect& screenRect, PixelImage& target, Point at) override;

    // Called by the input before each event it sends.
    void NoteInput();
    // Called by the input for each pointer move it sent, in the stream's
    // own pixels.
    void NotePointerSent(std::size_t index, Point local);

private:
    // Waits, once per input, for the buffers that follow it.
    void AwaitPicturesAfterInput();
    // Makes stream `index` send a picture drawn now; false when none came.
    bool RequestPicture(std::size_t index);
    bool CopyFromStreams(const Rect& screenRect, PixelImage& target, Point at);

    PipeWireCast& cast_;
    DesktopSession& session_;
    const MonitorWindows& monitors_;
    std::vector<CastStream> streams_;
    std::mutex mutex_;
    std::atomic<std::int64_t> lastInput_{0};
    std::int64_t awaitedInput_ = 0;
    std::mutex pointerMutex_;
    struct SentPointer {
        Point at;
        std::chrono::steady_clock::time_point when;
    };
    std::map<std::size_t, SentPointer> pointerSent_;
};

}  // namespace dw::wayland

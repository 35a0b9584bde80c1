// The screen as the cast monitors show it. A copy is made from a picture
// that came after the last input sent, so that no decision rests on a
// picture from before a click: after input the copy waits for the
// compositor's next buffer. The compositor sends buffers only when
// something changed (or the cursor moved), so when none comes within a
// short wait the screen has not changed and the newest picture is current.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>

#include "platform/platform.h"
#include "platform/wayland/monitor_windows.h"
#include "platform/wayland/pipewire_cast.h"

namespace dw::wayland {

class CastScreen final : public Screen {
public:
    CastScreen(PipeWireCast& cast, const MonitorWindows& monitors, std::vector<CastStream> streams);

    Size ScreenSize() const override;
    int BitsPerPixel() const override { return 32; }
    int DotsPerInch() const override { return 96; }
    PixelImage Capture(const Rect& screenRect) override;
    bool CaptureInto(const Rect& screenRect, PixelImage& target, Point at) override;

    // Called by the input before each event it sends.
    void NoteInput();

private:
    // Waits, once per input, for the buffers that follow it.
    void AwaitPicturesAfterInput();

    PipeWireCast& cast_;
    const MonitorWindows& monitors_;
    std::vector<CastStream> streams_;
    std::mutex mutex_;
    std::atomic<std::int64_t> lastInput_{0};
    std::int64_t awaitedInput_ = 0;
};

}  // namespace dw::wayland

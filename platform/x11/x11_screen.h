// The screen of an X display: its metrics, and copies of its pixels taken
// from the root window, so a copy shows exactly what the user sees there,
// windows covering the game included.
#pragma once

#include <optional>

#include "platform/platform.h"
#include "platform/x11/shm_segment.h"
#include "platform/x11/x11_connection.h"

namespace dw::x11 {

class X11Screen final : public Screen {
public:
    // With useSharedMemory, copies go through MIT-SHM when the server offers
    // it, and fall back to XGetImage for good once it fails.
    X11Screen(const Connection& connection, bool useSharedMemory);

    // The root window's size now (it follows resolution changes).
    Size ScreenSize() const override;
    // Bits per pixel of the display's pixel format: 32 for depth 24.
    int BitsPerPixel() const override;
    // The desktop's font resolution (Xft.dpi) when set, else the resolution
    // the server reports for the screen.
    int DotsPerInch() const override;
    PixelImage Capture(const Rect& screenRect) override;

    // Whether the next copy will go through shared memory.
    bool UsesSharedMemory() const;

private:
    bool CaptureShared(Connection::Session& session, const Rect& area, PixelImage& target,
                       Point at);
    bool CapturePlain(const Rect& area, PixelImage& target, Point at);
    Size RootSize() const;

    const Connection& connection_;
    // Both guarded by the connection's lock.
    bool sharedMemory_ = false;
    std::optional<ShmSegment> segment_;
};

}  // namespace dw::x11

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
    bool CaptureInto(const Rect& screenRect, PixelImage& target, Point at) override;

    // Whether the next copy will go through shared memory.
    bool UsesSharedMemory() const;

private:
    // One copy with the root's size as last known; parts off the screen black.
    bool CopyArea(Connection::Session& session, const Rect& screenRect, PixelImage& target,
                  Point at);
    bool CaptureShared(Connection::Session& session, const Rect& area, PixelImage& target,
                       Point at);
    bool CapturePlain(const Rect& area, PixelImage& target, Point at);
    Size RootSize() const;

    const Connection& connection_;
    // All guarded by the connection's lock.
    bool sharedMemory_ = false;
    std::optional<ShmSegment> segment_;
    // The shared-memory image of the last copy's size, kept for the next.
    BorrowedImageHandle sharedImage_;
    // The root window's size when last asked: asked again only for a copy
    // that reaches past it, or when a copy fails (the screen shrank).
    Size rootSize_;
};

}  // namespace dw::x11

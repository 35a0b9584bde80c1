// The screen of an X display: its metrics, and copies of its pixels taken
// from the root window, so a copy shows exactly what the user sees there,
// windows covering the game included.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "platform/x11/screen_mirror.h"
#include "platform/x11/shm_segment.h"
#include "platform/x11/x11_connection.h"

namespace dw::x11 {

class X11Screen final : public Screen {
public:
    // With useSharedMemory, copies go through MIT-SHM when the server offers
    // it, and fall back to XGetImage for good once it fails. Parts of the
    // screen nothing was drawn over are copied from the last copy for up to
    // reuseFor (see ScreenMirror); zero asks the server every time.
    X11Screen(const Connection& connection, bool useSharedMemory,
              std::chrono::milliseconds reuseFor);
    ~X11Screen() override;
    X11Screen(const X11Screen&) = delete;
    X11Screen& operator=(const X11Screen&) = delete;

    // The root window's size now (it follows resolution changes).
    Size ScreenSize() const override;
    // Bits per pixel of the display's pixel format: 32 for depth 24.
    int BitsPerPixel() const override;
    // The desktop's font resolution (Xft.dpi) when set, else the resolution
    // the server reports for the screen.
    int DotsPerInch() const override;
    PixelImage Capture(const Rect& screenRect) override;
    bool CaptureInto(const Rect& screenRect, PixelImage& target, Point at) override;
    // Asked of the server always; when a kept copy of the area that no
    // report marked shows other pixels, reports are being lost and no copy
    // is kept from then on.
    bool CaptureFresh(const Rect& screenRect, PixelImage& target, Point at) override;
    void DropCopies(const Rect& screenRect) override;
    bool ReuseStopped() const override;

    // Whether the next copy will go through shared memory.
    bool UsesSharedMemory() const;
    // How many copies were asked of the server so far (the rest were read
    // from copies of parts that had not changed).
    std::uint64_t CopiesAskedOfServer() const;

private:
    // One copy with the root's size as last known; parts off the screen black.
    // With `reuse`, parts nothing was drawn over come from the kept copies.
    bool CopyArea(Connection::Session& session, const Rect& screenRect, PixelImage& target,
                  Point at, bool reuse = true);
    bool CopyScreen(const Rect& screenRect, PixelImage& target, Point at, bool reuse);
    // One request to the server for an area wholly on the screen.
    bool Fetch(Connection::Session& session, const Rect& area, PixelImage& target, Point at);
    bool CaptureShared(Connection::Session& session, const Rect& area, PixelImage& target,
                       Point at);
    bool CapturePlain(const Rect& area, PixelImage& target, Point at);
    Size RootSize() const;
    void SetRootSize(Size size);

    const Connection& connection_;
    // All guarded by the connection's lock.
    bool sharedMemory_ = false;
    std::optional<ShmSegment> segment_;
    // The shared-memory image of the last copy's size, kept for the next.
    BorrowedImageHandle sharedImage_;
    // The root window's size when last asked: asked again only for a copy
    // that reaches past it, or when a copy fails (the screen shrank).
    Size rootSize_;
    std::uint64_t copiesAsked_ = 0;
    // Null when every copy is asked of the server.
    std::unique_ptr<ScreenMirror> mirror_;
    bool reuseStopped_ = false;
};

}  // namespace dw::x11

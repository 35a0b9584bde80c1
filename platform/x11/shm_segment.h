// A System V shared-memory segment that the X server has attached, so that
// XShmGetImage can write a screen copy straight into our memory instead of
// sending it through the socket. Move-only; the segment is detached from the
// server and from this process when its owner goes.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <optional>

#include "platform/x11/x11_connection.h"

namespace dw::x11 {

class ShmSegment {
public:
    // A segment of at least the given size that the server has attached, or
    // nothing when the server cannot share memory with this process (a
    // remote display, limits on segments). Call within a session.
    static std::optional<ShmSegment> Create(Connection::Session& session, Display* display,
                                            std::size_t bytes);

    ShmSegment(ShmSegment&& other) noexcept;
    ShmSegment& operator=(ShmSegment&& other) noexcept;
    ShmSegment(const ShmSegment&) = delete;
    ShmSegment& operator=(const ShmSegment&) = delete;
    ~ShmSegment();

    std::size_t Size() const { return size_; }
    char* Data() const { return info_.shmaddr; }
    // The record XShmGetImage takes through the image's obdata.
    XShmSegmentInfo* Info() { return &info_; }

private:
    ShmSegment(Display* display, std::size_t bytes);
    void Release() noexcept;

    Display* display_ = nullptr;
    XShmSegmentInfo info_{};
    std::size_t size_ = 0;
    bool attachedToServer_ = false;
};

}  // namespace dw::x11

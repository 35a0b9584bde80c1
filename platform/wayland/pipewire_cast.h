// The frames of the cast monitors, received from PipeWire on a thread of
// PipeWire's own: each stream keeps its newest picture (shared-memory
// buffers, copied out as they come) and, when the cursor comes as metadata,
// where the cursor is. Every buffer, a new picture or only a cursor move,
// counts as the compositor's word that it has drawn what it had to draw.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixel_image.h"
#include "platform/wayland/desktop_session.h"
#include "platform/wayland/unique_fd.h"

namespace dw::wayland {

class PipeWireCast {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Connects to the streams' nodes, through `remote` when it is valid,
    // else to the user's PipeWire daemon. Null with a reason when PipeWire
    // cannot be reached.
    static std::unique_ptr<PipeWireCast> Open(UniqueFd remote,
                                              const std::vector<CastStream>& streams,
                                              std::string& whyNot);
    ~PipeWireCast();
    PipeWireCast(const PipeWireCast&) = delete;
    PipeWireCast& operator=(const PipeWireCast&) = delete;

    // Waits until stream `index` has a picture and a buffer that came after
    // `after`, no longer than `wait`. False when it timed out; a picture may
    // then still be there from before.
    bool WaitForBufferAfter(std::size_t index, TimePoint after, std::chrono::milliseconds wait);
    // Copies the part `local` (in the stream's own pixels) of the newest
    // picture into `target` at `at`; parts outside the picture are left
    // alone. False when the stream has no picture yet.
    bool CopyPicture(std::size_t index, const Rect& local, PixelImage& target, Point at);
    struct CursorSeen {
        Point at;  // in the stream's pixels
        TimePoint when;
    };
    // Where the stream last said the cursor is, when it says.
    std::optional<CursorSeen> Cursor(std::size_t index) const;
    // Waits until stream `index` says the cursor is at `at` (its own
    // pixels), no longer than `wait`. False when it timed out.
    bool WaitForCursorAt(std::size_t index, Point at, std::chrono::milliseconds wait);
    // How many pictures stream `index` has had.
    std::uint64_t Pictures(std::size_t index) const;

    struct Arrived {
        // Buffers so far, pictures or not.
        std::uint64_t buffers = 0;
        TimePoint lastBuffer{};
        // The shortest time the compositor leaves between two buffers: it
        // drops what is drawn sooner (its negotiated highest frame rate).
        std::chrono::microseconds frameInterval{0};
    };
    Arrived Latest(std::size_t index) const;
    // Waits until stream `index` has a picture the compositor drew after
    // `after` (by the buffer's time stamp, else by when it came), no
    // longer than `wait`. False when it timed out.
    bool WaitForPictureDrawnAfter(std::size_t index, TimePoint after,
                                  std::chrono::milliseconds wait);

    struct Impl;

private:
    explicit PipeWireCast(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace dw::wayland

// Our own copies of the areas of the screen read lately, and which parts of
// them the screen no longer shows as they were. The X server's DAMAGE
// extension tells of every change drawn on the screen, so an area nothing was
// drawn over since it was copied is read from here instead of being asked of
// the server again, and of an area that changed in part only that part is
// asked for: reading a still game costs one pass over our memory, not a round
// trip and a pass by the server. A copy is trusted for a short while only,
// so a change the server failed to report is seen soon all the same.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace dw::x11 {

class ScreenMirror {
public:
    using Clock = std::chrono::steady_clock;

    // One copied area of the screen.
    struct Copy {
        Rect rect;          // where it lies on the screen
        PixelImage pixels;  // rect's size
    private:
        friend class ScreenMirror;
        Clock::time_point copiedAt;  // when its oldest pixel was copied
        std::vector<Rect> changed;   // parts drawn over since (screen coordinates)
        std::uint64_t lastUse = 0;
        bool filled = false;
    };

    // Starts following the changes drawn on the root window; null when the
    // server has no DAMAGE extension or a lifetime of zero asks for no reuse.
    // Call within a session, and ask it whether a request failed.
    static std::unique_ptr<ScreenMirror> Start(Display* display, Window root,
                                               std::chrono::milliseconds lifetime);
    ~ScreenMirror();
    ScreenMirror(const ScreenMirror&) = delete;
    ScreenMirror& operator=(const ScreenMirror&) = delete;

    // Forgets every copy (the screen changed size).
    void Reset();

    // Reads every change the server has to report for drawing done before
    // this call, and marks the copies they touch. Call within a session
    // before asking for a copy. Without `roundTrip` only the reports that
    // have come already are read: enough right after a request that waited
    // for its answer, as the server sends the reports of drawing done before
    // a request ahead of its answer.
    void TakeChanges(bool roundTrip = true);

    // The copy that CopyFor would read all of `area` from without asking
    // the server, when there is one: trusted still, and no report marked
    // any part of the area.
    const Copy* Unmarked(const Rect& area) const;
    // Forgets every copy that overlaps the area.
    void DropOverlapping(const Rect& area);

    // The copy to read `area` (on the screen) from, and in `stale` the part
    // of it to copy from the screen into its pixels first (empty when all of
    // it is still what the screen shows). Call Refreshed after that copy, or
    // Drop when it failed.
    Copy& CopyFor(const Rect& area, Rect& stale);
    void Refreshed(Copy& copy, const Rect& stale);
    void Drop(Copy& copy);

private:
    ScreenMirror(Display* display, Damage damage, int eventBase,
                 std::chrono::milliseconds lifetime);
    void MarkChanged(const Rect& changed);
    Copy& Unused(const Rect& area);

    Display* display_;
    Damage damage_;
    int eventBase_;
    std::chrono::milliseconds lifetime_;
    std::vector<Copy> copies_;
    std::uint64_t uses_ = 0;
};

}  // namespace dw::x11

#include "platform/x11/screen_mirror.h"

#include <algorithm>

namespace dw::x11 {
namespace {

// Enough for the areas one read asks for (the window's parts, the game's
// frame); beyond it the copy used least lately makes room.
constexpr std::size_t kMostCopies = 8;
// The memory all copies may take, in pixels: four whole screens of
// 1920 x 1080.
constexpr std::size_t kMostPixels = std::size_t{4} * 1920 * 1080;
// Beyond this many changed parts a copy keeps their bounding box instead.
constexpr std::size_t kMostChangedParts = 16;

}  // namespace

std::unique_ptr<ScreenMirror> ScreenMirror::Start(Display* display, Window root,
                                                  std::chrono::milliseconds lifetime) {
    int eventBase = 0;
    int errorBase = 0;
    if (lifetime.count() <= 0 || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
        return nullptr;
    }
    // Reports come as the rectangles by which the changed area grows; the
    // area is emptied each time we have read them, so that every change
    // after that is reported again.
    const Damage damage = XDamageCreate(display, root, XDamageReportDeltaRectangles);
    if (damage == None) return nullptr;
    XDamageSubtract(display, damage, None, None);
    return std::unique_ptr<ScreenMirror>(new ScreenMirror(display, damage, eventBase, lifetime));
}

ScreenMirror::ScreenMirror(Display* display, Damage damage, int eventBase,
                           std::chrono::milliseconds lifetime)
    : display_(display), damage_(damage), eventBase_(eventBase), lifetime_(lifetime) {
    copies_.reserve(kMostCopies);
}

ScreenMirror::~ScreenMirror() {
    XDamageDestroy(display_, damage_);
}

void ScreenMirror::Reset() {
    for (Copy& copy : copies_) copy.filled = false;
}

void ScreenMirror::TakeChanges(bool roundTrip) {
    bool changed = false;
    // A round trip first: the server sends every report of drawing done
    // before it ahead of its answer, so none is still on its way when a kept
    // copy is trusted. The backend asks for no other events, so whatever
    // else arrives is read here too and does not pile up.
    if (roundTrip) XSync(display_, False);
    while (XEventsQueued(display_, QueuedAfterReading) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MappingNotify) {
            // Sent to every client: the key codes of the keys changed.
            XRefreshKeyboardMapping(&event.xmapping);
            continue;
        }
        if (event.type != eventBase_ + XDamageNotify) continue;
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (notify.damage != damage_) continue;
        MarkChanged({notify.area.x, notify.area.y, notify.area.x + notify.area.width,
                     notify.area.y + notify.area.height});
        changed = true;
    }
    // Requests are served in order: whatever is drawn after this reaches us
    // as a new report, and whatever was drawn before it is in any copy asked
    // for after it.
    if (changed) XDamageSubtract(display_, damage_, None, None);
}

void ScreenMirror::MarkChanged(const Rect& changed) {
    for (Copy& copy : copies_) {
        const Rect part = Intersect(changed, copy.rect);
        if (!copy.filled || part.IsEmpty()) continue;
        copy.changed.push_back(part);
        if (copy.changed.size() > kMostChangedParts) {
            Rect bounds = copy.changed.front();
            for (const Rect& each : copy.changed) bounds = Union(bounds, each);
            copy.changed.assign(1, bounds);
        }
    }
}

const ScreenMirror::Copy* ScreenMirror::Unmarked(const Rect& area) const {
    const Clock::time_point trustedSince = Clock::now() - lifetime_;
    for (const Copy& copy : copies_) {
        if (!copy.filled || copy.copiedAt < trustedSince || !Encloses(copy.rect, area)) continue;
        const bool marked =
            std::any_of(copy.changed.begin(), copy.changed.end(),
                        [&](const Rect& part) { return !Intersect(part, area).IsEmpty(); });
        if (!marked) return &copy;
    }
    return nullptr;
}

void ScreenMirror::DropOverlapping(const Rect& area) {
    for (Copy& copy : copies_) {
        if (!Intersect(copy.rect, area).IsEmpty()) copy.filled = false;
    }
}

ScreenMirror::Copy& ScreenMirror::CopyFor(const Rect& area, Rect& stale) {
    const Clock::time_point trustedSince = Clock::now() - lifetime_;
    Copy* best = nullptr;
    for (Copy& copy : copies_) {
        if (copy.filled && copy.copiedAt < trustedSince) copy.filled = false;
        if (!copy.filled || !Encloses(copy.rect, area)) continue;
        // The copy of exactly this area reads in one pass; else the smallest.
        if (!best || copy.rect == area ||
            (best->rect != area &&
             copy.rect.Width() * copy.rect.Height() < best->rect.Width() * best->rect.Height())) {
            best = &copy;
        }
    }
    if (!best) {
        Copy& fresh = Unused(area);
        stale = area;
        return fresh;
    }
    best->lastUse = ++uses_;
    stale = {};
    for (const Rect& part : best->changed) {
        const Rect inArea = Intersect(part, area);
        if (inArea.IsEmpty()) continue;
        stale = stale.IsEmpty() ? inArea : Union(stale, inArea);
    }
    return *best;
}

ScreenMirror::Copy& ScreenMirror::Unused(const Rect& area) {
    const auto pixelsOf = [](const Copy& copy) {
        return static_cast<std::size_t>(copy.pixels.Width()) * copy.pixels.Height();
    };
    Copy* slot = nullptr;
    // A copy out of use that has the size keeps its memory: no allocation
    // while the same areas are read again and again.
    for (Copy& copy : copies_) {
        if (!copy.filled && copy.pixels.GetSize() == Size{area.Width(), area.Height()}) {
            slot = &copy;
            break;
        }
    }
    if (!slot && copies_.size() < kMostCopies) slot = &copies_.emplace_back();
    if (!slot) {
        slot = &*std::min_element(copies_.begin(), copies_.end(), [](const Copy& a, const Copy& b) {
            return a.filled != b.filled ? !a.filled : a.lastUse < b.lastUse;
        });
    }
    // Room is made by freeing the other copies used least lately.
    const std::size_t wanted = static_cast<std::size_t>(area.Width()) * area.Height();
    std::size_t held = 0;
    for (const Copy& copy : copies_) {
        if (&copy != slot) held += pixelsOf(copy);
    }
    while (held + wanted > kMostPixels) {
        Copy* victim = nullptr;
        for (Copy& copy : copies_) {
            if (&copy != slot && pixelsOf(copy) > 0 &&
                (!victim || copy.lastUse < victim->lastUse)) {
                victim = &copy;
            }
        }
        if (!victim) break;
        held -= pixelsOf(*victim);
        victim->pixels = PixelImage();
        victim->filled = false;
    }
    // Memory far larger than the area is given back rather than kept.
    if (pixelsOf(*slot) > 4 * wanted) slot->pixels = PixelImage();
    slot->rect = area;
    slot->pixels.Resize(area.Width(), area.Height());
    slot->changed.clear();
    slot->filled = false;
    slot->lastUse = ++uses_;
    return *slot;
}

void ScreenMirror::Refreshed(Copy& copy, const Rect& stale) {
    if (!copy.filled) {
        // A copy new from Unused: all of it was just copied.
        copy.filled = true;
        copy.copiedAt = Clock::now();
        return;
    }
    SubtractFromAll(copy.changed, stale);
}

void ScreenMirror::Drop(Copy& copy) {
    copy.filled = false;
}

}  // namespace dw::x11

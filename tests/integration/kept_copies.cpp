/*
 * Each capture reads the real screen first, then decides whether to hand out an older copy of
 * exactly the same rectangle instead. CaptureInto ages, replaces and serves the entries of kept_,
 * while CaptureFresh bypasses them and uses what it read to test them. One mismatch there sets
 * stopped_, which nothing resets, and from then on CaptureInto serves the real picture.
 */
#include "kept_copies.h"

#include <algorithm>

namespace dw::integration {

KeptCopiesScreen::KeptCopiesScreen(Screen& screen, const Clock& clock, std::uint32_t reportDelayMs,
                                   std::uint32_t trustMs)
    : screen_(screen), clock_(clock), reportDelayMs_(reportDelayMs), trustMs_(trustMs) {}

PixelImage KeptCopiesScreen::Capture(const Rect& screenRect) {
    if (screenRect.IsEmpty()) return {};
    PixelImage image(screenRect.Width(), screenRect.Height());
    if (!CaptureInto(screenRect, image, {0, 0})) return {};
    return image;
}

bool KeptCopiesScreen::CaptureInto(const Rect& screenRect, PixelImage& target, Point at) {
    if (screenRect.IsEmpty()) return false;
    const PixelImage truth = screen_.Capture(screenRect);
    if (truth.IsEmpty()) return false;
    const std::uint32_t now = clock_.TickCount();
    auto kept = std::find_if(kept_.begin(), kept_.end(),
                             [&](const Kept& k) { return k.rect == screenRect; });
    if (kept != kept_.end()) {
        // The screen moved on: a report of it is on its way from now.
        if (!kept->differs && kept->pixels != truth) {
            // The mark stays for the life of the entry, so the report remains due even if the
            // screen changes back.
            kept->differs = true;
            kept->differsSince = now;
        }
        // With a delay of 300, a change first seen at tick 1200 counts as reported from tick 1500.
        const bool reported = kept->differs && reportDelayMs_ != kReportsLost &&
                              now - kept->differsSince >= reportDelayMs_;
        if (reported || now - kept->copiedAt >= trustMs_ || stopped_) kept = kept_.end();
    }
    if (kept == kept_.end() && !stopped_) {
        std::erase_if(kept_, [&](const Kept& k) { return k.rect == screenRect; });
        kept_.push_back({screenRect, truth, now, 0, false});
        // Erasing and appending can both invalidate iterators, so the new entry is fetched again.
        kept = std::prev(kept_.end());
    }
    const PixelImage& served = kept != kept_.end() ? kept->pixels : truth;
    if (served != truth) ++staleServed_;
    for (int y = 0; y < served.Height(); ++y) {
        std::copy(served.Row(y), served.Row(y) + served.Width(), target.Row(at.y + y) + at.x);
    }
    return true;
}

bool KeptCopiesScreen::CaptureFresh(const Rect& screenRect, PixelImage& target, Point at) {
    if (!screen_.CaptureInto(screenRect, target, at)) return false;
    // A kept copy of the place that no report has reached yet, showing
    // something else: reports cannot be trusted, so nothing is kept again.
    const std::uint32_t now = clock_.TickCount();
    for (const Kept& k : kept_) {
        const bool reported =
            k.differs && reportDelayMs_ != kReportsLost && now - k.differsSince >= reportDelayMs_;
        // Copies that CaptureInto would replace anyway prove nothing against the reports.
        if (!Encloses(k.rect, screenRect) || reported || now - k.copiedAt >= trustMs_) continue;
        for (int y = 0; y < screenRect.Height() && !stopped_; ++y) {
            const PixelImage::Pixel* fresh = target.Row(at.y + y) + at.x;
            // For a copy starting at (100, 100) and a fresh area at (300, 250), comparing starts
            // at row 150, column 200 of the copy.
            const PixelImage::Pixel* old =
                k.pixels.Row(screenRect.top - k.rect.top + y) + (screenRect.left - k.rect.left);
            stopped_ = !std::equal(fresh, fresh + screenRect.Width(), old);
        }
    }
    if (stopped_) kept_.clear();
    return true;
}

void KeptCopiesScreen::DropCopies(const Rect& screenRect) {
    // Any overlap drops the whole copy.
    std::erase_if(kept_, [&](const Kept& k) { return !Intersect(k.rect, screenRect).IsEmpty(); });
}

}  // namespace dw::integration

// A screen that keeps its copies as a backend following reports of drawing
// does, over the virtual desktop, with the reports lost or late: a copy is
// served again while no report for its area has arrived, so it may show a
// picture the screen no longer shows. Fresh copies and the dropping of kept
// ones behave as the platform interface asks.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/virtual/virtual_platform.h"

namespace dw::integration {

inline constexpr std::uint32_t kReportsLost = std::numeric_limits<std::uint32_t>::max();

class KeptCopiesScreen final : public Screen {
public:
    // A change reaches the screen's knowledge `reportDelayMs` after it was
    // first there to be seen (kReportsLost: never); a copy is trusted for
    // `trustMs` at most, as the X11 backend trusts one for a second.
    KeptCopiesScreen(Screen& screen, const Clock& clock, std::uint32_t reportDelayMs,
                     std::uint32_t trustMs = 1000);

    Size ScreenSize() const override { return screen_.ScreenSize(); }
    int BitsPerPixel() const override { return screen_.BitsPerPixel(); }
    int DotsPerInch() const override { return screen_.DotsPerInch(); }
    PixelImage Capture(const Rect& screenRect) override;
    bool CaptureInto(const Rect& screenRect, PixelImage& target, Point at) override;
    bool CaptureFresh(const Rect& screenRect, PixelImage& target, Point at) override;
    void DropCopies(const Rect& screenRect) override;
    bool ReuseStopped() const override { return stopped_; }

    // Copies served that differed from the screen at that moment.
    int StaleCopiesServed() const { return staleServed_; }

private:
    struct Kept {
        Rect rect;
        PixelImage pixels;
        std::uint32_t copiedAt = 0;
        // When the screen was first seen to differ from the copy; 0 while it
        // does not (ticks start above 0 in these runs).
        std::uint32_t differsSince = 0;
        bool differs = false;
    };

    Screen& screen_;
    const Clock& clock_;
    std::uint32_t reportDelayMs_;
    std::uint32_t trustMs_;
    std::vector<Kept> kept_;
    bool stopped_ = false;
    int staleServed_ = 0;
};

// The virtual platform with its screen behind a KeptCopiesScreen.
class KeptCopiesPlatform final : public Platform {
public:
    KeptCopiesPlatform(VirtualPlatform& inner, std::uint32_t reportDelayMs)
        : inner_(inner), screen_(inner.Desktop(), inner.GetClock(), reportDelayMs) {}

    std::string_view Name() const override { return "virtual with kept copies"; }
    WindowSystem& Windows() override { return inner_.Windows(); }
    Screen& GetScreen() override { return screen_; }
    Input& GetInput() override { return inner_.GetInput(); }
    Clock& GetClock() override { return inner_.GetClock(); }
    KeptCopiesScreen& Kept() { return screen_; }

private:
    VirtualPlatform& inner_;
    KeptCopiesScreen screen_;
};

}  // namespace dw::integration

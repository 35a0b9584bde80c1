// A minimal screen and window system for the vision tests: one picture is
// the whole screen, and windows are named rectangles on it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace dw::test {

// Exists and IsVisible deny this window unless a test enters it in rects.
inline constexpr WindowId kDesktop{1};

// Tests change the public fields directly between calls, for example to make the next capture
// fail, and can read the counters afterwards.
class FakeScreen : public Screen {
public:
    explicit FakeScreen(PixelImage content, int bits = 24)
        : picture(std::move(content)), bitsPerPixel(bits) {}

    Size ScreenSize() const override { return picture.GetSize(); }
    int BitsPerPixel() const override { return bitsPerPixel; }
    int DotsPerInch() const override { return 96; }
    // The copy has the size asked for even where the rectangle leaves the picture; pixels out
    // there keep the value a new PixelImage gives them.
    PixelImage Capture(const Rect& rect) override {
        // Refused calls count here too, while capturedPixels grows only with successful copies and
        // includes pixels off the picture: a 40 x 20 capture adds 800 wherever it lies.
        ++captures;
        if (rect.IsEmpty() || failCaptures) return {};
        capturedPixels += rect.Width() * rect.Height();
        PixelImage copy(rect.Width(), rect.Height());
        for (int y = 0; y < copy.Height(); ++y) {
            for (int x = 0; x < copy.Width(); ++x) {
                if (picture.Contains(rect.left + x, rect.top + y)) {
                    copy.At(x, y) = picture.At(rect.left + x, rect.top + y);
                }
            }
        }
        return copy;
    }

    PixelImage picture;
    int bitsPerPixel;
    bool failCaptures = false;
    int captures = 0;
    int capturedPixels = 0;
};

// The map of rectangles is the only state: a window exists, and is visible, just while it has an
// entry. The other queries give fixed answers, and requests to raise a window or give it the
// foreground are refused.
class FakeWindows : public WindowSystem {
public:
    std::vector<WindowId> TopLevelWindows() const override { return {}; }
    std::vector<WindowId> ChildWindows(WindowId) const override { return {}; }
    std::string Title(WindowId) const override { return {}; }
    std::string ClassName(WindowId) const override { return {}; }
    WindowType Type(WindowId) const override { return WindowType::Normal; }
    Rect WindowRect(WindowId window) const override {
        const auto it = rects.find(window);
        // An unknown window gets an empty rectangle, not an error.
        return it != rects.end() ? it->second : Rect{};
    }
    bool IsVisible(WindowId window) const override { return Exists(window); }
    bool IsMinimised(WindowId) const override { return false; }
    WindowId Parent(WindowId) const override { return kNoWindow; }
    bool Exists(WindowId window) const override { return rects.contains(window); }
    WindowId DesktopWindow() const override { return kDesktop; }
    // The point is ignored, so the desktop is the answer even over a window listed in rects.
    WindowId WindowAt(Point) const override { return kDesktop; }
    std::vector<Rect> RectsAbove(WindowId) const override { return {}; }
    WindowId ForegroundWindow() const override { return kNoWindow; }
    bool BringToTop(WindowId) override { return false; }
    bool SetForeground(WindowId) override { return false; }

    std::map<WindowId, Rect> rects;
};

// A picture whose every pixel tells where it is: red x, green y, blue 7.
inline PixelImage CoordinatePicture(int width, int height) {
    PixelImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        // Coordinates serve directly as channel values, which end at 255, so pixels are told apart
        // in pictures of up to 256 x 256.
        for (int x = 0; x < width; ++x) picture.SetColour(x, y, MakeColour(x, y, 7));
    }
    return picture;
}

}  // namespace dw::test

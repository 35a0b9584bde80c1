#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "fake_desktop.h"
#include "vision/window_snapshot.h"

namespace dw {
namespace {

// Two threads each capture their own window and read back what they
// captured, as the timer and the play thread do. Holding the snapshot's lock
// across the sequence must keep the other thread's capture out of it.
TEST(WindowSnapshotThreads, ASearchUnderTheLockSeesOnlyItsOwnCapture) {
    PixelImage picture(40, 10, PixelImage::FromColour(0x111111));
    for (int y = 0; y < 10; ++y) {
        for (int x = 20; x < 40; ++x) picture.SetColour(x, y, 0x222222);
    }
    test::FakeScreen screen(picture);
    test::FakeWindows windows;
    const WindowId left{10};
    const WindowId right{11};
    windows.rects[left] = {0, 0, 10, 10};
    windows.rects[right] = {25, 0, 35, 10};
    WindowSnapshot snapshot(windows, screen);

    std::atomic<int> mismatches = 0;
    std::atomic<int> ready = 0;
    auto search = [&](WindowId window, Colour colour, int tolerance) {
        ++ready;
        while (ready < 2) std::this_thread::yield();
        for (int i = 0; i < 2000; ++i) {
            std::scoped_lock lock(snapshot.Mutex());
            snapshot.CaptureWindowArea(window);
            snapshot.SetColourTolerance(tolerance);
            if (snapshot.CountColourInRegion(window, colour, 0, 0, 9, 9, 0) != 100 ||
                snapshot.ColourTolerance() != tolerance) {
                ++mismatches;
            }
            snapshot.SetColourTolerance(0);
        }
    };
    std::thread timer(search, left, 0x111111, 25);
    std::thread player(search, right, 0x222222, 35);
    timer.join();
    player.join();
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace dw

// Copies of parts of the screen that nothing was drawn over are read from
// the backend's own memory: every copy must still show exactly what a copy
// asked of the server at the same moment shows, whatever was drawn, moved,
// shown or hidden in between.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform_x11/x11_fixture.h"

namespace dw::testing {
namespace {

using std::chrono::milliseconds;

// Long enough that only the server's reports of changes can make the
// backend ask again within a test.
constexpr milliseconds kTrustedForTheWholeTest{3'600'000};

class ReusedCopies : public X11Fixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        X11Options options;
        options.sharedMemory = GetParam();
        options.reuseUnchangedCopiesFor = kTrustedForTheWholeTest;
        StartDesktop({}, options);
        if (IsSkipped()) return;
        // The judge: every copy asked of the server.
        X11Options asking;
        asking.reuseUnchangedCopiesFor = milliseconds{0};
        std::string whyNot;
        judge_ = CreateX11Platform(display_->Name(), whyNot, asking);
        ASSERT_TRUE(judge_) << whyNot;
        gc_ = DefaultGC(Client(), DefaultScreen(Client()));
    }

    void Fill(const Rect& rect, unsigned long colour) {
        XSetForeground(Client(), gc_, colour);
        XFillRectangle(Client(), DefaultRootWindow(Client()), gc_, rect.left, rect.top,
                       static_cast<unsigned>(rect.Width()), static_cast<unsigned>(rect.Height()));
        XSync(Client(), False);
    }

    // The copy of the area, checked against the server's own.
    void ExpectTrueCopy(const Rect& area, const std::string& after) {
        const PixelImage copy = GetScreen().Capture(area);
        const PixelImage truth = judge_->GetScreen().Capture(area);
        ASSERT_EQ(copy.GetSize(), truth.GetSize());
        for (int y = 0; y < copy.Height(); ++y) {
            for (int x = 0; x < copy.Width(); ++x) {
                ASSERT_EQ(copy.At(x, y), truth.At(x, y))
                    << "pixel " << x << "," << y << " of the copy of " << area << " after "
                    << after;
            }
        }
    }

    std::unique_ptr<X11Platform> judge_;
    GC gc_ = nullptr;
};

// The game's frame, a part of it and the window around it, read in every
// order the vision code reads them.
const Rect kFrame{100, 80, 635, 569};
const Rect kAreas[] = {kFrame, {200, 200, 240, 240}, {90, 70, 700, 600}, kFrame};

TEST_P(ReusedCopies, EveryChangeBetweenCopiesIsSeen) {
    Fill({0, 0, 1280, 1024}, 0x336699);
    std::unique_ptr<TestWindow> window;
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"a cell painted inside",
         [&] {
             Fill({200, 200, 240, 240}, 0xE44096);
         }},
        {"a single pixel painted",
         [&] {
             Fill({634, 568, 635, 569}, 0x010203);
         }},
        {"a strip painted over the edge",
         [&] {
             Fill({600, 0, 700, 1024}, 0x00FF00);
         }},
        {"a change outside only",
         [&] {
             Fill({900, 900, 1000, 1000}, 0xFFFFFF);
         }},
        {"a window shown over the frame",
         [&] {
             window = std::make_unique<TestWindow>(Client(), Rect{150, 150, 450, 350}, 0xAA5500);
             window->Show();
         }},
        {"the window moved",
         [&] {
             XMoveWindow(Client(), window->Xid(), 400, 300);
             XSync(Client(), False);
         }},
        {"a picture shown in the window",
         [&] {
             PixelImage picture(300, 200);
             for (int y = 0; y < 200; ++y) {
                 for (int x = 0; x < 300; ++x)
                     picture.At(x, y) = static_cast<PixelImage::Pixel>(x * 977 + y * 131);
             }
             window->SetPicture(picture);
             XClearWindow(Client(), window->Xid());
             XSync(Client(), False);
         }},
        {"the window hidden",
         [&] {
             XUnmapWindow(Client(), window->Xid());
             XSync(Client(), False);
         }},
        {"the root repainted",
         [&] {
             Fill({0, 0, 1280, 1024}, 0x102030);
         }},
    };
    for (const Change& change : changes) {
        change.make();
        for (const Rect& area : kAreas) {
            ExpectTrueCopy(area, change.what);
            if (HasFatalFailure()) return;
        }
    }
}

TEST_P(ReusedCopies, AStillAreaIsAskedOfTheServerOnce) {
    Fill({0, 0, 1280, 1024}, 0x336699);
    const std::uint64_t before = platform_->CopiesAskedOfServer();
    ExpectTrueCopy(kFrame, "the first copy");
    ExpectTrueCopy(kFrame, "a still screen");
    ExpectTrueCopy({200, 200, 240, 240}, "a still screen");
    EXPECT_EQ(platform_->CopiesAskedOfServer(), before + 1);

    Fill({900, 900, 1000, 1000}, 0xFFFFFF);
    ExpectTrueCopy(kFrame, "a change outside");
    EXPECT_EQ(platform_->CopiesAskedOfServer(), before + 1);

    Fill({200, 200, 240, 240}, 0xE44096);
    ExpectTrueCopy(kFrame, "a change inside");
    EXPECT_EQ(platform_->CopiesAskedOfServer(), before + 2);
}

// Drawing, windows and copies of random areas in a random order; the seed
// of a failing run is printed.
TEST_P(ReusedCopies, RandomChangesAndCopies) {
    const auto seed = static_cast<unsigned>(
        std::chrono::steady_clock::now().time_since_epoch().count() & 0xFFFFFFFF);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Drawing and copies may start off the screen's top left; a window
    // starts on it, since one clipped to the screen could be left with no
    // size, which X refuses.
    const auto someRect = [&](int lowest = -50) {
        const int left = between(lowest, 1200);
        const int top = between(lowest, 950);
        return Rect{left, top, left + between(1, 400), top + between(1, 400)};
    };
    std::vector<std::unique_ptr<TestWindow>> windows;
    for (int step = 0; step < 150; ++step) {
        switch (between(0, 5)) {
            case 0:
            case 1:
                Fill(someRect(), static_cast<unsigned long>(between(0, 0xFFFFFF)));
                break;
            case 2:
                if (windows.size() < 4) {
                    windows.push_back(std::make_unique<TestWindow>(
                        Client(), someRect(0), static_cast<unsigned long>(between(0, 0xFFFFFF))));
                    windows.back()->Show();
                }
                break;
            case 3:
                if (!windows.empty()) {
                    XMoveWindow(Client(),
                                windows[static_cast<std::size_t>(step) % windows.size()]->Xid(),
                                between(-100, 1200), between(-100, 1000));
                    XSync(Client(), False);
                }
                break;
            case 4:
                if (!windows.empty()) windows.erase(windows.begin());
                XSync(Client(), False);
                break;
            default:
                break;
        }
        // Copies of the same areas again and again, as the game is read,
        // and of others.
        ExpectTrueCopy(step % 2 ? kFrame : someRect(), "step " + std::to_string(step));
        ExpectTrueCopy({200, 200, 240, 240}, "step " + std::to_string(step));
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(SharedMemory, ReusedCopies, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Shm" : "GetImage"; });

// A copy is trusted for a short while only, changes reported or not.
TEST_F(BareDesktop, ACopyIsAskedAgainOnceItsTimeIsUp) {
    X11Options options;
    options.reuseUnchangedCopiesFor = milliseconds{500};
    std::string whyNot;
    const auto platform = CreateX11Platform(display_->Name(), whyNot, options);
    ASSERT_TRUE(platform) << whyNot;
    const std::uint64_t before = platform->CopiesAskedOfServer();
    platform->GetScreen().Capture(kFrame);
    platform->GetScreen().Capture(kFrame);
    EXPECT_EQ(platform->CopiesAskedOfServer(), before + 1);
    std::this_thread::sleep_for(milliseconds{700});
    platform->GetScreen().Capture(kFrame);
    EXPECT_EQ(platform->CopiesAskedOfServer(), before + 2);
}

}  // namespace
}  // namespace dw::testing

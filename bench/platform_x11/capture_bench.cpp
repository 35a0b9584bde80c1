// One frame copy (the 535 x 489 game area) and one window snapshot (a whole
// 1280 x 1024 screen), through MIT-SHM and through plain XGetImage, on a
// private Xvfb display.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "bench/ratios/memcpy_reference.h"
#include "bench/ratios/ratio_report.h"
#include "platform/x11/x11_handles.h"
#include "platform/x11/x11_platform.h"
#include "tests/platform_x11/test_display.h"

namespace {

dw::testing::TestDisplay* SharedDisplay(std::string& whyNot) {
    static std::string startError;
    static const std::unique_ptr<dw::testing::TestDisplay> display =
        dw::testing::TestDisplay::Start({}, startError);
    whyNot = startError;
    return display.get();
}

// What happens on the screen between two copies.
enum class Between { Nothing, CellRepainted };

void Capture(benchmark::State& state, int width, int height, bool sharedMemory,
             std::chrono::milliseconds reuseFor, Between between) {
    std::string whyNot;
    dw::testing::TestDisplay* display = SharedDisplay(whyNot);
    if (display == nullptr) {
        state.SkipWithError(("no display: " + whyNot).c_str());
        return;
    }
    dw::X11Options options;
    options.sharedMemory = sharedMemory;
    options.reuseUnchangedCopiesFor = reuseFor;
    const auto platform = dw::CreateX11Platform(display->Name(), whyNot, options);
    if (!platform) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    // Another client that paints one 40 x 40 cell of the copied area, as the
    // game does when a number is daubed.
    const dw::x11::DisplayHandle painter(XOpenDisplay(display->Name().c_str()));
    if (!painter) {
        state.SkipWithError("no second connection");
        return;
    }
    Display* paint = painter.get();
    const GC gc = DefaultGC(paint, DefaultScreen(paint));
    unsigned long colour = 0;

    dw::Screen& screen = platform->GetScreen();
    const dw::Rect rect{0, 0, width, height};
    // Into memory kept from one copy to the next, as the snapshot and the
    // frame are kept.
    dw::PixelImage copy(width, height);
    for (auto _ : state) {
        if (between == Between::CellRepainted) {
            state.PauseTiming();
            colour = (colour + 0x010203) & 0xFFFFFF;
            XSetForeground(paint, gc, colour);
            XFillRectangle(paint, DefaultRootWindow(paint), gc, 200, 200, 40, 40);
            XSync(paint, False);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(screen.CaptureInto(rect, copy, {0, 0}));
        benchmark::DoNotOptimize(copy.Data());
    }
    if (platform->UsesSharedMemory() != sharedMemory) {
        state.SkipWithError("shared memory was not used");
    }
    if (between == Between::CellRepainted &&
        copy.At(210, 210) != static_cast<dw::PixelImage::Pixel>(colour)) {
        state.SkipWithError("the copy missed the last change");
    }
    state.SetBytesProcessed(state.iterations() * width * height * 4);
}

// The check before a press: the same area copied afresh through the
// backend, while kept copies exist, side by side with a bare XShmGetImage.
void FreshCapture(benchmark::State& state, int width, int height) {
    std::string whyNot;
    dw::testing::TestDisplay* display = SharedDisplay(whyNot);
    if (display == nullptr) {
        state.SkipWithError(("no display: " + whyNot).c_str());
        return;
    }
    const auto platform = dw::CreateX11Platform(display->Name(), whyNot, dw::X11Options{});
    if (!platform) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    dw::Screen& screen = platform->GetScreen();
    const dw::Rect rect{0, 0, width, height};
    dw::PixelImage copy(width, height);
    screen.CaptureInto(rect, copy, {0, 0});
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.CaptureFresh(rect, copy, {0, 0}));
        benchmark::DoNotOptimize(copy.Data());
    }
    if (screen.ReuseStopped()) state.SkipWithError("a still screen stopped the reuse");
    state.SetBytesProcessed(state.iterations() * width * height * 4);
}
BENCHMARK_CAPTURE(FreshCapture, Frame535x489, 535, 489)->Unit(benchmark::kMicrosecond);

// A connection to the shared display of the benchmark's own; null when
// there is none (the benchmark is then skipped with the reason).
dw::x11::DisplayHandle ConnectionOfItsOwn(benchmark::State& state) {
    std::string whyNot;
    dw::testing::TestDisplay* display = SharedDisplay(whyNot);
    if (display == nullptr) {
        state.SkipWithError(("no display: " + whyNot).c_str());
        return {};
    }
    return dw::x11::DisplayHandle(XOpenDisplay(display->Name().c_str()));
}

// The server's part alone: XShmGetImage into a shared segment, no conversion.
void BM_BareShmGetImage535x489(benchmark::State& state) {
    const dw::x11::DisplayHandle connection = ConnectionOfItsOwn(state);
    if (!connection || !XShmQueryExtension(connection.get())) {
        state.SkipWithError("no shared memory");
        return;
    }
    Display* dpy = connection.get();
    const int screen = DefaultScreen(dpy);
    XShmSegmentInfo info{};
    XImage* image = XShmCreateImage(dpy, DefaultVisual(dpy, screen),
                                    static_cast<unsigned>(DefaultDepth(dpy, screen)), ZPixmap,
                                    nullptr, &info, 535, 489);
    info.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * 489,
                        IPC_CREAT | 0600);
    info.shmaddr = image->data = static_cast<char*>(shmat(info.shmid, nullptr, 0));
    info.readOnly = False;
    XShmAttach(dpy, &info);
    XSync(dpy, False);
    shmctl(info.shmid, IPC_RMID, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(XShmGetImage(dpy, DefaultRootWindow(dpy), image, 0, 0, AllPlanes));
        benchmark::DoNotOptimize(image->data);
    }
    XShmDetach(dpy, &info);
    XSync(dpy, False);
    image->data = nullptr;
    XDestroyImage(image);
    shmdt(info.shmaddr);
}
BENCHMARK(BM_BareShmGetImage535x489)->Unit(benchmark::kMicrosecond);

// A still screen read as it was before every kept copy waited for a round
// trip: a look at the socket for reports, then one pass over the copy.
void BM_ReuseWithoutRoundTrip535x489(benchmark::State& state) {
    const dw::x11::DisplayHandle connection = ConnectionOfItsOwn(state);
    if (!connection) {
        state.SkipWithError("no connection");
        return;
    }
    const dw::PixelImage kept(535, 489, 0x336699);
    dw::PixelImage copy(535, 489);
    for (auto _ : state) {
        benchmark::DoNotOptimize(XEventsQueued(connection.get(), QueuedAfterReading));
        std::memcpy(copy.Data(), kept.Data(), std::size_t{535} * 489 * 4);
        benchmark::DoNotOptimize(copy.Data());
    }
}
BENCHMARK(BM_ReuseWithoutRoundTrip535x489)->Unit(benchmark::kMicrosecond);

constexpr std::chrono::milliseconds kDefaultReuse = dw::X11Options{}.reuseUnchangedCopiesFor;
constexpr std::chrono::milliseconds kAskEveryTime{0};

// The screen as Daubwise reads it while the game stands still between two
// calls, and while one cell changes between every two copies.
BENCHMARK_CAPTURE(Capture, Frame535x489Shm, 535, 489, true, kDefaultReuse, Between::Nothing)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Capture, Frame535x489ShmCellChanged, 535, 489, true, kDefaultReuse,
                  Between::CellRepainted)
    ->Unit(benchmark::kMicrosecond);
// Every copy asked of the server: its round trip and its own pass.
BENCHMARK_CAPTURE(Capture, Frame535x489ShmAskedEachTime, 535, 489, true, kAskEveryTime,
                  Between::Nothing)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Capture, Frame535x489GetImage, 535, 489, false, kAskEveryTime, Between::Nothing)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Capture, Window1280x1024ShmAskedEachTime, 1280, 1024, true, kAskEveryTime,
                  Between::Nothing)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Capture, Window1280x1024GetImage, 1280, 1024, false, kAskEveryTime,
                  Between::Nothing)
    ->Unit(benchmark::kMicrosecond);

// The physical limit of a frame copy: one pass over its bytes.
void BM_MemcpyFrame535x489(benchmark::State& state) {
    dw::bench::MemcpyReference(state, std::size_t{535} * 489 * 4);
}
BENCHMARK(BM_MemcpyFrame535x489)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return dw::bench::RunAndPrintRatios(
        argc, argv,
        {
            {"MIT-SHM capture of 535 x 489 / XGetImage of the same area", "Capture/Frame535x489Shm",
             "Capture/Frame535x489GetImage", 0.33, true},
            {"MIT-SHM capture of 535 x 489 / memcpy of the same bytes", "Capture/Frame535x489Shm",
             "BM_MemcpyFrame535x489", 2, true},
            {"  the same with a 40 x 40 cell changed between copies / memcpy",
             "Capture/Frame535x489ShmCellChanged", "BM_MemcpyFrame535x489", 0, true},
            {"  the same asked of the server every time / memcpy",
             "Capture/Frame535x489ShmAskedEachTime", "BM_MemcpyFrame535x489", 0, true},
            {"  the same asked of the server every time / XGetImage",
             "Capture/Frame535x489ShmAskedEachTime", "Capture/Frame535x489GetImage", 0, true},
            {"fresh copy of 535 x 489 through the backend / bare XShmGetImage of it",
             "FreshCapture/Frame535x489", "BM_BareShmGetImage535x489", 1.5, true},
            {"still-screen read after a round trip / reuse without the round trip",
             "Capture/Frame535x489Shm", "BM_ReuseWithoutRoundTrip535x489", 2, true},
        });
}

// The reference of the locate figures: the anchor searched the way a user
// would script a bot, with OpenCV's matchTemplate (squared differences) and
// minMaxLoc over the same region of the same picture, on one thread.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "bench/engine/locate_scene.h"
#include "vision/ext_bitmap.h"
#include "vision/game_screen.h"

namespace dw {
namespace {

// Blue, green, red bytes: OpenCV's own pixel order.
cv::Mat ToBgr(const PixelImage& image) {
    cv::Mat bgr(image.Height(), image.Width(), CV_8UC3);
    for (int y = 0; y < image.Height(); ++y) {
        auto* row = bgr.ptr<cv::Vec3b>(y);
        for (int x = 0; x < image.Width(); ++x) {
            const PixelImage::Pixel p = image.At(x, y);
            row[x] = cv::Vec3b(static_cast<uchar>(p), static_cast<uchar>(p >> 8),
                               static_cast<uchar>(p >> 16));
        }
    }
    return bgr;
}

// The region of a phase, inclusive, in the window snapshot (one column and
// one row larger than the window).
void OpenCvPhase(benchmark::State& state, int left, int top, int right, int bottom) {
    PixelImage snapshot(bench::kFullHd.width + 1, bench::kFullHd.height + 1);
    const PixelImage picture = bench::FullHdPicture();
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) snapshot.At(x, y) = picture.At(x, y);
    }
    const cv::Mat image = ToBgr(snapshot);
    const cv::Mat pattern = ToBgr(LoadTemplateImage(kAnchorTemplateA));
    const cv::Mat region = image(cv::Rect(left, top, right - left + 1, bottom - top + 1));
    cv::Mat result;
    // One thread, as the locator has: the figure compares work, not cores.
    cv::setNumThreads(1);
    for (auto _ : state) {
        cv::matchTemplate(region, pattern, result, cv::TM_SQDIFF);
        double best = 0;
        cv::Point at;
        cv::minMaxLoc(result, &best, nullptr, &at, nullptr);
        benchmark::DoNotOptimize(best);
        benchmark::DoNotOptimize(at);
    }
}

constexpr int kW = bench::kFullHd.width;
constexpr int kH = bench::kFullHd.height;
BENCHMARK_CAPTURE(OpenCvPhase, Quarter, 0, 0, kW / 2, kH / 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCvPhase, VerticalSeamBand, kW / 2 - 30, 0, kW / 2 + 30, kH)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw

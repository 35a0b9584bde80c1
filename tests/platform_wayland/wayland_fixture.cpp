/*
 * Gives a test its own desktop session and, for WaylandDesktop, a platform connected to it and a
 * pattern window to look at. The session program reports through an environment file, whose
 * variables are copied into this process so that the platform and later child processes reach that
 * session. After that the test and the pattern window talk through files in folder_: requests go
 * in by requests.txt, and what the window saw or drew comes back in events.txt. Waits poll against
 * a deadline, and teardown runs in the reverse order of setup.
 */
#include "tests/platform_wayland/wayland_fixture.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/platform_wayland/pattern.h"

namespace dw::testing {
namespace {

// Generous: the session starts on a busy machine. Only a broken session
// takes this long.
constexpr auto kStartWait = std::chrono::seconds(60);
constexpr auto kEventWait = std::chrono::seconds(20);
constexpr auto kPoll = std::chrono::milliseconds(50);

// Compares whole pixel values, so the top byte must be zero as in PatternPixel. The bounds check
// comes first because the rows are read through a raw pointer.
bool PatternAt(const PixelImage& screen, int left, int top) {
    if (left + kPatternWidth > screen.Width() || top + kPatternHeight > screen.Height())
        return false;
    for (int y = 0; y < kPatternHeight; ++y) {
        const PixelImage::Pixel* row = screen.Row(top + y) + left;
        for (int x = 0; x < kPatternWidth; ++x) {
            if (row[x] != PatternPixel(x, y)) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Point> FindPattern(const PixelImage& screen) {
    for (int y = 0; y + kPatternHeight <= screen.Height(); ++y) {
        for (int x = 0; x + kPatternWidth <= screen.Width(); ++x) {
            // Two cheap probes, 0x000040 and then 0x010040 to its right, rule out most positions
            // before the full comparison of 300,000 pixels.
            if (screen.At(x, y) == PatternPixel(0, 0) &&
                screen.At(x + 1, y) == PatternPixel(1, 0) && PatternAt(screen, x, y)) {
                return Point{x, y};
            }
        }
    }
    return std::nullopt;
}

void WaylandSessionOnly::SetUp() {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // reuse the name, so a session.env left over from the last test would end the wait below at
    // once.
    folder_ = std::filesystem::temp_directory_path() /
              ("daubwise-wayland-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    const std::filesystem::path environmentFile = folder_ / "session.env";
    session_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{DAUBWISE_WAYLAND_TEST_SESSION, environmentFile.string()});
    ASSERT_TRUE(session_->Started());
    const auto deadline = std::chrono::steady_clock::now() + kStartWait;
    while (!std::filesystem::exists(environmentFile)) {
        if (const auto status = session_->ExitStatus()) {
            // Status 77 is the session program's way to say that it can't run here; another early
            // exit is a failure.
            if (*status == 77) GTEST_SKIP() << "the headless GNOME session's programs are missing";
            FAIL() << "the headless GNOME session did not start (" << *status << ")";
        }
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no headless GNOME session";
        std::this_thread::sleep_for(kPoll);
    }
    std::ifstream in(environmentFile);
    for (std::string line; std::getline(in, line);) {
        // Splits at the first '=' only, so a value may hold more of them: "A=b=c" sets A to "b=c".
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        ::setenv(line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(), 1);
    }
    ::unsetenv("DISPLAY");
}

void WaylandSessionOnly::TearDown() {
    // The session ends before its folder is removed. The error_code overload keeps a failed
    // removal from throwing.
    session_.reset();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

void WaylandDesktop::SetUp() {
    WaylandSessionOnly::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    std::string whyNot;
    WaylandOptions options;
    options.session = WaylandSession::Mutter;
    platform_ = CreateWaylandPlatform(options, whyNot);
    ASSERT_NE(platform_, nullptr) << whyNot;
}

// Clients go before the session they are connected to. GoogleTest also calls this after a failed
// or skipped SetUp, when the pointers may still be null; reset() accepts that.
void WaylandDesktop::TearDown() {
    window_.reset();
    platform_.reset();
    WaylandSessionOnly::TearDown();
}

std::optional<Point> WaylandDesktop::ShowPatternWindow(Painting painting) {
    const std::filesystem::path events = folder_ / "events.txt";
    std::vector<std::string> arguments{DAUBWISE_PATTERN_WINDOW, events.string()};
    if (painting == Painting::OnRequest) {
        arguments.push_back("changes");
        arguments.push_back((folder_ / "requests.txt").string());
    }
    window_ = std::make_unique<ChildProcess>(arguments,
                                             std::vector<std::string>{"QT_QPA_PLATFORM=wayland"});
    const Rect screen{0, 0, Platform().GetScreen().ScreenSize().width,
                      Platform().GetScreen().ScreenSize().height};
    const auto deadline = std::chrono::steady_clock::now() + kStartWait;
    while (std::chrono::steady_clock::now() < deadline) {
        // A window program that has ended will never show its pattern, so there is no point in
        // waiting out the deadline.
        if (window_->ExitStatus()) return std::nullopt;
        PixelImage copy(screen.Width(), screen.Height());
        if (Platform().GetScreen().CaptureFresh(screen, copy, {0, 0})) {
            if (const auto found = FindPattern(copy)) return found;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
}

// Reads the file from the start on each pass. After the deadline it returns what there is, perhaps
// fewer than `count` lines, so callers must check the size.
std::vector<std::string> WaylandDesktop::EventLines(std::size_t count) {
    std::vector<std::string> lines;
    const auto deadline = std::chrono::steady_clock::now() + kEventWait;
    while (std::chrono::steady_clock::now() < deadline) {
        lines.clear();
        std::ifstream in(folder_ / "events.txt");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        if (lines.size() >= count) break;
        std::this_thread::sleep_for(kPoll);
    }
    return lines;
}

bool WaylandDesktop::ChangeTwiceAndWait() {
    {
        // The inner block closes the stream, which writes the line out before the wait begins.
        std::ofstream requests(folder_ / "requests.txt", std::ios::app);
        requests << "change\n";
    }
    ++changesAsked_;
    // Each request moves the window two steps on, so the second one waits for "still 4". The
    // running number keeps older lines in events.txt from passing as the answer.
    const std::string still = "still " + std::to_string(2 * changesAsked_);
    const auto deadline = std::chrono::steady_clock::now() + kEventWait;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(folder_ / "events.txt");
        for (std::string line; std::getline(in, line);) {
            if (line == still) return true;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

}  // namespace dw::testing

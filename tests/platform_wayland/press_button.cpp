// Presses a button of the daubwise window on the test session's screen as a
// user would: it looks for the button's picture from the skin in the
// screen cast, then clicks its middle with the pointer, through GNOME
// Mutter's own remote desktop (a second client of the session, as
// wayland_portal_answer is), and prints where it clicked.
//
//   wayland_press_button start|stop|close [SECONDS]
//
// "close" clicks the window's status line (below the Start button) and
// presses Esc. Exits 0 once it clicked, 1 when the button did not show
// within SECONDS (default 60).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/command_ids.h"
#include "platform/wayland/mutter_session.h"
#include "platform/wayland/wayland_platform.h"
#include "vision/ext_bitmap.h"

namespace {

using namespace dw;

constexpr auto kPoll = std::chrono::milliseconds(300);
// From the middle of the Start button to the status line, in skin pixels.
constexpr Point kStatusLineFromStart{-145, 69};
constexpr int kKeyEscape = 1;

// At least this share of the picture's pixels must be the button's: the
// window may be drawn a little differently at its edges (a rounded corner).
constexpr double kMatchingShare = 0.97;

bool MatchesAt(const PixelImage& screen, const PixelImage& button, int left, int top) {
    const int allowed = static_cast<int>(button.Width() * button.Height() * (1 - kMatchingShare));
    int differing = 0;
    for (int y = 0; y < button.Height(); ++y) {
        const PixelImage::Pixel* row = screen.Row(top + y) + left;
        for (int x = 0; x < button.Width(); ++x) {
            differing += (row[x] & 0xFFFFFFu) != (button.At(x, y) & 0xFFFFFFu);
            if (differing > allowed) return false;
        }
    }
    return true;
}

std::optional<Point> FindButton(const PixelImage& screen, const PixelImage& button) {
    const Point probe{button.Width() / 2, button.Height() / 2};
    const PixelImage::Pixel probed = button.At(probe.x, probe.y) & 0xFFFFFFu;
    for (int y = 0; y + button.Height() <= screen.Height(); ++y) {
        for (int x = 0; x + button.Width() <= screen.Width(); ++x) {
            if ((screen.At(x + probe.x, y + probe.y) & 0xFFFFFFu) != probed) continue;
            if (MatchesAt(screen, button, x, y)) return Point{x + probe.x, y + probe.y};
        }
    }
    return std::nullopt;
}

// Esc to the window that has the keyboard. The platform's input sends only
// the keys Daubwise itself needs, so this goes through a session of its own.
bool PressEscape() {
    std::string whyNot;
    const auto session = wayland::OpenMutterSession(whyNot);
    if (!session) return false;
    // The compositor loses a session's first key.
    session->KeyboardKeycode(wayland::kKeyLeftShift, true);
    session->KeyboardKeycode(wayland::kKeyLeftShift, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return session->KeyboardKeycode(kKeyEscape, true) &&
           session->KeyboardKeycode(kKeyEscape, false);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view which = argc >= 2 ? argv[1] : "";
    const bool close = which == "close";
    const ButtonLook* look = which == "start" || close ? &kStartLook
                             : which == "stop"         ? &kStopLook
                                                       : nullptr;
    if (look == nullptr) {
        std::fprintf(stderr, "usage: wayland_press_button start|stop|close [SECONDS]\n");
        return 2;
    }
    const auto wait = std::chrono::seconds(argc >= 3 ? std::atoi(argv[2]) : 60);
    std::string whyNot;
    WaylandOptions options;
    options.session = WaylandSession::Mutter;
    const auto platform = CreateWaylandPlatform(options, whyNot);
    if (!platform) {
        std::fprintf(stderr, "wayland_press_button: %s\n", whyNot.c_str());
        return 1;
    }
    // The button as it looks with the pointer away, and with it over.
    const PixelImage normal = LoadCompiledImage(look->pictures[0]);
    const PixelImage hover = LoadCompiledImage(look->pictures[1]);
    if (normal.IsEmpty() || hover.IsEmpty()) return 1;
    Screen& screen = platform->GetScreen();
    const Size size = screen.ScreenSize();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        // A picture drawn for this look: on a screen that stands still the
        // compositor may never send the one that shows the window's opening.
        PixelImage shown(size.width, size.height);
        if (!screen.CaptureFresh({0, 0, size.width, size.height}, shown, {0, 0})) {
            std::this_thread::sleep_for(kPoll);
            continue;
        }
        auto at = FindButton(shown, normal);
        if (!at) at = FindButton(shown, hover);
        if (!at) {
            std::this_thread::sleep_for(kPoll);
            continue;
        }
        if (close) *at = {at->x + kStatusLineFromStart.x, at->y + kStatusLineFromStart.y};
        Input& input = platform->GetInput();
        input.MoveCursor(*at);
        platform->GetClock().Sleep(150);
        input.SetButton(MouseButton::Left, true);
        platform->GetClock().Sleep(80);
        input.SetButton(MouseButton::Left, false);
        platform->GetClock().Sleep(150);
        // The pointer leaves the window again, as a user's hand would.
        input.MoveCursor({size.width - 10, size.height - 10});
        std::printf("%d %d\n", at->x, at->y);
        return close && !PressEscape() ? 1 : 0;
    }
    std::fprintf(stderr, "wayland_press_button: no %s button showed\n", look->caption.data());
    return 1;
}

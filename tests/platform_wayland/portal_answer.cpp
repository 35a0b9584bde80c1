// Answers the GNOME desktop portal's "Remote desktop" dialog as a user
// would, with the pointer: waits until the dialog shows, then either turns
// on "Allow remote interaction" and presses Share, or presses Cancel. It
// sees and clicks through GNOME Mutter's own remote desktop, as a second
// client of the session.
//
//   wayland_portal_answer share|share-screen-only|cancel
//
// Exits 0 once it pressed the button, 1 when no dialog showed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/wayland/wayland_platform.h"

namespace {

using namespace dw;

constexpr auto kDialogWait = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(200);
// How many times the switch is looked at after a click before it is taken
// as still off: some three seconds.
constexpr int kSwitchLooks = 15;

// The accent blue of GNOME's suggested buttons and switched-on switches.
bool IsAccentBlue(PixelImage::Pixel pixel) {
    const int red = static_cast<int>((pixel >> 16) & 0xFF);
    const int green = static_cast<int>((pixel >> 8) & 0xFF);
    const int blue = static_cast<int>(pixel & 0xFF);
    return std::abs(red - 0x35) < 16 && std::abs(green - 0x84) < 16 && std::abs(blue - 0xE4) < 16;
}

// The bounding box of the accent-blue pixels inside `area`.
Rect BlueBox(const PixelImage& screen, const Rect& area) {
    Rect box{area.right, area.bottom, area.left, area.top};
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, screen.Height()); ++y) {
        for (int x = std::max(area.left, 0); x < std::min(area.right, screen.Width()); ++x) {
            if (!IsAccentBlue(screen.At(x, y))) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    return box;
}

Point Centre(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Click(Platform& platform, Point at) {
    Input& input = platform.GetInput();
    input.MoveCursor(at);
    platform.GetClock().Sleep(150);
    input.SetButton(MouseButton::Left, true);
    platform.GetClock().Sleep(80);
    input.SetButton(MouseButton::Left, false);
    platform.GetClock().Sleep(150);
}

// A picture the compositor drew for this look: a switch just clicked must
// not be judged by a picture from before the click.
PixelImage ScreenNow(Platform& platform) {
    const Size size = platform.GetScreen().ScreenSize();
    PixelImage shown(size.width, size.height);
    if (!platform.GetScreen().CaptureFresh({0, 0, size.width, size.height}, shown, {0, 0})) {
        return {};
    }
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view answer = argc == 2 ? argv[1] : "";
    const bool share = answer == "share";
    const bool screenOnly = answer == "share-screen-only";
    if (!share && !screenOnly && answer != "cancel") {
        std::fprintf(stderr, "usage: wayland_portal_answer share|share-screen-only|cancel\n");
        return 2;
    }
    std::string whyNot;
    WaylandOptions options;
    options.session = WaylandSession::Mutter;
    const auto platform = CreateWaylandPlatform(options, whyNot);
    if (!platform) {
        std::fprintf(stderr, "wayland_portal_answer: %s\n", whyNot.c_str());
        return 1;
    }
    // Before anything is switched on, the one blue thing is the Share button
    // in the dialog's header bar; the rest of the dialog lies at fixed
    // offsets from it.
    const auto deadline = std::chrono::steady_clock::now() + kDialogWait;
    std::optional<Rect> shareButton;
    while (!shareButton && std::chrono::steady_clock::now() < deadline) {
        const PixelImage screen = ScreenNow(*platform);
        const Rect box = BlueBox(screen, {0, 0, screen.Width(), screen.Height()});
        // A button, not a stray pixel: the header bar's button is 80 x 34.
        if (box.Width() > 40 && box.Width() < 200 && box.Height() > 20 && box.Height() < 60) {
            shareButton = box;
        } else {
            std::this_thread::sleep_for(kPoll);
        }
    }
    if (!shareButton) {
        std::fprintf(stderr, "wayland_portal_answer: no portal dialog showed\n");
        return 1;
    }
    const Point shareAt = Centre(*shareButton);
    if (screenOnly) {
        Click(*platform, shareAt);
        return 0;
    }
    if (!share) {
        Click(*platform, {shareAt.x - 423, shareAt.y});
        return 0;
    }
    // "Allow remote interaction" is off until switched on; the switch turns
    // blue once it is on (the click may land before the dialog takes input:
    // then again). A loaded machine may draw the switch late, and the cast
    // may hold back the picture of a change that came right after another:
    // the switch is watched a while, the pointer moving over it so that the
    // dialog draws again, before it is clicked again, since a second click
    // would turn it off.
    const Point toggleAt{shareAt.x - 23, shareAt.y + 200};
    const Rect toggleArea{toggleAt.x - 30, toggleAt.y - 20, toggleAt.x + 30, toggleAt.y + 20};
    const auto switchedOn = [&] {
        for (int look = 0; look < kSwitchLooks; ++look) {
            if (!BlueBox(ScreenNow(*platform), toggleArea).IsEmpty()) return true;
            platform->GetInput().MoveCursor({toggleAt.x + (look % 2 == 0 ? 3 : -3), toggleAt.y});
            std::this_thread::sleep_for(kPoll);
        }
        return false;
    };
    while (std::chrono::steady_clock::now() < deadline && !switchedOn()) Click(*platform, toggleAt);
    Click(*platform, shareAt);
    return 0;
}

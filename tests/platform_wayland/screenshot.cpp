// Writes the test session's screen, as its screen cast shows it, to a PPM
// file (the scripts turn it into PNG), through GNOME Mutter's own remote
// desktop.
//
//   wayland_screenshot FILE.ppm
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/wayland/wayland_platform.h"

int main(int argc, char** argv) {
    using namespace dw;
    if (argc != 2) {
        std::fprintf(stderr, "usage: wayland_screenshot FILE.ppm\n");
        return 2;
    }
    std::string whyNot;
    WaylandOptions options;
    options.session = WaylandSession::Mutter;
    const auto platform = CreateWaylandPlatform(options, whyNot);
    if (!platform) {
        std::fprintf(stderr, "wayland_screenshot: %s\n", whyNot.c_str());
        return 1;
    }
    Screen& screen = platform->GetScreen();
    const Size size = screen.ScreenSize();
    const PixelImage shown = screen.Capture({0, 0, size.width, size.height});
    if (shown.IsEmpty()) return 1;
    std::ofstream out(argv[1], std::ios::binary);
    out << "P6\n" << shown.Width() << ' ' << shown.Height() << "\n255\n";
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            const PixelImage::Pixel p = shown.At(x, y);
            out.put(static_cast<char>((p >> 16) & 0xFF));
            out.put(static_cast<char>((p >> 8) & 0xFF));
            out.put(static_cast<char>(p & 0xFF));
        }
    }
    return out ? 0 : 1;
}

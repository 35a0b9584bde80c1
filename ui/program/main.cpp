// daubwise: the desktop assistant's window on the X11 or the Wayland desktop
// (--desktop; by default the session's own). At the end it prints the games
// and tokens it counted as "games=N tokens=N". When the Wayland desktop
// refuses it, the window still opens and its status line says why. It
// takes Qt's options (-geometry) and --help and --version.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "app/user_pack_start.h"
#include "platform/virtual/refused_platform.h"
#include "platform/x11/x11_platform.h"
#ifdef DAUBWISE_WITH_WAYLAND_BACKEND
#include "platform/wayland/wayland_platform.h"
#include "platform/wayland/wayland_token_file.h"
#endif
#include "settings/app_paths.h"
#include "settings/config_file.h"
#include "ui/main_window.h"
#include "ui/program/command_line.h"
#ifdef DAUBWISE_WITH_WINDOW_EXTRAS
#include "app/project_links.h"
#include "ui/extras/qt_window_extras.h"
#endif

namespace {

// Whether the command line places the window (the toolkit's -geometry).
bool PlaceGiven(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-geometry" || argument == "--geometry" || argument == "-qwindowgeometry" ||
            argument == "--qwindowgeometry")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    dw::ui::AnswerInformationOptions(argc, argv);
    std::string whyNot;
    const std::string desktop = dw::ui::ChosenDesktop(argc, argv);
    std::unique_ptr<dw::Platform> platform;
    if (desktop == "wayland") {
#ifdef DAUBWISE_WITH_WAYLAND_BACKEND
        dw::WaylandOptions options;
        options.session = dw::ui::ChosenWaylandSession(argc, argv) == "mutter"
                              ? dw::WaylandSession::Mutter
                              : dw::WaylandSession::Portal;
        options.tokenFile = dw::WaylandTokenFile(dw::SettingsFolder());
        platform = dw::CreateWaylandPlatform(options, whyNot);
        // The window stays and its status line says why: the user may not
        // have meant to refuse, and a window that vanishes tells nothing.
        if (!platform) {
            std::fprintf(stderr, "daubwise: %s\n", whyNot.c_str());
            platform = std::make_unique<dw::RefusedPlatform>(whyNot);
        }
#else
        whyNot = "this build has no Wayland support; start it with --desktop x11";
#endif
    } else {
        platform = dw::CreateX11Platform("", whyNot);
    }
    if (!platform) {
        std::fprintf(stderr, "daubwise: %s\n", whyNot.c_str());
        return 2;
    }
    // Before the window's board loads its templates, as daubwise-cli does.
    const std::size_t packTemplates = dw::LoadUserPackAtStart(dw::SettingsFolder()).size();

    // On X11 the window must be an X11 window, so that the game search on the
    // same display can tell it from the game's. On Wayland it is a native
    // window: the game is searched for in the monitor's pixels.
    if (desktop == "x11" && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    const bool placeGiven = PlaceGiven(argc, argv);
    QApplication application(argc, argv);
    dw::ui::CheckCommandLine(application);
    QApplication::setDesktopFileName("org.daubwise.Daubwise");

#ifdef DAUBWISE_WITH_WINDOW_EXTRAS
    dw::QtWindowExtras extras(dw::CConfig(), {std::string(dw::kTickerUrl), {}});
    dw::ui::MainWindow window(*platform, dw::CConfig(), &extras, placeGiven);
    extras.Attach(window);
#else
    dw::ui::MainWindow window(*platform, dw::CConfig(), nullptr, placeGiven);
#endif
    window.show();
    window.SetStatusText(1, dw::UserPackSummary(packTemplates));
    const int status = QApplication::exec();
    // What this session won, for the log of whoever started the program.
    const dw::CRazurerIdoruBoard& board = window.Controller().Board();
    std::printf("games=%d tokens=%d\n", board.gamesPlayed.load(), board.tokensWon.load());
    return status;
}

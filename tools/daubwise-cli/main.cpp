// daubwise-cli: Daubwise without its window, for players and for diagnosis.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_version.h"
#include "tools/daubwise-cli/cli_options.h"
#include "tools/daubwise-cli/learn_run.h"
#include "tools/daubwise-cli/pack_commands.h"
#include "tools/daubwise-cli/play_run.h"
#include "tools/daubwise-cli/read_run.h"
#ifdef DAUBWISE_CLI_X11
#include "tools/daubwise-cli/x11_run.h"
#endif
#ifdef DAUBWISE_CLI_WAYLAND
#include "tools/daubwise-cli/wayland_run.h"
#endif
#ifdef DAUBWISE_CLI_WIN32
#include "tools/daubwise-cli/win32_run.h"
#endif

// Picks the run for the parsed command and returns its exit code; 2 stands for a command line, or
// a build, that cannot do what was asked. For play the summary goes to stdout and the progress to
// stderr, so the summary can be piped on its own.
int main(int argc, char** argv) {
    using namespace dw::cli;
    // Tested before ParseOptions, which would call --version an unknown command. It counts only as
    // the sole argument.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "daubwise-cli " DAUBWISE_VERSION "\n";
        return 0;
    }
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseOptions(arguments, error);
    if (!options) {
        std::cerr << "daubwise-cli: " << error << "\n\n" << kUsage;
        return 2;
    }
    if (options->command == Command::Help) {
        std::cout << kUsage;
        return 0;
    }
    // These commands return before the user's pack is loaded for a run: cut and pack-status go to
    // the pack's files themselves.
    if (options->command == Command::Cut) return RunCut(*options, std::cout, std::cerr);
    if (options->command == Command::PackStatus) return RunPackStatus(*options, std::cout);
    if (options->command == Command::Learn) {
        if (options->desktop != Desktop::Virtual) {
            std::cerr << "daubwise-cli: learn watches the virtual desktop only so far\n";
            return 2;
        }
        return RunLearn(*options, std::cin, std::cout);
    }
    // Like Daubwise itself, the runs see the game through the user's pack.
    LoadUserPackForRun(*options);
    if (options->desktop == Desktop::X11) {
#ifdef DAUBWISE_CLI_X11
        return RunOnX11(*options, std::cout, std::cerr);
#else
        std::cerr << "daubwise-cli: this build has no X11 support; use --desktop virtual\n";
        return 2;
#endif
    }
    if (options->desktop == Desktop::Wayland) {
#ifdef DAUBWISE_CLI_WAYLAND
        return RunOnWayland(*options, std::cout, std::cerr);
#else
        std::cerr << "daubwise-cli: this build has no Wayland support\n";
        return 2;
#endif
    }
    if (options->desktop == Desktop::Win32) {
#ifdef DAUBWISE_CLI_WIN32
        return RunOnWin32(*options, std::cout, std::cerr);
#else
        std::cerr << "daubwise-cli: --desktop win32 needs the Windows build\n";
        return 2;
#endif
    }
    // Only the virtual desktop is left here, since the branches above return whether or not the
    // support is built in. ParseOptions refuses screenshot on the virtual desktop, so what is not
    // read must be play.
    if (options->command == Command::Read) return RunRead(*options, std::cout, std::cerr);

    const PlaySummary summary = RunPlay(*options, std::cerr);
    std::cout << FormatSummary(summary) << std::endl;
    return summary.Passed() ? 0 : 1;
}

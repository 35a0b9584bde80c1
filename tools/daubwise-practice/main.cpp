// The practice table from the command line. --dump-screens writes one BMP
// per screen look, plus the screens that one seeded game passes through
// while the scripted player plays it, so that a person can look at them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "app/program_version.h"
#include "platform/virtual/virtual_clock.h"
#include "practice/practice_table.h"
#include "practice/scenes.h"
#include "practice/scripted_player.h"
#include "practice/table_painter.h"
#include "tools/write_bitmap.h"
#ifdef DAUBWISE_PRACTICE_WINDOW
#include "practice/window/practice_app.h"
#endif
#ifdef DAUBWISE_PRACTICE_WEB
#include "practice/web/serve_app.h"
#endif

namespace {

using namespace dw::practice;

// The table at about three times its pace, for runs that must be short:
// a round takes some twenty seconds instead of a minute.
void UseQuickPace(TableOptions& options) {
    // 800 ms stands against the default 2500 between balls, a little under a third.
    options.ballIntervalMs = 800;
    options.opponentDelayMs = 600;
    options.endOfRoundMs = 2000;
    options.interludeMs = 1500;
    options.loadingMs = 1000;
    options.lobbyMs = 2000;
}

// Returns the exit code for a wrong command line, so that callers can print and leave in one
// statement. The program name is passed three times, once for each %s.
int Usage(const char* program) {
    std::fprintf(
        stderr,
        "usage: %s [--referee FILE] [--seed N] [--cards 1|3|6] [--theme standard|alt]\n"
        "          [--ball-ms MS] [--pace quick] [--idle-ms MS] [--state FILE]\n"
        "       %s --serve [--port N] [--referee FILE] [--seed N] [--cards 1|3|6]\n"
        "          [--theme standard|alt] [--ball-ms MS] [--pace quick] [--wait-for-player]\n"
        "       %s --dump-screens DIR [--seed N] [--cards 1|3|6] [--theme standard|alt]\n"
        "  opens the practice table in a window; prints the referee's tally at\n"
        "  the end and keeps it in FILE while playing\n"
        "  --serve serves the table as a web page on 127.0.0.1 instead (port 0,\n"
        "  the default, takes a free port) and prints the page's address\n"
        "  --ball-ms sets the time between two called balls (default 2500)\n"
        "  --wait-for-player opens the first round paused, on the Resume dialog\n"
        "  --dump-screens writes one BMP per screen of the practice table into DIR\n"
        "  --theme alt draws the game in its other look\n"
        "  --pace quick plays about three times as fast\n"
        "  --idle-ms sets how long the game waits without a click before it pauses\n"
        "          (default 90000)\n"
        "  --state keeps in FILE what the table shows and what a player would click\n",
        program, program, program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path refereeFile;
    std::filesystem::path stateFile;
    TableOptions options;
    bool serve = false;
    int port = 0;
    // Answered only as the sole argument; the loop below does not know this option.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("daubwise-practice " DAUBWISE_VERSION "\n");
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The two options without a value are handled first, because everything after them takes
        // the next argument as its value.
        if (arg == "--serve") {
            serve = true;
            continue;
        }
        if (arg == "--wait-for-player") {
            options.waitForPlayer = true;
            continue;
        }
        // An option in last place has no value left to take.
        if (i + 1 >= argc) return Usage(argv[0]);
        // Advancing i here makes the loop step over the value: with --seed 7 --cards 3, i goes
        // from 1 to 2, and the next round starts at 3.
        const char* value = argv[++i];
        if (arg == "--dump-screens") {
            folder = value;
        } else if (arg == "--referee") {
            refereeFile = value;
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (arg == "--port") {
            char* end = nullptr;
            const long number = std::strtol(value, &end, 10);
            // The first test catches an empty value, which strtol would turn into 0, a valid port;
            // the second catches trailing characters, as in 80x.
            if (*value == '\0' || *end != '\0' || number < 0 || number > 65535)
                return Usage(argv[0]);
            port = static_cast<int>(number);
        } else if (arg == "--ball-ms") {
            char* end = nullptr;
            const unsigned long ms = std::strtoul(value, &end, 10);
            // strtoul accepts a minus sign and wraps, so -5 becomes a huge number and fails the
            // upper bound.
            if (*value == '\0' || *end != '\0' || ms < 100 || ms > 60000) return Usage(argv[0]);
            options.ballIntervalMs = static_cast<std::uint32_t>(ms);
        } else if (arg == "--state") {
            stateFile = value;
        } else if (arg == "--idle-ms") {
            char* end = nullptr;
            const unsigned long ms = std::strtoul(value, &end, 10);
            // From one second to ten minutes.
            if (*value == '\0' || *end != '\0' || ms < 1000 || ms > 600000) return Usage(argv[0]);
            options.idleDialogMs = static_cast<std::uint32_t>(ms);
        } else if (arg == "--pace" && std::string_view(value) == "quick") {
            // Options apply in the order given: --ball-ms 500 before --pace quick ends at 800 ms,
            // after it at 500. Any other pace matches no branch and ends in the usage text.
            UseQuickPace(options);
        } else if (arg == "--theme") {
            if (std::string_view(value) != "standard" && std::string_view(value) != "alt")
                return Usage(argv[0]);
            options.theme = std::string_view(value) == "alt" ? Theme::Alt : Theme::Standard;
        } else if (arg == "--cards") {
            // atoi gives 0 for text that is no number, and the check below refuses that like any
            // other wrong count.
            options.cardCount = std::atoi(value);
            if (options.cardCount != 1 && options.cardCount != 3 && options.cardCount != 6)
                return Usage(argv[0]);
        } else {
            return Usage(argv[0]);
        }
    }
    if (serve) {
        // Serving and dumping screens exclude each other.
        if (!folder.empty()) return Usage(argv[0]);
#ifdef DAUBWISE_PRACTICE_WEB
        return RunPracticeServer(options, refereeFile, port);
#else
        // Keeps the compiler from warning that port is set but not used in this build.
        static_cast<void>(port);
        std::fprintf(stderr, "%s: built without cpp-httplib, cannot serve\n", argv[0]);
        return 2;
#endif
    }
#ifdef DAUBWISE_PRACTICE_WINDOW
    if (folder.empty()) return RunPracticeWindow(argc, argv, options, refereeFile, stateFile);
#endif
    // Reached with an empty folder only in a build without the window, where dumping and serving
    // are the remaining choices.
    if (folder.empty()) return Usage(argv[0]);
    std::error_code error;
    // This overload reports through `error` instead of throwing. The value is not looked at; the
    // exit code follows from the writes below.
    std::filesystem::create_directories(folder, error);

    bool ok = true;
    dw::PixelImage picture(kGameWidth, kGameHeight);
    for (NamedScene& scene : AllScenes()) {
        // The scenes take only the theme from the options; the seed and card count shape the game
        // further down.
        scene.view.theme = options.theme;
        PaintTable(scene.view, picture);
        // The write stands left of &&, so the remaining scenes are still written after one fails,
        // while ok stays false.
        ok = dw::tools::WriteBitmap(picture, folder / (scene.name + ".bmp")) && ok;
    }

    // One game of the seeded table: the first frame of every screen met.
    dw::VirtualClock clock;
    // The clock is declared before the table that runs on it, and so outlives it.
    PracticeTable table(clock, options);
    std::set<Screen> seen;
    // Normally ends when the referee has counted one game. The cap of 20,000 steps of 500 ms, or
    // 10,000 seconds on the table's clock, stops a game that never finishes.
    for (int step = 0; step < 20000 && table.GetReferee().Games() == 0; ++step) {
        const TableView view = table.View();
        // insert reports true only the first time a screen is met, which gives one file per
        // screen.
        if (seen.insert(view.screen).second) {
            table.Paint(picture);
            ok = dw::tools::WriteBitmap(
                     picture, folder / ("game-" + std::string(ScreenName(view.screen)) + ".bmp")) &&
                 ok;
        }
        // The player moves on steps 0, 3, 6 and so on, 1.5 seconds apart. It moves after the
        // picture is taken, so the saved frame is the screen before that click.
        if (step % 3 == 0) PlayOneStep(table);
        clock.Sleep(500);
    }
    // Painted afresh, since the picture still holds the last new screen; written even when the
    // step cap ended the loop.
    table.Paint(picture);
    ok = dw::tools::WriteBitmap(picture, folder / "game-end.bmp") && ok;
    return ok ? 0 : 1;
}

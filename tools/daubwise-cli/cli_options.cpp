/*
 * Turns the command line into an Options value and holds the usage text. ParseOptions takes the
 * first argument as the command, then walks the rest: switches and file names that stand alone are
 * picked out first, and what remains is read as a name followed by its value. A last set of checks
 * then looks at what the command needs as a whole. The first problem ends the parse with an empty
 * optional and the reason in error. Numbers go through ParseNumber, which refuses a bad one
 * instead of reading part of it.
 */
#include "tools/daubwise-cli/cli_options.h"

#include <charconv>
#include <limits>

namespace dw::cli {

// Printed on stdout for help and on stderr after a parse error. This is plain text that nothing
// ties to ParseOptions, so an option added or renamed there has to be changed here by hand.
const char* const kUsage =
    "usage: daubwise-cli read --desktop virtual|x11|wayland|win32 [--cards 1|3|6] [--seed S]\n"
    "       daubwise-cli play --desktop virtual|x11|wayland|win32 [--games N] [--cards 1|3|6]\n"
    "                         [--seed S]\n"
    "                         [--play-speed MS] [--referee FILE]\n"
    "                         [--open-on resume-dialog|ok-dialog]\n"
    "       daubwise-cli screenshot --desktop x11|wayland|win32 FILE.png\n"
    "       daubwise-cli cut [--screen KIND --origin X,Y --labels FILE] [--pack DIR]\n"
    "                        [--report] [--verbose] [SHOT...]\n"
    "       daubwise-cli pack-status\n"
    "       daubwise-cli learn --desktop virtual [--theme alt] [--seed S] [--pack DIR]\n"
    "  read and play also take --theme standard|alt (the practice table's look)\n"
    "  every command takes --settings-folder DIR (the folder of the settings file)\n"
    "\n"
    "read  reads the game once and prints what Daubwise sees: the screen, the\n"
    "      anchor, the cards with numbers and states, the called numbers, the\n"
    "      round's pattern and the moves.\n"
    "play  plays the practice table on the virtual desktop until N games have\n"
    "      ended, shows progress on stderr and ends with a key=value summary.\n"
    "      Exits 0 only with no wrong click and games and tokens as shown.\n"
    "      --open-on has the first round open on that dialog.\n"
    "\n"
    "--desktop x11 reads and plays whatever window shows the game on the X\n"
    "display in DISPLAY, such as daubwise-practice's window; --referee names\n"
    "the file that daubwise-practice --referee keeps, to check the play against.\n"
    "--desktop wayland does the same on a Wayland desktop through the desktop\n"
    "portal's screen cast and remote desktop (it asks once for permission);\n"
    "--wayland-session mutter talks to GNOME Mutter directly instead.\n"
    "--desktop win32 does the same on the Windows desktop (daubwise-cli.exe).\n"
    "screenshot writes the whole screen as Daubwise sees it into a PNG file\n"
    "(on Wayland, the monitor it is given to watch).\n"
    "\n"
    "cut   cuts the templates that screenshots (BMP or PNG) of the game hold into\n"
    "      the template pack (bitmaps/ in the settings folder, or --pack DIR).\n"
    "      --screen says what they show: board-1, board-3, board-6, resume-dialog,\n"
    "      ok-dialog, loading, end-of-round-1..3, interlude-1..4. --origin is the\n"
    "      game area's top-left corner in the shot, found by itself when the shot\n"
    "      shows the game's logo as a template already knows it. --labels names\n"
    "      a file with the card numbers, the pattern and the tokens shown. A\n"
    "      template already in the pack is never replaced. Each shot gets one\n"
    "      line: the templates added, already there, and differing; --verbose\n"
    "      lists the files written under it. --report lists the ids still\n"
    "      missing and the screens that give them.\n"
    "pack-status lists the ids taken from the user's template pack and the\n"
    "      files skipped.\n"
    "learn watches the game while it is played and builds the template pack\n"
    "      from what the game shows, asking only the tokens of end-of-round\n"
    "      screens it cannot read yet (one line each). On the virtual desktop\n"
    "      a scripted player plays the practice table as the user.\n";

namespace {

// Accepts text only when the whole of it is one number from low to high, both included. from_chars
// skips no leading space and takes no plus sign, so " 3", "+3" and "" are refused. value is
// written only on success, which leaves the default in place otherwise.
template <typename T>
bool ParseNumber(const std::string& text, T& value, T low, T high) {
    T parsed{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    // ptr tells how far the reading got: for "12ab" ec reports no error, but ptr stands at the
    // 'a', so the text is refused. A number too large for T comes back as an error in ec.
    if (ec != std::errc{} || ptr != end || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

}  // namespace

// Options that belong to one or two commands are matched together with the command, so under
// another command they fall through to the unknown option error. The others, such as --seed, are
// accepted with every command, even one that has no use for them. A repeated option with a value
// replaces the earlier value, while the shots of cut add up.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    // Options starts out as Command::Help, so returning it untouched is how a bare call and a
    // leading help word ask for the usage text. The test for empty comes first because the others
    // read arguments[0].
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h" ||
        arguments[0] == "help") {
        return options;
    }
    if (arguments[0] == "read") {
        options.command = Command::Read;
    } else if (arguments[0] == "play") {
        options.command = Command::Play;
    } else if (arguments[0] == "screenshot") {
        options.command = Command::Screenshot;
    } else if (arguments[0] == "cut") {
        options.command = Command::Cut;
    } else if (arguments[0] == "pack-status") {
        options.command = Command::PackStatus;
    } else if (arguments[0] == "learn") {
        options.command = Command::Learn;
    } else {
        error = "unknown command '" + arguments[0] + "'";
        return std::nullopt;
    }
    // Virtual is also the default of options.desktop, so that field alone cannot tell "--desktop
    // virtual" from an option left out.
    bool desktopGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Help wins over the options read so far, but only where a name is expected: in "--referee
        // -h" the -h is taken as the file's name.
        if (name == "--help" || name == "-h") {
            options.command = Command::Help;
            return options;
        }
        // The two switches and the plain file names take no value, so they are handled before the
        // value is fetched below; otherwise --report would swallow the argument after it.
        if (options.command == Command::Cut && name == "--report") {
            options.report = true;
            continue;
        }
        if (options.command == Command::Cut && name == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (options.command == Command::Cut && !name.starts_with("--")) {
            options.shots.push_back(name);
            continue;
        }
        if (options.command == Command::Screenshot && !name.starts_with("--")) {
            // A second name is an error rather than a replacement, so the file first named is not
            // dropped in silence.
            if (!options.screenshotFile.empty()) {
                error = "screenshot writes one file";
                return std::nullopt;
            }
            options.screenshotFile = name;
            continue;
        }
        // From here on a name must have a value after it. This is tested before the names are
        // compared, so an unknown option in last place is reported as needing a value.
        if (i + 1 >= arguments.size()) {
            error = "option '" + name + "' needs a value";
            return std::nullopt;
        }
        // Moves the loop index past the value, so the next round starts at the following name. The
        // value is taken as it stands, even when it begins with dashes.
        const std::string& value = arguments[++i];
        // A branch may store its value although the check fails; that has no effect, because the
        // test after the chain then discards the whole Options.
        bool ok = true;
        if (name == "--desktop") {
            desktopGiven = true;
            if (value == "virtual") {
                options.desktop = Desktop::Virtual;
            } else if (value == "x11") {
                options.desktop = Desktop::X11;
            } else if (value == "wayland") {
                options.desktop = Desktop::Wayland;
            } else if (value == "win32") {
                options.desktop = Desktop::Win32;
            } else {
                ok = false;
            }
        } else if (name == "--wayland-session") {
            ok = value == "portal" || value == "mutter";
            options.waylandSession = value;
        } else if (name == "--games") {
            ok = ParseNumber(value, options.games, 1, 100000);
        } else if (name == "--cards") {
            // The range alone would let 2, 4 and 5 through. ParseNumber runs first and has already
            // written options.cards when the three allowed counts are compared.
            ok = ParseNumber(value, options.cards, 1, 6) &&
                 (options.cards == 1 || options.cards == 3 || options.cards == 6);
        } else if (name == "--seed") {
            // The bounds are spelled as uint32_t so that T is deduced alike from all three
            // arguments. For an unsigned type from_chars takes no minus sign, so "-1" is refused
            // and does not wrap around.
            ok = ParseNumber(value, options.seed, std::uint32_t{0},
                             std::numeric_limits<std::uint32_t>::max());
        } else if (name == "--referee") {
            options.refereeFile = value;
        } else if (name == "--play-speed") {
            ok = ParseNumber(value, options.playSpeedMs, kLowestPlaySpeed, 3600000);
        } else if (name == "--theme") {
            ok = value == "standard" || value == "alt";
            options.theme = value == "alt" ? practice::Theme::Alt : practice::Theme::Standard;
        } else if (options.command == Command::Play && name == "--open-on") {
            ok = value == "resume-dialog" || value == "ok-dialog";
            options.openOn = value;
        } else if (name == "--settings-folder") {
            options.settingsFolder = value;
        } else if (options.command == Command::Cut && name == "--screen") {
            options.screenKind = value;
        } else if ((options.command == Command::Cut || options.command == Command::Learn) &&
                   name == "--origin") {
            // The value is split at its first comma: "120,45" gives x 120 and y 45. A second comma
            // lands in the text for y, where ParseNumber refuses it. The test for npos has to come
            // before the two substr calls, which rely on a real position.
            const auto comma = value.find(',');
            Point p;
            ok = comma != std::string::npos &&
                 ParseNumber(value.substr(0, comma), p.x, 0, 1 << 20) &&
                 ParseNumber(value.substr(comma + 1), p.y, 0, 1 << 20);
            options.origin = p;
        } else if (options.command == Command::Cut && name == "--labels") {
            options.labelsFile = value;
        } else if ((options.command == Command::Cut || options.command == Command::Learn) &&
                   name == "--pack") {
            options.packFolder = value;
        } else {
            error = "unknown option '" + name + "'";
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value '" + value + "' for " + name;
            return std::nullopt;
        }
    }
    // cut and pack-status work on files alone and pass without --desktop.
    const bool onDesktop = options.command == Command::Read || options.command == Command::Play ||
                           options.command == Command::Screenshot ||
                           options.command == Command::Learn;
    // A cut without shots is allowed, for instance with --report alone. Whether the kind is a
    // known one is checked later, in RunCut.
    if (options.command == Command::Cut && !options.shots.empty() && options.screenKind.empty()) {
        error = "cut needs --screen KIND for its shots";
        return std::nullopt;
    }
    if (onDesktop && !desktopGiven) {
        error = "--desktop virtual|x11|wayland|win32 is required";
        return std::nullopt;
    }
    if (options.command == Command::Screenshot) {
        if (options.screenshotFile.empty()) {
            error = "screenshot needs the file to write";
            return std::nullopt;
        }
        if (options.desktop == Desktop::Virtual) {
            error = "screenshot copies a real desktop: --desktop x11|wayland|win32";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace dw::cli

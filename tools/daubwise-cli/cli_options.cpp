#include "tools/daubwise-cli/cli_options.h"

#include <charconv>
#include <limits>

namespace dw::cli {

const char* const kUsage =
    "usage: daubwise-cli read --desktop virtual|x11|win32 [--cards 1|3|6] [--seed S]\n"
    "       daubwise-cli play --desktop virtual|x11|win32 [--games N] [--cards 1|3|6] [--seed S]\n"
    "                         [--play-speed MS] [--referee FILE]\n"
    "\n"
    "read  reads the game once and prints what Daubwise sees: the screen, the\n"
    "      anchor, the cards with numbers and states, the called numbers, the\n"
    "      round's pattern and the moves.\n"
    "play  plays the practice table on the virtual desktop until N games have\n"
    "      ended, shows progress on stderr and ends with a key=value summary.\n"
    "      Exits 0 only with no wrong click and games and tokens as shown.\n"
    "\n"
    "--desktop x11 reads and plays whatever window shows the game on the X\n"
    "display in DISPLAY, such as daubwise-practice's window; --referee names\n"
    "the file that daubwise-practice --referee keeps, to check the play against.\n"
    "--desktop win32 does the same on the Windows desktop (daubwise-cli.exe).\n";

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& value, T low, T high) {
    T parsed{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc{} || ptr != end || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h" ||
        arguments[0] == "help") {
        return options;
    }
    if (arguments[0] == "read") {
        options.command = Command::Read;
    } else if (arguments[0] == "play") {
        options.command = Command::Play;
    } else {
        error = "unknown command '" + arguments[0] + "'";
        return std::nullopt;
    }
    bool desktopGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.command = Command::Help;
            return options;
        }
        if (i + 1 >= arguments.size()) {
            error = "option '" + name + "' needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        bool ok = true;
        if (name == "--desktop") {
            desktopGiven = true;
            if (value == "virtual") {
                options.desktop = Desktop::Virtual;
            } else if (value == "x11") {
                options.desktop = Desktop::X11;
            } else if (value == "win32") {
                options.desktop = Desktop::Win32;
            } else {
                ok = false;
            }
        } else if (name == "--games") {
            ok = ParseNumber(value, options.games, 1, 100000);
        } else if (name == "--cards") {
            ok = ParseNumber(value, options.cards, 1, 6) &&
                 (options.cards == 1 || options.cards == 3 || options.cards == 6);
        } else if (name == "--seed") {
            ok = ParseNumber(value, options.seed, std::uint32_t{0},
                             std::numeric_limits<std::uint32_t>::max());
        } else if (name == "--referee") {
            options.refereeFile = value;
        } else if (name == "--play-speed") {
            ok = ParseNumber(value, options.playSpeedMs, kLowestPlaySpeed, 3600000);
        } else {
            error = "unknown option '" + name + "'";
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value '" + value + "' for " + name;
            return std::nullopt;
        }
    }
    if (!desktopGiven) {
        error = "--desktop virtual|x11|win32 is required";
        return std::nullopt;
    }
    return options;
}

}  // namespace dw::cli

// The command line of daubwise-cli: what to do and with which settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "practice/table_view.h"
#include "settings/program_options.h"

namespace dw::cli {

enum class Command { Read, Play, Screenshot, Cut, PackStatus, Learn, Help };
enum class Desktop { Virtual, X11, Wayland, Win32 };

struct Options {
    Command command = Command::Help;
    Desktop desktop = Desktop::Virtual;
    int games = 1;
    int cards = 3;  // 1, 3 or 6
    std::uint32_t seed = 1;
    int playSpeedMs = ProgramOptions{}.PlaySpeed;
    // x11 and win32 play: the practice table's referee file (daubwise-practice
    // --referee), the truth to compare the counts with; empty for a real game.
    std::string refereeFile;
    // The practice table's look (virtual desktop).
    practice::Theme theme = practice::Theme::Standard;
    // play (virtual desktop): the dialog the first round opens on, if any
    // ("resume-dialog", "ok-dialog").
    std::string openOn;
    // The folder of the settings file, whose bitmaps/ holds the user's
    // template pack; empty for the usual one.
    std::string settingsFolder;
    // wayland: "portal" (the desktop portal) or "mutter" (GNOME Mutter's
    // own remote desktop, no dialog).
    std::string waylandSession = "portal";
    // screenshot: the PNG file the screen is written to.
    std::string screenshotFile;

    // cut: the screenshots, the screen they show, the game area's corner in
    // them (found through the anchor when not given), the labels file, the
    // pack folder (empty: the user pack) and whether to list what is missing.
    std::vector<std::string> shots;
    std::string screenKind;
    std::optional<Point> origin;
    std::string labelsFile;
    std::string packFolder;
    bool report = false;
    // cut: every file written, under the summary line of its shot.
    bool verbose = false;
};

// The options of `arguments` (without the program name), or nothing with
// `error` saying what is wrong.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error);

extern const char* const kUsage;

}  // namespace dw::cli

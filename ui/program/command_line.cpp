/*
 * Reads the command line in two ways: by hand for choices needed before the application object
 * exists, and through QCommandLineParser for help, version and complaints. main answers the
 * information options first, then asks for the desktop and session, and runs the final check once
 * QApplication has removed Qt's own options from the arguments. Both parser passes share one set
 * of option descriptions.
 */
#include "ui/program/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>
#include <string_view>

#include "app/program_version.h"

namespace dw::ui {
namespace {

// The name and version are set through static calls, so this also works before an application
// object exists.
void Describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("daubwise");
    QCoreApplication::setApplicationVersion(DAUBWISE_VERSION);
    parser.setApplicationDescription(
        "Daubwise finds Fortune Bingo in your browser, shows hints and plays for you.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        "desktop",
        "The desktop to play on: wayland (through the desktop portal) or x11; by default the "
        "session's own.",
        "wayland|x11"));
    parser.addOption(QCommandLineOption(
        "wayland-session",
        "On Wayland: portal (the default) or mutter (GNOME Mutter's own remote desktop).",
        "portal|mutter"));
}

// The value of `--name VALUE` or `--name=VALUE`, or empty.
std::string OptionValue(int argc, char** argv, std::string_view name) {
    // The first match wins. "--desktop=x11" gives "x11"; "--desktopx" fails the '=' test and is
    // skipped, and a name standing last without a value gives empty.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == name && i + 1 < argc) return argv[i + 1];
        if (argument.size() > name.size() && argument.starts_with(name) &&
            argument[name.size()] == '=') {
            return std::string(argument.substr(name.size() + 1));
        }
    }
    return {};
}

std::string_view Environment(const char* name) {
    // getenv returns null for an unset variable, which a string_view must not be built from; unset
    // and empty look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void AnswerInformationOptions(int argc, char** argv) {
    QStringList arguments;
    // Starts at 0 because parse() takes the first entry as the program's name.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    Describe(parser);
    // Qt's own options (-geometry, -display) are unknown here; the check
    // after the application object is made sees the command line without them.
    if (!parser.parse(arguments)) return;
    if (!parser.isSet("help") && !parser.isSet("help-all") && !parser.isSet("version")) return;
    // Printing needs an application object, but not a display.
    QCoreApplication application(argc, argv);
    // Prints the text asked for and exits the process, so main does not go on.
    parser.process(application);
}

std::string ChosenDesktop(int argc, char** argv) {
    const std::string given = OptionValue(argc, argv, "--desktop");
    if (given == "wayland" || given == "x11") return given;
    const bool wayland =
        !Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland";
    return wayland ? "wayland" : "x11";
}

std::string ChosenWaylandSession(int argc, char** argv) {
    return OptionValue(argc, argv, "--wayland-session") == "mutter" ? "mutter" : "portal";
}

void CheckCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    Describe(parser);
    parser.process(application);
}

}  // namespace dw::ui

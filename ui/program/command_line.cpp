#include "ui/program/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "app/program_version.h"

namespace dw::ui {
namespace {

void Describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("daubwise");
    QCoreApplication::setApplicationVersion(DAUBWISE_VERSION);
    parser.setApplicationDescription(
        "Daubwise finds Fortune Bingo in your browser, shows hints and plays for you.");
    parser.addHelpOption();
    parser.addVersionOption();
}

}  // namespace

void AnswerInformationOptions(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    Describe(parser);
    // Qt's own options (-geometry, -display) are unknown here; the check
    // after the application object is made sees the command line without them.
    if (!parser.parse(arguments)) return;
    if (!parser.isSet("help") && !parser.isSet("help-all") && !parser.isSet("version")) return;
    // Printing needs an application object, but not a display.
    QCoreApplication application(argc, argv);
    parser.process(application);
}

void CheckCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    Describe(parser);
    parser.process(application);
}

}  // namespace dw::ui

#include "practice/window/practice_app.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/steady_clock.h"
#include "practice/referee_report.h"
#include "practice/table_state.h"
#include "practice/table_watch.h"
#include "practice/window/frame_clock.h"
#include "practice/window/practice_window.h"

namespace dw::practice {
namespace {

constexpr int kSignalPollMs = 50;

bool HasDisplay() {
    // Qt aborts when it cannot reach a display; a one-line reason is kinder.
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

int RunPracticeWindow(int& argc, char** argv, const TableOptions& options,
                      const std::filesystem::path& refereeFile,
                      const std::filesystem::path& stateFile) {
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "daubwise-practice: no display (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set) to open the practice table on\n");
        return 2;
    }
    // The assistant reads the picture pixel by pixel: the game must be drawn
    // at one device pixel per game pixel whatever the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // The instance part of WM_CLASS would otherwise be the program's name.
    qputenv("RESOURCE_NAME", kPracticeWindowInstance);
    QApplication::setApplicationName(QString::fromLatin1(kPracticeWindowClass));
    QApplication app(argc, argv);

    SteadyClock wallClock;
    FrameClock clock(wallClock);
    PracticeTable table(clock, options);
    PracticeWindow window(table);
    window.View().frameStarting = [&clock] { clock.NextFrame(); };
    TableWatch watch(refereeFile);
    window.refereeChanged = [&](const RefereeTally& tally) {
        watch.TallyChanged(tally, table.GetReferee());
    };

    std::string stateShown;
    if (!stateFile.empty())
        window.framePainted = [&] {
            const QPoint game = window.View().mapToGlobal(QPoint(0, 0));
            const std::string state = DescribeTableState(table.View(), {game.x(), game.y()});
            if (state == stateShown) return;
            stateShown = state;
            if (!WriteWhole(stateFile, state))
                std::fprintf(stderr, "daubwise-practice: cannot write the state file %s\n",
                             stateFile.string().c_str());
        };

    HandleEndSignals();
    QTimer signalPoll;
    QObject::connect(&signalPoll, &QTimer::timeout, &window, [&window] {
        if (EndRequested()) window.close();
    });
    signalPoll.start(kSignalPollMs);

    window.show();
    app.exec();

    return watch.Finish(RefereeTally::Of(table.GetReferee()));
}

}  // namespace dw::practice

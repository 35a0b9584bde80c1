#include "practice/window/practice_app.h"

#include <QApplication>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/steady_clock.h"
#include "practice/referee_report.h"
#include "practice/window/frame_clock.h"
#include "practice/window/practice_window.h"

namespace dw::practice {
namespace {

// Set by the signal handler, polled by the event loop: a handler may do
// nothing more than this.
std::atomic<bool> endRequested{false};

extern "C" void RequestEnd(int) {
    endRequested.store(true);
}

void HandleEndSignals() {
    struct sigaction action {};
    action.sa_handler = RequestEnd;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

constexpr int kSignalPollMs = 50;

bool HasDisplay() {
    // Qt aborts when it cannot reach a display; a one-line reason is kinder.
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

void CannotWrite(const std::filesystem::path& file) {
    std::fprintf(stderr, "daubwise-practice: cannot write the referee file %s\n", file.c_str());
}

std::string_view VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::UncalledCell:
            return "a number that has not been called";
        case Verdict::DaubedCell:
            return "a cell already daubed";
        case Verdict::IncompleteBingo:
            return "bingo without a complete card";
        default:
            return "nothing to click";
    }
}

// Says on stderr what each new wrong click hit, for whoever watches a player
// at the table; returns the number of clicks now seen.
std::size_t ReportWrongClicks(const Referee& referee, std::size_t seen) {
    const std::vector<ClickRecord>& clicks = referee.Clicks();
    for (; seen < clicks.size(); ++seen) {
        const ClickRecord& click = clicks[seen];
        if (!IsWrong(click.verdict)) continue;
        const std::string_view screen = ScreenName(click.screen);
        const std::string_view what = VerdictText(click.verdict);
        std::fprintf(
            stderr, "daubwise-practice: wrong click %zu at %d,%d on the %.*s screen: %.*s\n",
            seen + 1, click.gamePoint.x, click.gamePoint.y, static_cast<int>(screen.size()),
            screen.data(), static_cast<int>(what.size()), what.data());
    }
    return seen;
}

}  // namespace

int RunPracticeWindow(int& argc, char** argv, const TableOptions& options,
                      const std::filesystem::path& refereeFile) {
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
    // A failed write during play is said once, not on every frame; the last
    // write decides the exit code.
    bool complained = false;
    std::size_t clicksSeen = 0;
    window.refereeChanged = [&](const RefereeTally& tally) {
        if (!refereeFile.empty() && !WriteRefereeFile(refereeFile, tally) && !complained) {
            complained = true;
            CannotWrite(refereeFile);
        }
        clicksSeen = ReportWrongClicks(table.GetReferee(), clicksSeen);
    };

    HandleEndSignals();
    QTimer signalPoll;
    QObject::connect(&signalPoll, &QTimer::timeout, &window, [&window] {
        if (endRequested.load()) window.close();
    });
    signalPoll.start(kSignalPollMs);

    window.show();
    app.exec();

    const RefereeTally tally = RefereeTally::Of(table.GetReferee());
    std::printf("%s\n", FormatRefereeTally(tally).c_str());
    std::fflush(stdout);
    if (refereeFile.empty() || WriteRefereeFile(refereeFile, tally)) return 0;
    CannotWrite(refereeFile);
    return 1;
}

}  // namespace dw::practice

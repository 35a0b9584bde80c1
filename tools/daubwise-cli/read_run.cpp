#include "tools/daubwise-cli/read_run.h"

#include "engine/razurer_idoru_board.h"
#include "tools/daubwise-cli/board_report.h"
#include "tools/daubwise-cli/practice_desktop.h"

namespace dw::cli {
namespace {

// The practice table is read some way into its first round, when balls
// have been called and the board has something to show.
constexpr int kBallsBeforeReading = 12;
constexpr std::uint32_t kWaitStepMs = 250;
constexpr std::uint32_t kLongestWaitMs = 10 * 60 * 1000;
// Locate searches one part of the window per call: six parts cover it.
constexpr int kLocateAttempts = 7;

}  // namespace

int ReadOnDesktop(Platform& platform, std::ostream& out, std::ostream& err) {
    CRazurerIdoruBoard board(platform);
    out << "desktop: " << platform.Name() << '\n';
    bool located = false;
    if (board.EnsureGameWindow()) {
        for (int attempt = 0; attempt < kLocateAttempts && !located; ++attempt) {
            board.RefreshBoard();
            located = board.Locator().GetAnchor() != Point{};
        }
    }
    const WindowId window = board.captureWindow;
    if (window != kNoWindow) {
        WindowSystem& windows = platform.Windows();
        const Rect rect = windows.WindowRect(window);
        out << "window: \"" << windows.Title(window) << "\" at " << rect.left << ',' << rect.top
            << ' ' << rect.Width() << 'x' << rect.Height() << '\n';
    }
    board.PlayStep(false);  // lists the moves; clicks are not enabled
    WriteBoardReport(out, board);
    if (!located) {
        err << "daubwise-cli: the game was not found\n";
        return 1;
    }
    return 0;
}

int RunRead(const Options& options, std::ostream& out, std::ostream& err) {
    practice::TableOptions table;
    table.seed = options.seed;
    table.cardCount = options.cards;
    table.theme = options.theme;
    PracticeDesktop session(table);
    VirtualClock& clock = session.Platform().DrivenClock();
    for (std::uint32_t waited = 0; waited < kLongestWaitMs; waited += kWaitStepMs) {
        const practice::TableView view = session.Table().View();
        if (view.screen == practice::Screen::Board && view.ballsCalled >= kBallsBeforeReading) {
            break;
        }
        clock.Advance(kWaitStepMs);
    }

    return ReadOnDesktop(session.Platform(), out, err);
}

}  // namespace dw::cli

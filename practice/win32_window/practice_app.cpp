// daubwise-practice's window mode on Windows (declared in
// practice/window/practice_app.h, shared with the Qt window).
#include <windows.h>

#include <atomic>
#include <cstdio>

#include "platform/steady_clock.h"
#include "practice/table_watch.h"
#include "practice/win32_window/practice_window.h"
#include "practice/window/practice_app.h"

namespace dw::practice {
namespace {

// The window that a console's Ctrl+C, Ctrl+Break or close asks to close,
// as the user closing it would: the handler runs on a thread of its own.
std::atomic<HWND> windowToClose{nullptr};

BOOL WINAPI CloseOnConsoleEvent(DWORD) {
    const HWND window = windowToClose.load();
    if (window == nullptr) return FALSE;
    PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

}  // namespace

// The state file serves the X11 scripts' scripted user alone.
int RunPracticeWindow(int&, char**, const TableOptions& options,
                      const std::filesystem::path& refereeFile,
                      const std::filesystem::path& stateFile) {
    if (!stateFile.empty())
        std::fprintf(stderr, "daubwise-practice: --state is not kept by this window\n");
    SteadyClock wallClock;
    FrameClock clock(wallClock);
    PracticeTable table(clock, options);
    Win32PracticeWindow window(table, clock);
    if (!window) {
        std::fprintf(stderr, "daubwise-practice: cannot open the practice window\n");
        return 2;
    }
    TableWatch watch(refereeFile);
    window.refereeChanged = [&](const RefereeTally& tally) {
        watch.TallyChanged(tally, table.GetReferee());
    };

    windowToClose.store(window.Handle());
    SetConsoleCtrlHandler(CloseOnConsoleEvent, TRUE);
    window.Show();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    windowToClose.store(nullptr);
    SetConsoleCtrlHandler(CloseOnConsoleEvent, FALSE);
    return watch.Finish(RefereeTally::Of(table.GetReferee()));
}

}  // namespace dw::practice

// daubwise.exe: the desktop assistant's window on Windows. When it ends it
// prints the games and tokens it counted as "games=N tokens=N" to its
// standard output, for whoever started it with one.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>

#include "platform/win32/win32_platform.h"
#include "settings/config_file.h"
#include "ui/win32/win32_main_window.h"
#include "ui/win32/win32_window_extras.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    dw::Win32Platform platform;
    dw::win32::Win32WindowExtras extras{dw::CConfig()};
    dw::win32::Win32MainWindow window(platform, dw::CConfig(), &extras);
    if (!window) return 2;
    extras.Attach(window);
    window.Show(showCommand);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (extras.IsDialogMessageFor(message) || window.IsDialogMessageFor(message)) continue;
        if (TranslateAcceleratorW(window.Handle(), window.Accelerators(), &message) != 0) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // What this session won, for the log of whoever started the program.
    const dw::CRazurerIdoruBoard& board = window.Controller().Board();
    std::printf("games=%d tokens=%d\n", board.gamesPlayed.load(), board.tokensWon.load());
    std::fflush(stdout);
    return static_cast<int>(message.wParam);
}

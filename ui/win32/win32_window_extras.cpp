#include "ui/win32/win32_window_extras.h"

#include <mmsystem.h>

#include "app/project_links.h"
#include "ui/win32/about_box.h"
#include "ui/win32/options_dialog.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_main_window.h"

// mmsystem.h makes PlaySound a macro for PlaySoundW; the name here is the
// interface's.
#undef PlaySound

namespace dw::win32 {
namespace {

constexpr const wchar_t* kTrayTip = L"Daubwise";

}  // namespace

Win32WindowExtras::Win32WindowExtras(CConfig config) : config_(std::move(config)) {}

Win32WindowExtras::~Win32WindowExtras() = default;

void Win32WindowExtras::Attach(Win32MainWindow& window) {
    window_ = &window;
    const HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_DAUBWISE));
    tray_ = std::make_unique<TrayIcon>(window.Handle(), icon, kTrayTip);
    window.minimiseRequested = [this] { return MinimiseToTray(); };
    window.messageHook = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
    ShowTrayIcon(trayWanted_);
    if (tickerWanted_) StartTicker();
}

bool Win32WindowExtras::RunOptionsDialog(ProgramOptions& options) {
    OptionsDialog dialog(config_, options);
    if (!dialog.Run(window_ ? window_->Handle() : nullptr)) return false;
    options = dialog.Options();
    return true;
}

void Win32WindowExtras::ShowAboutBox() {
    AboutBox about;
    about.Run(window_ ? window_->Handle() : nullptr);
}

void Win32WindowExtras::ShowTrayIcon(bool shown) {
    trayWanted_ = shown;
    if (!tray_) return;
    // With MinimizeToTray off the icon stays only while the window is hidden.
    if (!shown && window_ && !IsWindowVisible(window_->Handle())) return;
    tray_->Show(shown);
}

void Win32WindowExtras::StartTicker() {
    tickerWanted_ = true;
    if (!window_ || ticker_) return;
    ticker_ = std::make_unique<TickerStrip>(window_->Handle(), std::string(kTickerUrl));
    ticker_->Start();
}

void Win32WindowExtras::PlaySound(const std::filesystem::path& file) {
    // Asynchronous, and silent when the file is missing or cannot be played.
    ::PlaySoundW(file.wstring().c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

bool Win32WindowExtras::IsDialogMessageFor(MSG&) {
    return false;
}

bool Win32WindowExtras::MinimiseToTray() {
    if (!window_ || !tray_ || window_->Controller().Options().MinimizeToTray == 0) return false;
    tray_->Show(true);
    ShowWindow(window_->Handle(), SW_HIDE);
    return true;
}

void Win32WindowExtras::Restore() {
    const HWND window = window_->Handle();
    ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    if (window_->Controller().Options().MinimizeToTray == 0 && IsWindowVisible(window))
        tray_->Show(false);
}

bool Win32WindowExtras::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window_ || !tray_) return false;
    if (tray_->HandleMessage(message, wParam, lParam)) return true;
    if (ticker_ && ticker_->HandleMessage(message)) return true;
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_TRAY_RESTORE) {
        Restore();
        return true;
    }
    if (message == WM_DESTROY) tray_->Show(false);  // never left behind at exit
    return false;
}

}  // namespace dw::win32

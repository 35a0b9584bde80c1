// The main window's optional parts on Win32, joined together for the
// controller: the Program Options dialog, the About box, the tray icon with
// minimising to it, the news ticker and the start-up sound. Made before the
// window (the controller calls it while the window initialises) and
// attached right after; what was asked before that is carried out then.
#pragma once

#include <windows.h>

#include <memory>

#include "app/window_extras.h"
#include "settings/config_file.h"
#include "ui/win32/ticker_strip.h"
#include "ui/win32/tray_icon.h"

namespace dw::win32 {

class Win32MainWindow;

class Win32WindowExtras final : public WindowExtras {
public:
    explicit Win32WindowExtras(CConfig config);
    ~Win32WindowExtras() override;
    Win32WindowExtras(const Win32WindowExtras&) = delete;
    Win32WindowExtras& operator=(const Win32WindowExtras&) = delete;

    void Attach(Win32MainWindow& window);

    bool RunOptionsDialog(ProgramOptions& options) override;
    void ShowAboutBox() override;
    void ShowTrayIcon(bool shown) override;
    void StartTicker() override;
    void PlaySound(const std::filesystem::path& file) override;

    // The message loop's share: keyboard messages of a modeless part.
    bool IsDialogMessageFor(MSG& message);
    TrayIcon* Tray() { return tray_.get(); }
    TickerStrip* Ticker() { return ticker_.get(); }

private:
    bool MinimiseToTray();
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Restore();

    CConfig config_;
    Win32MainWindow* window_ = nullptr;
    std::unique_ptr<TrayIcon> tray_;
    std::unique_ptr<TickerStrip> ticker_;
    bool trayWanted_ = false;
    bool tickerWanted_ = false;
};

}  // namespace dw::win32

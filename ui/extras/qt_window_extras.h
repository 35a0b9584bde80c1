// The main window's optional parts joined together for the controller: the
// Program Options dialog, the About box, the tray icon with minimising to
// it, the news ticker and the start-up sound. Made before the window (the
// controller calls it while the window initialises) and attached to the
// window right after; what is asked before that is carried out on Attach.
#pragma once

#include <memory>

#include "app/window_extras.h"
#include "settings/config_file.h"
#include "ui/sound/sound_player.h"
#include "ui/ticker/status_bar_ticker.h"
#include "ui/tray/system_tray.h"

namespace dw {

namespace ui {
class MainWindow;
}
class TrayMinimizer;

class QtWindowExtras final : public WindowExtras {
public:
    // `config` is the settings file (the options dialog reads its slider
    // step there); `tickerSource` where the news ticker comes from.
    QtWindowExtras(CConfig config, TickerSource tickerSource);
    ~QtWindowExtras() override;

    void Attach(ui::MainWindow& window);

    bool RunOptionsDialog(ProgramOptions& options) override;
    void ShowAboutBox() override;
    void ShowTrayIcon(bool shown) override;
    void StartTicker() override;
    void PlaySound(const std::filesystem::path& file) override;

    CSystemTray& Tray() { return tray_; }
    StatusBarTicker& Ticker() { return ticker_; }

private:
    bool MinimizeToTray() const;

    CConfig config_;
    TickerSource tickerSource_;
    ui::MainWindow* window_ = nullptr;
    SoundPlayer player_;
    CSystemTray tray_;
    StatusBarTicker ticker_;
    bool trayWanted_ = false;
    bool tickerWanted_ = false;
};

}  // namespace dw

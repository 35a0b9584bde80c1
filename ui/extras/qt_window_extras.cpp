/*
 * Connects the optional parts to the main window and remembers requests made before there is one.
 * ShowTrayIcon and StartTicker record what is wanted and return while window_ is null; Attach sets
 * window_, wires the tray's signals and then carries out both wishes. After that the same calls
 * take effect at once.
 */
#include "ui/extras/qt_window_extras.h"

#include "app/command_ids.h"
#include "ui/about/about_dialog.h"
#include "ui/main_window.h"
#include "ui/options/options_dialog.h"
#include "ui/tray/tray_window.h"

namespace dw {
namespace {

constexpr const char* kTickerPlaceholder = "ticker";
constexpr const char* kProductName = "Daubwise";
// The status pane that says why the window did not go to the tray.
constexpr int kTrayStatusPane = 1;

}  // namespace

QtWindowExtras::QtWindowExtras(CConfig config, TickerSource tickerSource)
    : config_(std::move(config)), tickerSource_(std::move(tickerSource)) {}

QtWindowExtras::~QtWindowExtras() = default;

void QtWindowExtras::Attach(ui::MainWindow& window) {
    window_ = &window;

    tray_.Create(kProductName, window.windowIcon());
    // The window is the connection's context object, so Qt drops the connection when the window is
    // destroyed and the lambda cannot run after it.
    QObject::connect(&tray_, &CSystemTray::RestoreRequested, &window,
                     [this] { RestoreFromTray(*window_, tray_, MinimizeToTray()); });
    QObject::connect(&tray_, &CSystemTray::OptionsRequested, &window,
                     [this] { window_->Controller().OnCommand(kCommandOptions); });
    QObject::connect(&tray_, &CSystemTray::ExitRequested, &window, [this] { window_->close(); });
    new TrayMinimizer(
        window, tray_, [this] { return MinimizeToTray(); },
        [this](const QString& status) {
            window_->SetStatusText(kTrayStatusPane, status.toStdString());
        });
    // Starts from a hidden icon, then applies the remembered wish; window_ is already set, so the
    // call gets past its null check.
    tray_.HideTrayIcon();
    ShowTrayIcon(trayWanted_);

    // StartTicker passes Init the skin and this object name, so the placeholder is made and named
    // before the ticker starts.
    auto* placeholder = new QWidget(&window.Skin());
    placeholder->setObjectName(kTickerPlaceholder);
    placeholder->hide();
    PlaceTickerPlaceholder(*placeholder);
    if (tickerWanted_) StartTicker();
}

bool QtWindowExtras::MinimizeToTray() const {
    // False before Attach, when there is no controller to ask.
    return window_ != nullptr && window_->Controller().Options().MinimizeToTray != 0;
}

bool QtWindowExtras::RunOptionsDialog(ProgramOptions& options) {
    COptionsDlg dialog(options, config_, player_, window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The caller's options are assigned only after OK; Cancel returns before this line.
    options = dialog.Options();
    return true;
}

void QtWindowExtras::ShowAboutBox() {
    CAboutDlg about(window_ ? window_->windowIcon() : QIcon(), window_);
    about.exec();
}

void QtWindowExtras::ShowTrayIcon(bool shown) {
    trayWanted_ = shown;
    if (window_ == nullptr) return;
    ApplyTrayOption(*window_, tray_, shown);
}

void QtWindowExtras::StartTicker() {
    tickerWanted_ = true;
    if (window_ == nullptr) return;
    ticker_.Init(&window_->Skin(), kTickerPlaceholder, tickerSource_, kTickerKeywords,
                 kTickerTextColour, kTickerBackgroundColour);
    ticker_.Start();
}

void QtWindowExtras::PlaySound(const std::filesystem::path& file) {
    player_.Play(file);
}

}  // namespace dw

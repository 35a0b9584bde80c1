// How the main window and its tray icon move together: minimising to the
// tray, restoring from it, and the icon following the MinimizeToTray option.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace dw {

class CSystemTray;

// The status text shown when the window has to minimise the ordinary way
// because the desktop has no system tray.
inline const QString kNoTrayStatus = "No system tray: minimized to the task bar";

// The icon follows the option: shown while it is on; taken out while it is
// off and the window is visible.
void ApplyTrayOption(QWidget& window, CSystemTray& tray, bool minimizeToTray);

// The Restore command: the window shown again in its normal state and
// brought forward; the icon taken out when the option is off.
void RestoreFromTray(QWidget& window, CSystemTray& tray, bool minimizeToTray);

// Watches the window for minimising. With the option on and a tray at hand
// the window is hidden and the icon shown instead; with the option on and
// no tray the window stays minimised the ordinary way and `report` is
// called with kNoTrayStatus, so it never becomes unreachable.
class TrayMinimizer : public QObject {
    Q_OBJECT
public:
    TrayMinimizer(QWidget& window, CSystemTray& tray, std::function<bool()> minimizeToTray,
                  std::function<void(const QString&)> report);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    CSystemTray& tray_;
    std::function<bool()> minimizeToTray_;
    std::function<void(const QString&)> report_;
};

}  // namespace dw

/*
 * Keeps a window and its tray icon in step, so that hiding the window leaves the icon as the way
 * back. The event filter turns a minimise into a hidden window, and the two free functions handle
 * option changes and restoring.
 */
#include "ui/tray/tray_window.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "ui/tray/system_tray.h"

namespace dw {

void ApplyTrayOption(QWidget& window, CSystemTray& tray, bool minimizeToTray) {
    if (minimizeToTray) {
        tray.ShowTrayIcon();
    } else if (window.isVisible()) {
        tray.HideTrayIcon();
    }
}

void RestoreFromTray(QWidget& window, CSystemTray& tray, bool minimizeToTray) {
    // Clears just the minimised flag, so a window that was maximised before comes back maximised.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
    if (!minimizeToTray && window.isVisible()) tray.HideTrayIcon();
}

TrayMinimizer::TrayMinimizer(QWidget& window, CSystemTray& tray,
                             std::function<bool()> minimizeToTray,
                             std::function<void(const QString&)> report)
    : QObject(&window),
      window_(window),
      tray_(tray),
      minimizeToTray_(std::move(minimizeToTray)),
      report_(std::move(report)) {
    // The window is also this object's parent, so the filter goes with it. The tray is held by
    // reference and must outlive the filter's use.
    window_.installEventFilter(this);
}

bool TrayMinimizer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        window_.isMinimized() && minimizeToTray_()) {
        if (tray_.IsEnabled()) {
            // Hidden once the state change is through, so the window system
            // sees a plain unmap rather than a minimise undone.
            QTimer::singleShot(0, this, [this] {
                // Restored meanwhile (a late echo of the minimise): stay.
                if (!window_.isMinimized()) return;
                window_.hide();
                tray_.ShowTrayIcon();
            });
        } else {
            report_(kNoTrayStatus);
        }
    }
    // The event is passed on in either case, so the window still handles its own state change.
    return QObject::eventFilter(watched, event);
}

}  // namespace dw

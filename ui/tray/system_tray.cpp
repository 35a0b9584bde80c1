/*
 * Wraps a tray icon and its menu, and turns menu choices and double clicks into signals for the
 * owner to act on. Create builds both objects; hiding and showing keep them, while deleting
 * destroys them until the next Create.
 */
#include "ui/tray/system_tray.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace dw {

CSystemTray::CSystemTray(QObject* parent) : QObject(parent) {}

CSystemTray::~CSystemTray() {
    DeleteTrayIcon();
}

bool CSystemTray::Create(const QString& tip, const QIcon& icon) {
    // A repeated call replaces the old icon, and a failed one leaves none behind.
    DeleteTrayIcon();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;

    menu_ = std::make_unique<QMenu>();
    QAction* restore = menu_->addAction("&Restore", this, &CSystemTray::RestoreRequested);
    menu_->addSeparator();
    menu_->addAction("&Options...", this, &CSystemTray::OptionsRequested);
    menu_->addSeparator();
    menu_->addAction("&Exit", this, &CSystemTray::ExitRequested);
    menu_->setDefaultAction(restore);

    icon_ = std::make_unique<QSystemTrayIcon>(icon);
    icon_->setToolTip(tip);
    // The icon does not take ownership of the menu, so menu_ has to live as long as the icon uses
    // it.
    icon_->setContextMenu(menu_.get());
    // A double click runs the menu's default item.
    connect(icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) menu_->defaultAction()->trigger();
            });
    icon_->show();
    enabled_ = true;
    hidden_ = false;
    return true;
}

void CSystemTray::HideTrayIcon() {
    if (!enabled_ || hidden_) return;
    icon_->hide();
    hidden_ = true;
}

void CSystemTray::ShowTrayIcon() {
    if (!enabled_ || !hidden_) return;
    icon_->show();
    hidden_ = false;
}

void CSystemTray::DeleteTrayIcon() {
    if (icon_) icon_->hide();
    // The icon goes before the menu it points to.
    icon_.reset();
    menu_.reset();
    enabled_ = false;
    hidden_ = false;
}

}  // namespace dw

// CSystemTray: the program's icon in the desktop's system tray, with its
// menu (Restore as the default item, Options, Exit) and a double click that
// restores. The main window owns one and decides when the icon is shown.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace dw {

class CSystemTray : public QObject {
    Q_OBJECT
public:
    explicit CSystemTray(QObject* parent = nullptr);
    ~CSystemTray() override;

    // Puts the icon with its tooltip into the tray. Fails, leaving the
    // object disabled (every later call does nothing), when the desktop has
    // no system tray.
    bool Create(const QString& tip, const QIcon& icon);

    // Takes the icon out of the tray, and puts it back; each only when
    // enabled and not already so.
    void HideTrayIcon();
    void ShowTrayIcon();
    // Removes the icon for good and disables the object.
    void DeleteTrayIcon();

    bool IsEnabled() const { return enabled_; }
    bool IsShown() const { return enabled_ && !hidden_; }

    // The icon's menu and the icon itself, for tests.
    QMenu* Menu() const { return menu_.get(); }
    QSystemTrayIcon* Icon() const { return icon_.get(); }

signals:
    // "&Restore" or a double click on the icon.
    void RestoreRequested();
    // "&Options...".
    void OptionsRequested();
    // "&Exit".
    void ExitRequested();

private:
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    bool enabled_ = false;
    bool hidden_ = false;
};

}  // namespace dw

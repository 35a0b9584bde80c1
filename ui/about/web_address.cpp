/*
 * Checks an address with IsWebAddress first, then hands it to the desktop, parsed strictly.
 */
#include "ui/about/web_address.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/rooms.h"

namespace dw {

bool OpenWebAddress(const QString& address) {
    if (!IsWebAddress(address.toStdString())) return false;
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

}  // namespace dw

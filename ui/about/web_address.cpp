#include "ui/about/web_address.h"

#include <QDesktopServices>

namespace dw {

bool IsWebAddress(const QUrl& address) {
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == "http" || scheme == "https") &&
           !address.host().isEmpty();
}

bool OpenWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!IsWebAddress(url)) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace dw

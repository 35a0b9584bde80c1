// Opening a web page in the user's browser. Only http and https addresses
// are ever opened: an address from the settings file or elsewhere that
// names a file, a program or another scheme is refused.
#pragma once

#include <QString>
#include <QUrl>

namespace dw {

// The maker's pages.
inline const QString kMakerHomePage = "https://daubwise.org/";
inline const QString kMakerContactPage = "https://daubwise.org/contact-support.php";
inline const QString kMakerWebAddressText = "daubwise.org";
inline const QString kMakerSupportMail = "help@daubwise.org";
// The ticker file on the maker's web server.
inline const QString kMakerTickerAddress = "https://daubwise.org/tickertext/ticker.txt";

// Whether `address` is an absolute http or https address with a host.
bool IsWebAddress(const QUrl& address);

// Opens the address in the default browser when it is a web address;
// returns whether it was handed over.
bool OpenWebAddress(const QString& address);

}  // namespace dw

// Opening a web page in the user's browser. Only http and https addresses
// are ever opened: an address from the settings file or elsewhere that
// names a file, a program or another scheme is refused.
#pragma once

#include <QString>
#include <QUrl>

namespace dw {

// The maker's pages.
inline const QString kMakerHomePage = "https://www.daubwise.example/";
inline const QString kMakerContactPage = "https://www.daubwise.example/contact-support.php";
inline const QString kMakerWebAddressText = "daubwise.example";
inline const QString kMakerSupportMail = "help@daubwise.example";
// The ticker file on the maker's web server.
inline const QString kMakerTickerAddress = "https://www.daubwise.example/tickertext/ticker.txt";

// Whether `address` is an absolute http or https address with a host.
bool IsWebAddress(const QUrl& address);

// Opens the address in the default browser when it is a web address;
// returns whether it was handed over.
bool OpenWebAddress(const QString& address);

}  // namespace dw

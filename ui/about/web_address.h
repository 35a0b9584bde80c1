// Opening a web page in the user's browser. Only http and https addresses
// are ever opened: an address from the settings file or elsewhere that
// names a file, a program or another scheme is refused.
#pragma once

#include <QString>

namespace dw {

// Opens the address in the default browser when it is a web address (the
// app's IsWebAddress); returns whether it was handed over.
bool OpenWebAddress(const QString& address);

}  // namespace dw
